/*
 * Sets the edit controller up, takes it down and answers the host's smaller queries. initialize
 * builds the parameters and then brings in the first preset with the Mode conversions off;
 * terminate drops the controller's bare pointers before the base shuts down. Between the two,
 * editor views enter and leave the list of open editors, and hints are written from current
 * parameter values. Component state, program data and bus-to-unit queries succeed without their
 * input being looked at.
 */
#include "template_controller3.h"

#include "hints/parameter_hints.h"
#include "hints/verbose_names.h"
#include "param_tag_table.h"
#include "presets/factory_bank.h"
#include "user_parameters.h"

#include <cstring>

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
    if (result != kResultOk) return result;

    addUnit(new Unit(u"Unit1", Korventon::kControllerUnitId, kRootUnitId, kNoProgramListId));

    speedButtonHeld = 0;
    lastStopAllValue = -1.0;
    linkActive = 0;
    linkRatiosCaptured = 0;
    syncActive = 0;
    controllerTempo = 120.0;
    lastLinkLeverValue = -1.0;

    variationParams.reserve(8);
    // The parameters have to exist before anything below looks one up or sets one; without them
    // modeParameter would return null.
    Korventon::addUserParameters(parameters, variationParams);

    KVT::VariationModeParameter* mode = modeParameter();

    setParamNormalized(Korventon::kPresetApplyingParamId, 1.0);
    performEdit(Korventon::kPresetApplyingParamId, 1.0);

    // The first preset arrives in the faces its own Mode selects, unconverted.
    initDone = 0;
    if (mode) mode->conversionEnabled(false);
    initialize_param();
    initDone = 1;
    if (mode) mode->conversionEnabled(true);

    loadDefaults();
    return kResultOk;
}

tresult PLUGIN_API TemplateController3::terminate()
{
    // Both lists hold pointers they do not own. The variation parameters belong to the parameter
    // container, so the list is emptied before the base's terminate lets them go.
    openEditors.clear();
    variationParams.clear();
    return KVTPresetSystemController3::terminate();
}

void TemplateController3::initPresets()
{
    if (bank) Korventon::writeFactoryBank(bank->presets);
}

KVT::VariationModeParameter* TemplateController3::modeParameter()
{
    // FCast gives null when the id has no parameter or its object is of another class, hence the
    // null tests in the callers.
    return FCast<KVT::VariationModeParameter>(getParameterObject(Korventon::kLinkModeId));
}

IPlugView* PLUGIN_API TemplateController3::createView(FIDString name)
{
    // The null test has to come first, because strcmp must not be given a null pointer.
    if (name && std::strcmp(name, ViewType::kEditor) == 0 && editorFactory)
        return editorFactory(*this);
    return nullptr;
}

void TemplateController3::editorAttached(EditorView* view)
{
    if (auto* editor = dynamic_cast<Korventon::OpenEditor*>(view)) openEditors.add(editor);
}

void TemplateController3::editorRemoved(EditorView* view)
{
    if (auto* editor = dynamic_cast<Korventon::OpenEditor*>(view)) openEditors.remove(editor);
}

void TemplateController3::editorDestroyed(EditorView*) {}

tresult PLUGIN_API TemplateController3::setComponentState(IBStream*) { return kResultOk; }

tresult PLUGIN_API TemplateController3::getUnitByBus(MediaType, BusDirection, int32, int32,
                                                     UnitID& unitId)
{
    unitId = kRootUnitId;
    return kResultOk;
}

tresult TemplateController3::getProgramData(ProgramListID, int32, IBStream*) { return kResultOk; }

tresult TemplateController3::setProgramData(ProgramListID, int32, IBStream*) { return kResultOk; }

void TemplateController3::getParameterHint(int32 tag, char* text)
{
    int32 stateId = Korventon::hintStateId(tag);
    // For a negative id no parameter is read and writeParameterHint gets 0.0 as the state.
    double state = stateId >= 0 ? getParamNormalized(static_cast<ParamID>(stateId)) : 0.0;
    Korventon::writeParameterHint(tag, state, controllerTempo, text);
}

void TemplateController3::getParameterVerboseName(int32 id, char* name)
{
    Korventon::writeVerboseName(id, name);
}

}  // namespace Vst
}  // namespace Steinberg
