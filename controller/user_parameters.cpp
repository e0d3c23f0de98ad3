/*
 * Builds the user parameters from two tables and enters them into the container by ascending id.
 * Each id after Bypass is looked up among the plain rows, then among the variation rows, and
 * becomes an untitled placeholder if neither has it. A BuildContext travels through the makers, so
 * that one parameter can be handed to another made later. The eight variation parameters are made
 * together when the first of their ids comes up, because their list has its own order and the
 * right-hand ones need their left-hand partners.
 */
#include "user_parameters.h"

#include "param_tag_table.h"
#include "params/choice_parameters.h"
#include "params/dummy_parameter.h"
#include "params/exponential_forms.h"
#include "params/inertia_variation_parameter.h"
#include "params/lever_parameters.h"
#include "params/percent_parameters.h"
#include "params/scale_parameters.h"
#include "params/speed_variation_parameter.h"

#include <iterator>

namespace Korventon {

using namespace KVT;
using Steinberg::Vst::Parameter;
using Steinberg::Vst::ParameterInfo;
using Steinberg::Vst::TChar;

namespace {

constexpr Steinberg::int32 kAutomate = ParameterInfo::kCanAutomate;

// What the makers share during one addUserParameters call.
struct BuildContext {
    // Mode has id 2 and the lowest variation id is 20, so the Mode maker receives this address
    // while the list is still empty.
    VariationParameterList* variationParams;
    // Null until the Lever row has been made. The LvrMode row reads it, so Lever must keep the
    // lower id of the two.
    SpeedParameter* lever;
};

using Maker = Parameter* (*)(ParamID id, const TChar* title, BuildContext& context);

// One table line; make is called with the line's own id and title.
struct PlainRow {
    ParamID id;
    const TChar* title;
    Maker make;
};

// Serves every class whose constructor takes just flags, id and title, so those rows need no
// lambda of their own.
template <class T>
Parameter* make(ParamID id, const TChar* title, BuildContext&)
{
    return new T(kAutomate, id, title);
}

// The reserved ids: untitled, they act on nothing.
Parameter* reserved(ParamID id) { return new DummyParameter(id, 0, nullptr, false); }

Parameter* percent100(ParamID id, const TChar* title, BuildContext&)
{
    return new LinearParameter(kAutomate, id, title, u"%", 0.0, 100.0, 1);
}

Parameter* percent200(ParamID id, const TChar* title, BuildContext&)
{
    return new LinearParameter(kAutomate, id, title, u"%", 0.0, 200.0, 1);
}

Parameter* gain(ParamID id, const TChar* title, BuildContext&)
{
    const ExponentialForm& f = kGainForm;
    return new ExponentialParameter(kAutomate, id, title, f.units, f.a, f.b, f.c, f.inDecibels);
}

// Every user parameter but Bypass, the variation pairs and the reserved ids, in id order.
const PlainRow kPlainRows[] = {
    {kSyncId, u"Sync", make<OnOffParameter>},
    {kLinkModeId, u"LnkMode",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         // Created at 0.0 without a value: the first preset sets the mode.
         return new VariationModeParameter(kAutomate, id, title, context.variationParams);
     }},
    {kQualityId, u"Quality", make<SmoothParameter>},
    {kTremoloId, u"Tremolo", make<TremoloModeParameter>},
    {kHiEqId, u"HiEQ", make<EQModeParameter>},
    {kChorusMixId, u"C-Mix", make<ChorusMixParameter>},
    {kVibratoModeId, u"VCmode",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         return new VibratoParameter(kAutomate, id, title, nullptr);
     }},
    {kLeverId, u"Lever",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         // Kept for the LvrMode row further down; the container receives the same object.
         context.lever = new SpeedParameter(kAutomate, id, title);
         return context.lever;
     }},
    {kSpeedButtonId, u"Speed",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         // Unlike the other makers in this table, this one passes no kAutomate.
         return new DummyParameter(id, 1, title, false);
     }},
    {kStopId, u"Stop", make<OnOffParameter>},
    {kInGainId, u"InGain", gain},
    {kInWidthId, u"InWidth", percent200},
    {kDriveId, u"Drive", percent100},
    {kVibratoLpfId, u"VibrLPF",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         return new CutoffParameter(kAutomate, id, title, Korventon::kVibratoLpfCurve.min,
                                    Korventon::kVibratoLpfCurve.base);
     }},
    {kOutWidthId, u"OutWdth", percent200},
    {kOutGainId, u"OutGain", gain},
    {kFastRandomDepthId, u"FrndDep", percent100},
    {kFastRandomDifferenceId, u"FrndDif", percent100},
    {kFastSpreadId, u"FstSprd", make<SpreadParameter>},
    {kSlowRandomDepthId, u"SrndDep", percent100},
    {kSlowRandomDifferenceId, u"SrndDif", percent100},
    {kSlowSpreadId, u"SlwSprd", make<SpreadParameter>},
    {kLeverModeId, u"LvrMode",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         // Its first value pushes lever mode Swi3 into the Lever.
         return new LeverModeParameter(kAutomate, id, title, context.lever);
     }},
    {kSpeedModeId, u"SpdMode", make<SpeedModeParameter>},
};

// Selects the class in createVariation; every role but LeftBase also needs a partner.
enum class PairRole { LeftBase, InertiaRightDeviation, SpeedRightDeviation };

// A variation parameter has two faces under one id, one for each form. The L/B rows use the same
// form for both, while the R/V rows show a ratio on the bd face and a time or speed on the lr
// face.
struct VariationRow {
    ParamID id;
    const TChar* title;
    PairRole role;
    const ExponentialForm& bdForm;
    const ExponentialForm& lrForm;
    ParamID partner;  // for R/V parameters, their L/B parameter
    // Set for the four speed rows, clear for the four acceleration and deceleration rows.
    bool reversedSteps;
};

