/*
 * Holds the table of the bar's places, looks its rows up by slot, and turns a name-field value
 * into a preset index.
 */
#include "bar_layout.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

// A row is slot, tag, bitmap, then the left, top, right and bottom edges: the name field is 261 -
// 145 = 116 wide and 14 high. ChannelDisplay and ChannelArrows share a tag, so only the slot
// identifies a row.
const BarPlace kBarPlaces[] = {
    {BarSlot::NameField, kNameFieldTag, 0, 145, 583, 261, 597},
    {BarSlot::PresetMenu, kPresetMenuTag, 0, 262, 583, 274, 597},
    {BarSlot::PresetArrows, kPresetArrowsTag, 19997, 277, 584, 308, 598},
    {BarSlot::SaveBank, kSaveBankTag, 19999, 3, 584, 15, 598},
    {BarSlot::DefaultBank, kDefaultBankTag, 19990, 18, 583, 54, 598},
    {BarSlot::LoadBank, kLoadBankTag, 19998, 56, 584, 68, 598},
    {BarSlot::SavePreset, kSavePresetTag, 19999, 73, 584, 85, 598},
    {BarSlot::DefaultPreset, kDefaultPresetTag, 19899, 85, 583, 127, 598},
    {BarSlot::LoadPreset, kLoadPresetTag, 19998, 126, 584, 138, 598},
    {BarSlot::StoreA, kStoreATag, 19999, 320, 584, 332, 598},
    {BarSlot::RecallA, kRecallATag, 19998, 342, 584, 354, 598},
    {BarSlot::StoreB, kStoreBTag, 19999, 367, 584, 379, 598},
    {BarSlot::RecallB, kRecallBTag, 19998, 389, 584, 401, 598},
    {BarSlot::Manual, kManualTag, 989, 420, 583, 438, 598},
    {BarSlot::SaveMidi, kSaveMidiTag, 19999, 3, 564, 15, 578},
    {BarSlot::DefaultMidi, kDefaultMidiTag, 994, 18, 563, 54, 578},
    {BarSlot::LoadMidi, kLoadMidiTag, 19998, 56, 564, 68, 578},
    {BarSlot::ChannelDisplay, kMidiChannelParamId, 4000, 74, 564, 109, 578},
    {BarSlot::ChannelArrows, kMidiChannelParamId, 19997, 109, 564, 140, 578},
    {BarSlot::CCDisplay, kCCDisplayTag, 4000, 145, 563, 261, 577},
    {BarSlot::Learn, kLearnTag, 998, 262, 563, 284, 578},
    {BarSlot::Forget, kForgetTag, 999, 284, 563, 306, 578},
};

const int kNumBarPlaces = static_cast<int>(sizeof kBarPlaces / sizeof kBarPlaces[0]);

const BarPlace& barPlace(BarSlot slot)
{
    for (const BarPlace& place : kBarPlaces) {
        if (place.slot == slot) return place;
    }
    // A slot without a row gets the first one, the name field, so it matters which row stands in
    // front.
    return kBarPlaces[0];
}

int32_t presetOfFieldValue(float value)
{
    const int32_t k = static_cast<int32_t>(static_cast<double>(value) * kLastPreset);
    // Values outside 0..1 end at the first or last preset: 1.2 * 35 = 42 becomes 35.
    return std::max(0, std::min(kLastPreset, k));
}

}  // namespace Vst
}  // namespace Steinberg
