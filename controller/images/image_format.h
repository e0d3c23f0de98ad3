#pragma once

// The byte images in which presets and MIDI settings leave the plug-in: bank,
// preset and MIDI-settings files, the preference images and the host chunk.
// Each is a 41-byte header followed by typed records; the plug-in writes them
// little-endian and reads either byte order.

#include <cstddef>
#include <cstdint>

namespace Steinberg {
namespace Vst {

constexpr uint32_t kImageMagic = 0x4B4C6D76;  // 'KLmv'
constexpr uint32_t kImageMagicSwapped = 0x766D4C4B;
constexpr uint32_t kImageVersion = 0x01000000;
constexpr int32_t kImageRevision = 13;
constexpr size_t kImageHeaderBytes = 41;
// The magic and the type byte: what tells an image of ours and its kind.
constexpr size_t kImageKindBytes = 5;
constexpr size_t kRecordHeaderBytes = 12;
constexpr int32_t kNamePayloadBytes = 156;
constexpr int32_t kValuePayloadBytes = 20;
constexpr size_t kNameRecordBytes = kRecordHeaderBytes + kNamePayloadBytes;    // 168
constexpr size_t kValueRecordBytes = kRecordHeaderBytes + kValuePayloadBytes;  // 32

enum ImageType : uint8_t {
    kBankImage = 0x38,
    kPresetImage = 0x22,
    kMidiImage = 0x0D,
};

enum RecordType : uint32_t {
    kNameRecord = 0,
    kValueRecord = 1,
    kMidiRecord = 2,
};

// The header in host byte order.
struct newpresetheader {
    uint32_t magic = kImageMagic;
    uint8_t type = 0;
    uint32_t version = kImageVersion;
    uint32_t numParams = 0;
    int32_t numRecords = 0;
    int32_t currentPreset = 0;
    int32_t recordBytes = 0;
    int32_t revision = kImageRevision;
};

// Byte order of an image from its first four bytes (read little-endian).
enum class ImageOrder { Little, Big, Unknown };
ImageOrder imageOrder(const uint8_t* bytes, size_t size);

// Reads the header of an image of `size` bytes: false when it is shorter
// than a header or its magic matches neither order. swap tells whether the
// fields had to be byte-reversed: written big-endian XOR endianReversed.
bool readImageHeader(const uint8_t* bytes, size_t size, bool endianReversed,
                     newpresetheader* header, bool* swap);
// The fields of a header from 41 bytes, byte-reversed when swap is set; the
// magic is not looked at.
newpresetheader readHeaderFields(const uint8_t* bytes, bool swap);
// Writes a header little-endian into 41 bytes.
void writeImageHeader(const newpresetheader& header, uint8_t* out);

uint32_t loadU32(const uint8_t* p, bool swap);
float loadF32(const uint8_t* p, bool swap);
void storeU32(uint8_t* p, uint32_t v);
void storeF32(uint8_t* p, float v);

}  // namespace Vst
}  // namespace Steinberg