// The L/B parameters have no partner.
constexpr ParamID kNoPartner = 0;

// In the order the Mode switches them.
const VariationRow kVariationRows[] = {
    {kAccelLeftBaseId, u"AccL/B", PairRole::LeftBase, kTimeForm, kTimeForm, kNoPartner, false},
    {kDecelLeftBaseId, u"DecL/B", PairRole::LeftBase, kTimeForm, kTimeForm, kNoPartner, false},
    {kSlowLeftBaseId, u"SlowL/B", PairRole::LeftBase, kSpeedForm, kSpeedForm, kNoPartner, true},
    {kFastLeftBaseId, u"FastL/B", PairRole::LeftBase, kSpeedForm, kSpeedForm, kNoPartner, true},
    {kAccelRightDeviationId, u"AccR/V", PairRole::InertiaRightDeviation, kRatioForm, kTimeForm,
     kAccelLeftBaseId, false},
    {kDecelRightDeviationId, u"DecR/V", PairRole::InertiaRightDeviation, kRatioForm, kTimeForm,
     kDecelLeftBaseId, false},
    {kSlowRightDeviationId, u"SlowR/V", PairRole::SpeedRightDeviation, kRatioForm, kSpeedForm,
     kSlowLeftBaseId, true},
    {kFastRightDeviationId, u"FastR/V", PairRole::SpeedRightDeviation, kRatioForm, kSpeedForm,
     kFastLeftBaseId, true},
};

// Both faces of a row carry the same id and title and differ only in units and curve.
ValueParameter* face(const VariationRow& row, const ExponentialForm& form)
{
    return new ExponentialParameter(kAutomate, row.id, row.title, form.units, form.a, form.b,
                                    form.c, form.inDecibels);
}

// The bd face is passed first and the lr face second in all three classes; swapping them would
// exchange the two scales.
VariationParameter* createVariation(const VariationRow& row)
{
    ValueParameter* bd = face(row, row.bdForm);
    ValueParameter* lr = face(row, row.lrForm);
    switch (row.role) {
    case PairRole::InertiaRightDeviation:
        return new InertiaVariationParameter(bd, lr);
    case PairRole::SpeedRightDeviation:
        return new SpeedVariationParameter(bd, lr);
    case PairRole::LeftBase:
        break;
    }
    return new VariationParameter(bd, lr);
}

// Returns null when the list holds no parameter with this id.
VariationParameter* findVariation(const VariationParameterList& list, ParamID id)
{
    for (VariationParameter* parameter : list) {
        if (parameter->getInfo().id == id) return parameter;
    }
    return nullptr;
}

// Appends one parameter per row, then links them by index, so list[i] matches kVariationRows[i]
// only if the list was empty on entry.
void createVariations(VariationParameterList& list)
{
    for (const VariationRow& row : kVariationRows) list.push_back(createVariation(row));
    // A second pass, so that each partner already exists when it is looked up. AccR/V (id 27) at
    // index 4, for example, is given AccL/B (id 26) from index 0.
    for (size_t i = 0; i < std::size(kVariationRows); ++i) {
        const VariationRow& row = kVariationRows[i];
        if (row.role != PairRole::LeftBase)
            list[i]->setSecondaryParameter(findVariation(list, row.partner));
        list[i]->setReversedSteps(row.reversedSteps);
    }
}

// Asks the table and not the list, so the answer is right even before the parameters have been
// made.
bool isVariation(ParamID id)
{
    for (const VariationRow& row : kVariationRows) {
        if (row.id == id) return true;
    }
    return false;
}

const PlainRow* findPlainRow(ParamID id)
{
    for (const PlainRow& row : kPlainRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Bypass is filled in by hand because it needs the kIsBypass flag, by which the host recognises
// it. A stepCount of 1 makes it a two-state switch, and the zeroed record leaves its remaining
// fields empty.
void addBypass(Steinberg::Vst::ParameterContainer& parameters)
{
    ParameterInfo bypass{};
    copyString128(bypass.title, u"Bypass");
    bypass.id = kBypassId;
    bypass.stepCount = 1;
    bypass.defaultNormalizedValue = 0.0;
    bypass.unitId = Steinberg::Vst::kRootUnitId;
    bypass.flags = ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass;
    parameters.addParameter(new BypassParameter(bypass));
}

}  // namespace

// variationParams must arrive empty, since a list with entries is taken as already built. It keeps
// bare pointers to parameters that the container owns, so it must not be used after the container
// releases them.
void addUserParameters(Steinberg::Vst::ParameterContainer& parameters,
                       VariationParameterList& variationParams)
{
    addBypass(parameters);
    BuildContext context{&variationParams, nullptr};
    // The loop starts at 1 because Bypass has been added already. Every id up to kNumUserParams
    // gets a parameter, so the numbering has no gaps.
    for (ParamID id = 1; id < kNumUserParams; ++id) {
        if (const PlainRow* row = findPlainRow(id)) {
            parameters.addParameter(row->make(id, row->title, context));
        } else if (isVariation(id)) {
            // Id 20 is the first variation to come up: all eight are made, but only FastL/B, at
            // index 3, is added. Id 21 then finds the list filled and adds FastR/V from index 7.
            if (variationParams.empty()) createVariations(variationParams);
            parameters.addParameter(findVariation(variationParams, id));
        } else {
            parameters.addParameter(reserved(id));
        }
    }
}

}  // namespace Korventon
