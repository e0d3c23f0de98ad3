#include "user_parameters.h"

#include "param_tags.h"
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

struct BuildContext {
    VariationParameterList* variationParams;
    SpeedParameter* lever;
};

using Maker = Parameter* (*)(ParamID id, const TChar* title, BuildContext& context);

struct PlainRow {
    ParamID id;
    const TChar* title;
    Maker make;
};

template <class T>
Parameter* make(ParamID id, const TChar* title, BuildContext&)
{
    return new T(kAutomate, id, title);
}

Parameter* reserved(ParamID id, const TChar*, BuildContext&)
{
    return new DummyParameter(id, 0, nullptr, false);
}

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

// Every user parameter but Bypass and the variation pairs, in id order.
const PlainRow kPlainRows[] = {
    {1, u"Sync", make<OnOffParameter>},
    {2, u"LnkMode",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         // Created at 0.0 without a value: the first preset sets the mode.
         return new VariationModeParameter(kAutomate, id, title, context.variationParams);
     }},
    {3, nullptr, reserved},
    {4, u"Quality", make<SmoothParameter>},
    {5, u"Tremolo", make<TremoloModeParameter>},
    {6, u"HiEQ", make<EQModeParameter>},
    {7, u"C-Mix", make<ChorusMixParameter>},
    {8, u"VCmode",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         return new VibratoParameter(kAutomate, id, title, nullptr);
     }},
    {9, u"Lever",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         context.lever = new SpeedParameter(kAutomate, id, title);
         return context.lever;
     }},
    {10, u"Speed",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         return new DummyParameter(id, 1, title, false);
     }},
    {11, u"Stop", make<OnOffParameter>},
    {12, u"InGain", gain},
    {13, u"InWidth", percent200},
    {14, u"Drive", percent100},
    {15, nullptr, reserved},
    {16, u"VibrLPF",
     [](ParamID id, const TChar* title, BuildContext&) -> Parameter* {
         return new CutoffParameter(kAutomate, id, title, 100.0, 200.0);
     }},
    {17, u"OutWdth", percent200},
    {18, u"OutGain", gain},
    {19, nullptr, reserved},
    {22, u"FrndDep", percent100},
    {23, u"FrndDif", percent100},
    {24, nullptr, reserved},
    {25, u"FstSprd", make<SpreadParameter>},
    {32, u"SrndDep", percent100},
    {33, u"SrndDif", percent100},
    {34, nullptr, reserved},
    {35, u"SlwSprd", make<SpreadParameter>},
    {36, u"LvrMode",
     [](ParamID id, const TChar* title, BuildContext& context) -> Parameter* {
         // Its first value pushes lever mode Swi3 into the Lever.
         return new LeverModeParameter(kAutomate, id, title, context.lever);
     }},
    {37, u"SpdMode", make<SpeedModeParameter>},
    {38, nullptr, reserved},
    {39, nullptr, reserved},
    {40, nullptr, reserved},
    {41, nullptr, reserved},
    {42, nullptr, reserved},
    {43, nullptr, reserved},
};

enum class PairRole { LeftBase, InertiaRightDeviation, SpeedRightDeviation };

struct VariationRow {
    ParamID id;
    const TChar* title;
    PairRole role;
    const ExponentialForm& bdForm;
    const ExponentialForm& lrForm;
    ParamID partner;   // for R/V parameters, their L/B parameter
    bool reversedSteps;
};

// In the order the Mode switches them.
const VariationRow kVariationRows[] = {
    {26, u"AccL/B", PairRole::LeftBase, kTimeForm, kTimeForm, 0, false},
    {28, u"DecL/B", PairRole::LeftBase, kTimeForm, kTimeForm, 0, false},
    {30, u"SlowL/B", PairRole::LeftBase, kSpeedForm, kSpeedForm, 0, true},
    {20, u"FastL/B", PairRole::LeftBase, kSpeedForm, kSpeedForm, 0, true},
    {27, u"AccR/V", PairRole::InertiaRightDeviation, kRatioForm, kTimeForm, 26, false},
    {29, u"DecR/V", PairRole::InertiaRightDeviation, kRatioForm, kTimeForm, 28, false},
    {31, u"SlowR/V", PairRole::SpeedRightDeviation, kRatioForm, kSpeedForm, 30, true},
    {21, u"FastR/V", PairRole::SpeedRightDeviation, kRatioForm, kSpeedForm, 20, true},
};

ValueParameter* face(const VariationRow& row, const ExponentialForm& form)
{
    return new ExponentialParameter(kAutomate, row.id, row.title, form.units, form.a, form.b,
                                    form.c, form.inDecibels);
}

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

VariationParameter* findVariation(const VariationParameterList& list, ParamID id)
{
    for (VariationParameter* parameter : list) {
        if (parameter->getInfo().id == id)
            return parameter;
    }
    return nullptr;
}

void createVariations(VariationParameterList& list)
{
    for (const VariationRow& row : kVariationRows)
        list.push_back(createVariation(row));
    for (size_t i = 0; i < std::size(kVariationRows); ++i) {
        const VariationRow& row = kVariationRows[i];
        if (row.role != PairRole::LeftBase)
            list[i]->setSecondaryParameter(findVariation(list, row.partner));
        list[i]->setReversedSteps(row.reversedSteps);
    }
}

const PlainRow* findPlainRow(ParamID id)
{
    for (const PlainRow& row : kPlainRows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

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

void addUserParameters(Steinberg::Vst::ParameterContainer& parameters,
                       VariationParameterList& variationParams)
{
    addBypass(parameters);
    BuildContext context{&variationParams, nullptr};
    for (ParamID id = 1; id < kNumUserParams; ++id) {
        if (const PlainRow* row = findPlainRow(id)) {
            parameters.addParameter(row->make(id, row->title, context));
            continue;
        }
        if (variationParams.empty())
            createVariations(variationParams);
        if (VariationParameter* variation = findVariation(variationParams, id))
            parameters.addParameter(variation);
    }
}

}  // namespace Korventon
