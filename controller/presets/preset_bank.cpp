/*
 * Writes one parameter's value into every row of the bank and tells which parameters the rows
 * share.
 */
#include "preset_bank.h"

namespace Steinberg {
namespace Vst {

void presetbank::setInAllPresets(ParamID id, float value)
{
    // A larger id would write past the row's values.
    if (id >= Korventon::kNumUserParams) return;
    for (presetrecord& preset : presets) Korventon::storeRelaxed(preset.value[id], value);
}

bool isSharedByAllPresets(ParamID id)
{
    using namespace Korventon;
    return id == kBypassId || id == kLeverId || id == kStopId || id == kInGainId ||
           id == kSpeedModeId;
}

}  // namespace Vst
}  // namespace Steinberg
