#pragma once

// The bank of presets the controller keeps.

#include "param_tag_table.h"
#include "threading/relaxed_atomic.h"

#include "pluginterfaces/base/ftypes.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace Steinberg {
namespace Vst {

constexpr int kNumPresets = 36;
// A name of at most 23 characters and its terminator, NUL-padded.
constexpr int kPresetNameBytes = 24;

struct presetrecord {
    char name[kPresetNameBytes];
    float value[Korventon::kNumUserParams];
};

struct presetbank {
    presetrecord presets[kNumPresets];
    // What a re-initialised row starts from: a copy of row 0.
    presetrecord templateRecord;
    // Changed by preset application while the audio thread's MIDI changes
    // write into the current row.
    Korventon::RelaxedAtomic<int64> current{0};

    presetrecord& currentPreset() { return presets[current]; }
    const presetrecord& currentPreset() const { return presets[current]; }
    // Writes one value into the same slot of every preset.
    void setInAllPresets(ParamID id, float value);
};

// Bypass, Lever, Stop, InGain and SpdMode have one value for all presets.
bool isSharedByAllPresets(ParamID id);

// A value as a preset row keeps it: limited to what a bank image carries.
inline float presetValue(double value)
{
    return static_cast<float>(value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value));
}

inline bool isPresetIndex(int64 n) { return n >= 0 && n < kNumPresets; }

}  // namespace Vst
}  // namespace Steinberg
