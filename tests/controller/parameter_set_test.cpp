// The controller builds its parameter set and id space in a fixed order.
#include "param_tag_table.h"
#include "params/lever_parameters.h"
#include "params/variation_mode_parameter.h"
#include "template_controller3.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Records the calls initialize makes through the controller's own operations,
// with the state they find, and exposes the fields it sets.
class RecordingController : public TemplateController3
{
public:
    // A snapshot of the controller taken as a call arrives, so a test can check what was already
    // built or switched on at that moment.
    struct Call {
        std::string what;
        double value;
        bool initDone;
        bool conversionEnabled;
        int32 parameterCount;
    };

    // Recording comes before forwarding, so the snapshot shows the state the call found, not the
    // state it left. The real method still runs.
    tresult PLUGIN_API setParamNormalized(ParamID tag, ParamValue value) SMTG_OVERRIDE
    {
        record("set " + std::to_string(tag), value);
        return TemplateController3::setParamNormalized(tag, value);
    }
    // Edits are recorded and answered with success but not passed on, so no host handler is
    // needed.
    tresult performEdit(ParamID tag, ParamValue value) SMTG_OVERRIDE
    {
        record("perform " + std::to_string(tag), value);
        return kResultOk;
    }
    // This and loadDefaults replace the real steps with bare records. The values the tests read
    // are therefore those left by construction, untouched by presets or defaults.
    void initialize_param() SMTG_OVERRIDE { record("initialize_param", 0.0); }
    void loadDefaults() SMTG_OVERRIDE { record("loadDefaults", 0.0); }

    // The first variation parameter speaks for the whole list, and the empty check guards that
    // access. conversionEnabled is also false when the list is empty or the mode parameter does
    // not exist yet, so a false alone does not prove that conversion was switched off.
    void record(const std::string& what, double value)
    {
        KVT::VariationModeParameter* mode = modeParameter();
        bool converting = !variationParams.empty() && variationParams[0]->getConversionEnabled();
        calls.push_back({what, value, initDone != 0, mode && converting, getParameterCount()});
    }

    std::vector<Call> calls;
    using TemplateController3::controllerTempo;
    using TemplateController3::initDone;
    using TemplateController3::lastLinkLeverValue;
    using TemplateController3::lastStopAllValue;
    using TemplateController3::linkActive;
    using TemplateController3::linkRatiosCaptured;
    using TemplateController3::speedButtonHeld;
    using TemplateController3::syncActive;
    using TemplateController3::variationParams;
};

class ParameterSet : public testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can rely on
    // an initialised controller.
    void SetUp() override { ASSERT_EQ(controller->initialize(nullptr), kResultOk); }

    // Passing false makes the pointer adopt the reference the new object starts with; adding
    // another would keep the controller alive after the test.
    IPtr<RecordingController> controller{new RecordingController, false};
};

// The default and the value after creation are separate columns because they can differ: Sync has
// default 0.0 but stands at 1.0, and Lever Speed, id 10, has default 1.0 but stands at 0.5.
struct Expected {
    ParamID id;
    const char* title;
    const char* units;
    int32 steps;
    double defaultValue;
    double createdAt;
};

