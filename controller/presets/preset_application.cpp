// Making a preset of the bank the current one and applying its values.
#include "template_controller3.h"

#include "param_tag_table.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

void TemplateController3::setPresetNo(long n)
{
    // Every caller passes a checked row; anything else would index past the bank.
    if (!bank || !isPresetIndex(n)) return;
    // Every value below arrives because a preset is applied, not because the
    // user moved its control: MIDI learn and forget wait on for one that is.
    ChangeNesting::Scope applying(changeNesting, true);
    bank->current = n;
    const presetrecord& row = bank->presets[n];
    KVT::VariationModeParameter* mode = modeParameter();

    setParamNormalized(kPresetApplyingParamId, 1.0);
    performEdit(kPresetApplyingParamId, 1.0);

    // The values arrive in the faces the preset's own Mode selects, without
    // conversion; Link and the re-sending of the pairs wait for the second pass.
    presetLoading = 1;
    initDone = 0;
    if (mode) mode->conversionEnabled(false);
    double sync = row.value[kSyncId];
    for (ParamID id = 0; id < kNumUserParams; ++id) {
        double value = row.value[id];
        setParamNormalized(id, value);
        performEdit(id, value);
    }
    initDone = 1;
    if (mode) mode->conversionEnabled(true);

    setParamNormalized(kLinkModeId, row.value[kLinkModeId]);
    setParamNormalized(kSyncId, sync);
    // The Lever last: the processor reads it after Stop and Lever Mode.
    setParamNormalized(kLeverId, row.value[kLeverId]);

    setParamNormalized(kPresetApplyingParamId, 0.0);
    performEdit(kPresetApplyingParamId, 0.0);
    presetLoading = 0;

    setDirty(true);
    beginEdit(kBypassId);
    endEdit(kBypassId);
}

}  // namespace Vst
}  // namespace Steinberg
