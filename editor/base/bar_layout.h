#pragma once
// Where the preset and MIDI bar's controls sit in the editor window, and their art.

#include "param_tag_table.h"
#include "presets/preset_bank.h"
#include "vstgui/geometry.h"

#include <cstdint>

namespace Steinberg {
namespace Vst {

enum class BarSlot {
    NameField,
    PresetMenu,
    PresetArrows,
    SaveBank,
    DefaultBank,
    LoadBank,
    SavePreset,
    DefaultPreset,
    LoadPreset,
    StoreA,
    RecallA,
    StoreB,
    RecallB,
    Manual,
    SaveMidi,
    DefaultMidi,
    LoadMidi,
    ChannelDisplay,
    ChannelArrows,
    CCDisplay,
    Learn,
    Forget,
};

struct BarPlace {
    BarSlot slot;
    int32_t tag;
    int32_t bitmap;  // 0: the container's background
    int left, top, right, bottom;

    VSTGUI::CRect rect() const { return VSTGUI::CRect(left, top, right, bottom); }
};

// Every control of the bar, once.
extern const BarPlace kBarPlaces[];
extern const int kNumBarPlaces;
const BarPlace& barPlace(BarSlot slot);

// A preset name and its terminating zero.
constexpr int kNameBufferBytes = kPresetNameBytes + 1;
constexpr int32_t kLastPreset = kNumPresets - 1;
// The preset a name-field value stands for: the field's values lie on the grid k / 35.
int32_t presetOfFieldValue(float value);

// The name field is centred on this line, one small font size plus this much high.
constexpr double kNameFieldCentreY = 590;
constexpr double kNameFieldPadding = 4;

}  // namespace Vst
}  // namespace Steinberg