// Ids 20, 21 and 26..31 show their left/right face until the first mode.
const Expected kExpected[] = {
    {0, "Bypass", "", 1, 0.0, 0.0},     {1, "Sync", "", 2, 0.0, 1.0},
    {2, "LnkMode", "", 3, 0.0, 0.0},    {3, "", "", 0, 1.0, 0.5},
    {4, "Quality", "", 3, 1.0, 1.0},    {5, "Tremolo", "", 0, 1.0, 1.0},
    {6, "HiEQ", "", 0, 1.0, 1.0},       {7, "C-Mix", "", 0, 1.0, 1.0},
    {8, "VCmode", "", 6, 1.0, 1.0},     {9, "Lever", "", 0, 1.0, 1.0},
    {10, "Speed", "", 0, 1.0, 0.5},     {11, "Stop", "", 2, 0.0, 1.0},
    {12, "InGain", "dB", 0, 1.0, 0.5},  {13, "InWidth", "%", 0, 1.0, 1.0},
    {14, "Drive", "%", 0, 1.0, 1.0},    {15, "", "", 0, 1.0, 0.5},
    {16, "VibrLPF", "Hz", 0, 1.0, 0.5}, {17, "OutWdth", "%", 0, 1.0, 1.0},
    {18, "OutGain", "dB", 0, 1.0, 0.5}, {19, "", "", 0, 1.0, 0.5},
    {20, "FastL/B", "Hz", 0, 0.0, 0.0}, {21, "FastR/V", "Hz", 0, 0.0, 0.0},
    {22, "FrndDep", "%", 0, 1.0, 1.0},  {23, "FrndDif", "%", 0, 1.0, 1.0},
    {24, "", "", 0, 1.0, 0.5},          {25, "FstSprd", "deg", 0, 1.0, 1.0},
    {26, "AccL/B", "s", 0, 0.0, 0.0},   {27, "AccR/V", "s", 0, 0.0, 0.0},
    {28, "DecL/B", "s", 0, 0.0, 0.0},   {29, "DecR/V", "s", 0, 0.0, 0.0},
    {30, "SlowL/B", "Hz", 0, 0.0, 0.0}, {31, "SlowR/V", "Hz", 0, 0.0, 0.0},
    {32, "SrndDep", "%", 0, 1.0, 1.0},  {33, "SrndDif", "%", 0, 1.0, 1.0},
    {34, "", "", 0, 1.0, 0.5},          {35, "SlwSprd", "deg", 0, 1.0, 1.0},
    {36, "LvrMode", "", 3, 1.0, 1.0},   {37, "SpdMode", "", 3, 1.0, 1.0},
    {38, "", "", 0, 1.0, 0.5},          {39, "", "", 0, 1.0, 0.5},
    {40, "", "", 0, 1.0, 0.5},          {41, "", "", 0, 1.0, 0.5},
    {42, "", "", 0, 1.0, 0.5},          {43, "", "", 0, 1.0, 0.5},
};

}  // namespace

TEST_F(ParameterSet, UserParametersStandInIdOrderAsDescribed)
{
    // The count must stop the test on a mismatch, because the loop pairs index and table row one
    // to one.
    ASSERT_EQ(controller->getParameterCount(), 44);
    for (int32 index = 0; index < 44; ++index) {
        const Expected& e = kExpected[index];
        ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(index, info), kResultOk);
        EXPECT_EQ(info.id, e.id);
        EXPECT_EQ(narrow(info.title), e.title) << e.id;
        EXPECT_EQ(narrow(info.units), e.units) << e.id;
        EXPECT_EQ(info.stepCount, e.steps) << e.id;
        EXPECT_EQ(info.defaultNormalizedValue, e.defaultValue) << e.id;
        // 0x10001 combines the SDK's automation flag, 1, with its bypass flag, 0x10000. Id 0 alone
        // carries both.
        EXPECT_EQ(info.flags, e.id == 0 ? 0x10001 : 1) << e.id;
        EXPECT_EQ(info.unitId, kRootUnitId) << e.id;
        Parameter* parameter = controller->getParameterObject(e.id);
        ASSERT_NE(parameter, nullptr) << e.id;
        EXPECT_EQ(parameter->getNormalized(), e.createdAt) << e.id;
        EXPECT_EQ(parameter->getPrecision(), 4);
    }
}

TEST_F(ParameterSet, OnlyUserParametersHaveObjects)
{
    // The range includes 311, which initialize sets and performs itself, so a null object does not
    // mean that an id is unused.
    for (ParamID id = 44; id <= 340; ++id)
        EXPECT_EQ(controller->getParameterObject(id), nullptr) << id;
    // FCast gives null for an object of another class, so the check below proves the type as well
    // as the presence.
    auto* lever = FCast<KVT::SpeedParameter>(controller->getParameterObject(9));
    ASSERT_NE(lever, nullptr);
    // The Lever Mode stands at 1.0 from creation and has already pushed its three-way switch to
    // the Lever.
    EXPECT_EQ(lever->getDisplayLeverMode(), KVT::kLeverSwitch3);
    auto* mode = FCast<KVT::VariationModeParameter>(controller->getParameterObject(2));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getModeIndex(), -1);
}

