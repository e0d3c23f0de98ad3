#pragma once
// The texts of the bar's MIDI displays: controller numbers and receive channels.

#include "midi/midi_cc_map.h"

namespace Steinberg {
namespace Vst {

constexpr int kNumCCNames = 131;
constexpr int kNumChannelNames = 18;
// The CC display's values beyond the controller numbers.
constexpr int kCCNotAssigned = 128;
constexpr int kCCNotAvailable = 129;
constexpr int kCCEmpty = 130;

extern const char* const ccnames[kNumCCNames];
extern const char* const chnames[kNumChannelNames];

// The toolkit's value-to-text callbacks (text holds 256 bytes).
bool convertCCProc(float value, char text[256], void* userData);
bool convertChannelProc(float value, char text[256], void* userData);

// The display values that show entry index of the tables.
inline float ccDisplayValue(int index) { return (static_cast<float>(index) + 0.5f) / 131.f; }
inline double channelValue(int index) { return Korventon::channelToNormalized(index); }

}  // namespace Vst
}  // namespace Steinberg
