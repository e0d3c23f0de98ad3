#pragma once

// The basic integer types of the VST 2.4 interface on x86-64 and the sizes of
// the text buffers that hosts hand to an effect.
#include <cstddef>
#include <cstdint>

using VstInt16 = int16_t;
using VstInt32 = int32_t;
using VstInt64 = int64_t;
using VstIntPtr = intptr_t;

static_assert(sizeof(VstIntPtr) == 8, "the layer speaks the 64-bit interface");

// The interface version an effect reports through effGetVstVersion and a
// host through audioMasterVersion.
constexpr VstInt32 kVstVersion = 2400;

// Buffer sizes, terminator included.
constexpr size_t kVstMaxParamStrLen = 8;     // parameter name, label and display
constexpr size_t kVstMaxProgNameLen = 24;    // program names
constexpr size_t kVstMaxEffectNameLen = 32;  // effect name
constexpr size_t kVstMaxVendorStrLen = 64;   // vendor string
constexpr size_t kVstMaxProductStrLen = 64;  // product string
constexpr size_t kVstMaxLabelLen = 64;       // long labels of property records
constexpr size_t kVstMaxShortLabelLen = 8;   // short labels of property records
constexpr size_t kVstMaxCategLabelLen = 24;  // parameter category label
constexpr size_t kVstMaxNameLen = 64;        // speaker names

// Four characters as the big-endian 32-bit value the interface uses for ids.
constexpr VstInt32 vstFourCC(char a, char b, char c, char d)
{
    return static_cast<VstInt32>((static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
                                 (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
                                 (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) |
                                 static_cast<uint32_t>(static_cast<unsigned char>(d)));
}