TEST_F(ParameterSet, VariationParametersAreListedInSwitchingOrder)
{
    // The order is not by id: the four left/bass parameters come first as acceleration,
    // deceleration, slow and fast, then the four right ones in the same sequence.
    const ParamID order[] = {26, 28, 30, 20, 27, 29, 31, 21};
    ASSERT_EQ(controller->variationParams.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        KVT::VariationParameter* parameter = controller->variationParams[i];
        EXPECT_EQ(parameter->getInfo().id, order[i]);
        // Comparing addresses proves that the list points at the controller's own objects and not
        // at copies.
        EXPECT_EQ(static_cast<Parameter*>(parameter), controller->getParameterObject(order[i]));
        EXPECT_EQ(parameter->getFaceMode(), -1);
        // The table above expects 0.0 for these same ids when asked through a Parameter pointer.
        // Asked through VariationParameter they answer 0.5, so the pointer type decides which
        // value is read.
        EXPECT_EQ(parameter->getNormalized(), 0.5);  // its left/right face
    }
}

TEST_F(ParameterSet, InitializeRunsInItsFixedOrder)
{
    const auto& calls = controller->calls;
    // Exactly four calls are allowed, so an extra edit during start-up fails here. The first
    // already finds all 44 parameters, which means the set is complete before id 311 is written.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].what, "set 311");
    EXPECT_EQ(calls[0].value, 1.0);
    EXPECT_EQ(calls[0].parameterCount, 44);
    EXPECT_EQ(calls[1].what, "perform 311");
    EXPECT_EQ(calls[1].value, 1.0);
    // The first preset values arrive unconverted, before initialisation counts as done.
    EXPECT_EQ(calls[2].what, "initialize_param");
    EXPECT_FALSE(calls[2].initDone);
    EXPECT_FALSE(calls[2].conversionEnabled);
    EXPECT_EQ(calls[3].what, "loadDefaults");
    EXPECT_TRUE(calls[3].initDone);
    EXPECT_TRUE(calls[3].conversionEnabled);

    EXPECT_EQ(controller->initDone, 1);
    EXPECT_EQ(controller->syncActive, 0);
    EXPECT_EQ(controller->linkActive, 0);
    EXPECT_EQ(controller->linkRatiosCaptured, 0);
    EXPECT_EQ(controller->speedButtonHeld, 0);
    // -1.0 lies outside the normalized range, so it cannot be confused with a value that was
    // really received.
    EXPECT_EQ(controller->lastStopAllValue, -1.0);
    EXPECT_EQ(controller->lastLinkLeverValue, -1.0);
    EXPECT_EQ(controller->controllerTempo, 120.0);
}

TEST_F(ParameterSet, OneUnitBelowTheRoot)
{
    // The root itself is not counted. The parameters all report the root as their unit, although
    // this one exists below it.
    ASSERT_EQ(controller->getUnitCount(), 1);
    UnitInfo unit{};
    ASSERT_EQ(controller->getUnitInfo(0, unit), kResultTrue);
    EXPECT_EQ(unit.id, Korventon::kControllerUnitId);
    EXPECT_EQ(unit.parentUnitId, kRootUnitId);
    EXPECT_EQ(unit.programListId, kNoProgramListId);
    EXPECT_EQ(narrow(unit.name), "Unit1");
}

TEST(ParameterSetStart, FailingBaseInitialisationCreatesNothing)
{
    IPtr<RecordingController> controller(new RecordingController, false);
    // The second controller serves just as a non-null host context. The SDK base recognises that
    // it is initialised by the context it holds, so a null one would not make the next call fail.
    IPtr<RecordingController> context(new RecordingController, false);
    // The SDK refuses a second initialisation of its base.
    ASSERT_EQ(controller->ComponentBase::initialize(context->unknownCast()), kResultOk);
    EXPECT_EQ(controller->initialize(nullptr), kResultFalse);
    EXPECT_EQ(controller->getParameterCount(), 0);
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_TRUE(controller->variationParams.empty());
    // The base still holds the context from the direct call above; terminate releases it.
    controller->terminate();
}

TEST(ParameterSetStart, ClassIdentifier)
{
    // The text form is 32 hexadecimal digits plus the terminator. Hosts find the plug-in in saved
    // projects by this identifier, so a changed value would break them.
    char text[33] = {};
    TemplateController3::cid.toString(text);
    EXPECT_STREQ(text, "D9C39A84AE5F4741953A3EE3762E0AF3");
}
