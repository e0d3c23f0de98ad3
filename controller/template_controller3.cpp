#include "template_controller3.h"

#include "hints/parameter_hints.h"
#include "hints/verbose_names.h"
#include "param_tags.h"
#include "user_parameters.h"

namespace Steinberg {
namespace Vst {

namespace {

FUID controllerClassId()
{
    FUID id;
    id.fromString("D9C39A84AE5F4741953A3EE3762E0AF3");
    return id;
}

}  // namespace

const FUID TemplateController3::cid = controllerClassId();

tresult PLUGIN_API TemplateController3::initialize(FUnknown* context)
{
    tresult result = KVTPresetSystemController3::initialize(context);
    if (result != kResultOk)
        return result;

    addUnit(new Unit(u"Unit1", Korventon::kControllerUnitId, kRootUnitId, kNoProgramListId));

    speedButtonHeld = 0;
    lastStopAllValue = -1.0;
    linkActive = 0;
    linkRatiosCaptured = 0;
    syncActive = 0;
    controllerTempo = 120.0;
    lastLinkLeverValue = -1.0;

    variationParams.reserve(8);
    Korventon::addUserParameters(parameters, variationParams);

    KVT::VariationModeParameter* mode = modeParameter();

    setParamNormalized(Korventon::kPresetApplyingParamId, 1.0);
    performEdit(Korventon::kPresetApplyingParamId, 1.0);

    // The first preset arrives in the faces its own Mode selects, unconverted.
    initDone = 0;
    if (mode)
        mode->conversionEnabled(false);
    initialize_param();
    initDone = 1;
    if (mode)
        mode->conversionEnabled(true);

    loadDefaults();
    return kResultOk;
}

KVT::VariationModeParameter* TemplateController3::modeParameter()
{
    return FCast<KVT::VariationModeParameter>(getParameterObject(Korventon::kLinkModeId));
}

void TemplateController3::getParameterHint(int32 tag, char* text)
{
    int32 stateId = Korventon::hintStateId(tag);
    double state = stateId >= 0 ? getParamNormalized(static_cast<ParamID>(stateId)) : 0.0;
    Korventon::writeParameterHint(tag, state, controllerTempo, text);
}

void TemplateController3::getParameterVerboseName(int32 id, char* name)
{
    Korventon::writeVerboseName(id, name);
}

}  // namespace Vst
}  // namespace Steinberg
