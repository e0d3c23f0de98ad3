// Every change passes the dependent-parameter rules: tempo sync, Link mode,
// the values shared by all presets, the tempo, and the fan-out to editors.
#include "dependent/tempo_sync_conversions.h"
#include "params/exponential_forms.h"
#include "param_tag_table.h"
#include "recording_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Normalized values written to kLinkModeId to choose L R, Link or B D mode. 0.5 lies inside the
// range that counts as Link, so it does not depend on how the edges are rounded.
constexpr double kLR = 0.0;
constexpr double kLink = 0.5;
constexpr double kBD = 1.0;

// Gives each test a started controller and detaches the editors it opened. Members are destroyed
// in reverse order, so the editors are released before the controller they were built with.
class DependentRules : public testing::Test
{
protected:
    // Reads the parameter object itself, so a test sees what a rule left there. The pointer is
    // used unchecked, so the id must belong to an existing parameter.
    double value(ParamID id) { return controller->parameter(id)->getNormalized(); }
    RecordingOpenEditor* openEditor()
    {
        auto* editor = new RecordingOpenEditor(controller);
        controller->editorAttached(editor);
        // false takes over the reference that new created instead of adding one. The vector is
        // then the owner, and the raw pointer returned stays usable until the fixture is
        // destroyed.
        editors.emplace_back(editor, false);
        return editor;
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so controller and editors are both still
        // alive when they are parted.
        for (auto& editor : editors) controller->editorRemoved(editor);
    }

    IPtr<RecordingController> controller = startedController();
    std::vector<IPtr<RecordingOpenEditor>> editors;
};

}  // namespace

TEST(TempoSyncConversions, NearestStepsAndTheirFreeValues)
{
    const struct {
        // All four conversions take a normalized value and a tempo in BPM, so one loop can run
        // them. Steps are written as n / 31, the position of step n in a list of 32.
        double (*convert)(double, double);
        double in;
        double out;
    } cases[] = {
        // 6.87 Hz goes to "1/8s" (7 Hz), 2 s to "1" (2 s), at 120 BPM.
        {freeSpeedToStep, 0.5, 18.0 / 31.0},
        {freeTimeToStep, 0.5, 27.0 / 31.0},
        {stepToFreeTime, 27.0 / 31.0, 0.5},
        // Synced times of 0.1 s or less, and speeds of 10 Hz or more, are
        // outside the free range.
        {stepToFreeTime, 11.0 / 31.0, 0.0},
        {stepToFreeTime, 0.0, 0.0},
        {stepToFreeSpeed, 20.0 / 31.0, 1.0},
        {stepToFreeSpeed, 1.0, 1.0},
        {freeSpeedToStep, 0.0, 0.0},
        {freeTimeToStep, 1.0, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.convert(c.in, 120.0), c.out, 1e-9) << c.in;
    // The way back gives the step's 7 Hz, not the 6.87 Hz that chose it, so 0.5 returns as about
    // 0.5145. The tolerance matches an expected value given to four decimals.
    EXPECT_NEAR(stepToFreeSpeed(18.0 / 31.0, 120.0), 0.5145, 5e-5);
}

TEST_F(DependentRules, SyncMovesTheEightValuesToStepsAndBack)
{
    // In L R mode all eight values are converted; in B D mode the deviations would stay as they
    // are. One speed and one time stand for the eight here.
    controller->setParamNormalized(kLinkModeId, kLR);
    controller->setParamNormalized(kFastLeftBaseId, 0.5);
    controller->setParamNormalized(kAccelLeftBaseId, 0.5);
    // Drops the calls made by the setup, so the count of one below belongs to Sync alone.
    controller->calls.clear();

    controller->setParamNormalized(kSyncId, 1.0);
    EXPECT_EQ(controller->syncActive, 1);
    EXPECT_NEAR(value(kFastLeftBaseId), 18.0 / 31.0, 1e-12);
    EXPECT_NEAR(value(kAccelLeftBaseId), 27.0 / 31.0, 1e-12);
    // The new values reach the preset, the processor and the host through
    // the re-applied Mode, before Sync's own store.
    EXPECT_NEAR(controller->row(0, kFastLeftBaseId), 18.0 / 31.0, 1e-6);
    ASSERT_EQ(controller->values("perform", kFastLeftBaseId).size(), 1u);
    EXPECT_NEAR(controller->values("perform", kFastLeftBaseId)[0], 18.0 / 31.0, 1e-12);

    controller->setParamNormalized(kSyncId, 0.0);
    EXPECT_EQ(controller->syncActive, 0);
    EXPECT_NEAR(value(kFastLeftBaseId), 0.5145, 5e-5);
    // 2 s is itself a step at 120 BPM, so the time comes back unchanged, while the speed above
    // keeps the shift to its nearest step.
    EXPECT_NEAR(value(kAccelLeftBaseId), 0.5, 1e-9);
}

TEST_F(DependentRules, SyncInBaseDeviationModeConvertsOnlyTheBases)
{
    controller->setParamNormalized(kLinkModeId, kBD);
    const ParamID deviations[] = {27, 29, 31, 21};
    double before[4];
    for (int i = 0; i < 4; ++i) before[i] = value(deviations[i]);
    // Read after the switch to B D and just before Sync, so the expected step is worked out from
    // the very value that Sync finds.
    double base = value(kAccelLeftBaseId);

    controller->setParamNormalized(kSyncId, 1.0);
    // Compared exactly, without a tolerance: a deviation must not pass through a conversion at
    // all.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(value(deviations[i]), before[i]) << deviations[i];
    EXPECT_NEAR(value(kAccelLeftBaseId), freeTimeToStep(base, 120.0), 1e-12);
}

TEST_F(DependentRules, SyncConvertsOnlyOnTransitionsButAlwaysReappliesMode)
{
    controller->setParamNormalized(kLinkModeId, kLR);
    const struct {
        double sync;
        int active;
        bool converts;
    } steps[] = {{0.5, 1, true}, {1.0, 1, false}, {0.49, 0, true}, {0.0, 0, false}};
    for (const auto& step : steps) {
        // Taken anew in each round, because the question is whether this one write moved the
        // value.
        double fast = value(kFastLeftBaseId);
        controller->calls.clear();
        controller->setParamNormalized(kSyncId, step.sync);
        EXPECT_EQ(controller->syncActive, step.active) << step.sync;
        EXPECT_EQ(value(kFastLeftBaseId) != fast, step.converts) << step.sync;
        // Mode is applied again each time and re-sends the eight values.
        EXPECT_EQ(controller->values("set", kLinkModeId).size(), 1u);
        EXPECT_EQ(controller->values("perform", kSlowRightDeviationId).size(), 1u);
    }
}

TEST_F(DependentRules, LinkKeepsThePairRelationAndTellsEveryone)
{
    controller->setParamNormalized(kLinkModeId, kLR);
    // Both halves are set before Link is entered, since in Link mode a write to one would move the
    // other. The ratio to keep is 7.7065 / 6.87, about 1.1218.
    controller->setParamNormalized(kFastLeftBaseId, 0.5);        // 6.87 Hz
    controller->setParamNormalized(kFastRightDeviationId, 0.6);  // 7.7065 Hz
    controller->setParamNormalized(kLinkModeId, kLink);
    ASSERT_EQ(controller->linkActive, 1);
    RecordingOpenEditor* editor = openEditor();
    controller->calls.clear();

    controller->setParamNormalized(kFastLeftBaseId, 0.3);  // 4.7455 Hz
    // 4.7455 Hz times 1.1218 is about 5.323 Hz, which is 0.34847 normalized. The ratio holds in
    // Hz, not between the normalized values.
    EXPECT_NEAR(value(kFastRightDeviationId), 0.34847, 5e-6);
    double right = value(kFastRightDeviationId);
    // The partner goes to the host as a whole gesture of begin, perform and end, while the value
    // that was set gets no gesture of its own.
    const std::vector<Call> toHost = {
        {"set", 20, 0.3}, {"begin", 21, 0.0}, {"perform", 21, right}, {"end", 21, 0.0}};
    EXPECT_EQ(controller->calls, toHost);
    // The editor hears the moved value both before and after its partner's, so the order and the
    // repeat are part of the expectation.
    const std::vector<Call> toEditor = {
        {"editor", 20, 0.3}, {"editor", 21, right}, {"editor", 20, 0.3}};
    EXPECT_EQ(editor->received, toEditor);
    EXPECT_NEAR(controller->row(0, kFastRightDeviationId), right, 1e-6);
}

TEST_F(DependentRules, LinkPartnersStayInRange)
{
    auto speed = [](double hz) { return KVT::speedToNormalized(hz); };
    controller->setParamNormalized(kLinkModeId, kLR);
    // SLOW: a stopped left speed gives no ratio. FAST: 5 Hz against 0.001 Hz
    // is beyond any usable ratio. Deceleration: right is twice left.
    controller->setParamNormalized(kSlowLeftBaseId, 0.0);
    // Still in L R mode, so these unequal pairs can be stored without either half pulling the
    // other along.
    controller->setParamNormalized(kSlowRightDeviationId, 0.5);
    controller->setParamNormalized(kFastLeftBaseId, speed(0.001));
    controller->setParamNormalized(kFastRightDeviationId, speed(5.0));
    controller->setParamNormalized(kDecelLeftBaseId, KVT::timeToNormalized(2.0));
    controller->setParamNormalized(kDecelRightDeviationId, KVT::timeToNormalized(4.0));
    controller->setParamNormalized(kLinkModeId, kLink);
    // Entering Link re-sends the values: without a ratio, right takes left's value.
    EXPECT_NEAR(value(kSlowRightDeviationId), 0.0, 1e-9);
    EXPECT_NEAR(value(kFastRightDeviationId), speed(0.001), 1e-9);

    // Both halves were made equal on entering Link, so the right one now follows with the same
    // value.
    controller->setParamNormalized(kSlowLeftBaseId, 0.3);
    EXPECT_NEAR(value(kSlowRightDeviationId), 0.3, 1e-9);
    controller->setParamNormalized(kDecelLeftBaseId, KVT::timeToNormalized(6.0));
    EXPECT_EQ(value(kDecelRightDeviationId), 1.0);  // 12 s is beyond 10 s
    // The link works from right to left too: this write moves the left half, which stops at the
    // lower end of its range.
    controller->setParamNormalized(kDecelRightDeviationId, KVT::timeToNormalized(0.15));
    EXPECT_EQ(value(kDecelLeftBaseId), 0.0);  // 0.075 s is below 0.1 s
}

TEST_F(DependentRules, ALeverMoveInLinkModeReleasesStop)
{
    const struct {
        const char* what;
        double mode;
        bool learning;
        double lever;
        bool releases;
    } cases[] = {
        {"first move after start", kLink, false, 0.0, true},
        {"the value of the previous move", kLink, false, 0.0, false},
        {"a new value", kLink, false, 0.7, true},
        {"while learn waits", kLink, true, 0.2, false},
        {"in L R mode", kLR, false, 0.4, false},
        {"in B D mode", kBD, false, 0.6, false},
    };
    // The cases share one controller and their order matters: the second repeats the first one's
    // lever value, and each later one brings a new value, so only mode or learning can hold the
    // release back.
    for (const auto& c : cases) {
        controller->setParamNormalized(kLinkModeId, c.mode);
        if (c.learning) controller->beginLearn();
        // Cleared after the mode switch and the start of learning, so the first recorded call is
        // the Lever's own set.
        controller->calls.clear();
        controller->setParamNormalized(kLeverId, c.lever);
        // Called in every case, also when no learning was begun, so that none is left waiting for
        // the next case.
        controller->endLearn();
        // A whole gesture, before the Lever's own store.
        std::vector<Call> release = {
            {"begin", 11, 0.0}, {"set", 11, 0.0}, {"perform", 11, 0.0}, {"end", 11, 0.0}};
        // Entry 0 is the Lever's set, so the four calls of the gesture are looked for from entry
        // 1. The size check comes first and keeps std::equal from reading past the end.
        bool released = controller->calls.size() > 4 &&
                        std::equal(release.begin(), release.end(), controller->calls.begin() + 1);
        EXPECT_EQ(released, c.releases) << c.what;
    }
}

TEST_F(DependentRules, SharedValuesGoIntoEveryPreset)
{
    const struct {
        ParamID id;
        double value;
    } shared[] = {{0, 1.0}, {9, 0.25}, {11, 1.0}, {12, 0.75}, {37, 0.0}};
    for (const auto& c : shared) {
        controller->setParamNormalized(c.id, c.value);
        for (int preset = 0; preset < kNumPresets; ++preset)
            ASSERT_EQ(controller->row(preset, c.id), static_cast<float>(c.value)) << c.id;
    }
    // Anything else stays in the current preset.
    controller->setParamNormalized(kTremoloId, 0.9);
    EXPECT_EQ(controller->row(0, kTremoloId), 0.9f);
    // Relies on preset 0 being current and on preset 1 not starting with 0.9 for the Tremolo.
    EXPECT_NE(controller->row(1, kTremoloId), 0.9f);
}

TEST_F(DependentRules, StopForAllPresetsIsWrittenOnlyWhenItChanges)
{
    controller->setParamNormalized(kStopAllParamId, 1.0);
    EXPECT_EQ(controller->row(20, kStopId), 1.0f);
    // Stop is itself shared by all presets, so this clears it in preset 20 as well. The repeated
    // 1.0 that follows is no change and must leave that 0 alone.
    controller->setParamNormalized(kStopId, 0.0);
    controller->setParamNormalized(kStopAllParamId, 1.0);
    EXPECT_EQ(controller->row(20, kStopId), 0.0f);
    EXPECT_EQ(controller->lastStopAllValue, 1.0);
}

TEST_F(DependentRules, TheReportedTempoDrivesTheConversionsInEveryMode)
{
    for (double mode : {kLR, kLink, kBD}) {
        controller->setParamNormalized(kLinkModeId, mode);
        controller->calls.clear();
        // The qualified call goes past the recording override, so the tempo write itself is not
        // recorded and the list can be expected to stay empty.
        EXPECT_EQ(controller->TemplateController3::setParamNormalized(kTempoOutParamId, 100.0),
                  kResultOk);
        EXPECT_EQ(controller->controllerTempo, 100.0);
        EXPECT_EQ(controller->variationParams[0]->getTempo(), 100.0);
        EXPECT_TRUE(controller->calls.empty());
    }
    char hint[129];
    controller->setParamNormalized(kSyncId, 1.0);
    controller->getParameterHint(kSyncId, hint);
    EXPECT_STREQ(hint, "Tempo Sync - currently ON [BPM: 100.00], click to disable");
    // A tempo that makes no steps is not taken.
    for (double unusable : {0.0, -20.0, std::numeric_limits<double>::infinity()}) {
        // Zero, a negative and an infinite tempo are each ignored, and the last usable one, 100
        // BPM, stays in force.
        controller->setParamNormalized(kTempoOutParamId, unusable);
        EXPECT_EQ(controller->controllerTempo, 100.0);
    }
}

TEST_F(DependentRules, LinkFollowsTheModeParametersOwnRounding)
{
    // The same rule decides the Mode's faces and Link.
    const struct {
        // The expected results fit doubling the value and rounding halves down: 0.25 gives 0.5 and
        // so 0, 0.75 gives 1.5 and so 1, while 0.76 goes on to 2.
        double mode;
        int link;
    } cases[] = {{0.0, 0}, {0.25, 0}, {0.5, 1}, {0.75, 1}, {0.76, 0}, {1.0, 0}};
    for (const auto& c : cases) {
        controller->setParamNormalized(kLinkModeId, c.mode);
        EXPECT_EQ(controller->linkActive, c.link) << c.mode;
        EXPECT_EQ(controller->modeParameter()->getModeIndex() == KVT::kModeLink, c.link == 1);
    }
}

TEST_F(DependentRules, LeverModeResetsTheSpeedButton)
{
    controller->speedButtonHeld = 1;
    // Writes back the value already there, which shows that the write itself resets the button,
    // not a change of lever mode.
    controller->setParamNormalized(kLeverModeId, controller->getParamNormalized(kLeverModeId));
    EXPECT_EQ(controller->speedButtonHeld, 0);
}

TEST_F(DependentRules, ANotANumberChangesNothing)
{
    controller->setParamNormalized(kTremoloId, 0.4);
    // Opened after the 0.4 was stored, so anything it receives could only come from the refused
    // write.
    RecordingOpenEditor* editor = openEditor();
    EXPECT_EQ(controller->setParamNormalized(kTremoloId, std::nan("")), kResultFalse);
    EXPECT_EQ(controller->row(0, kTremoloId), 0.4f);
    EXPECT_TRUE(editor->received.empty());
    // Values outside 0..1 are kept in range in the preset.
    controller->setParamNormalized(kTremoloId, 7.0);
    EXPECT_EQ(controller->row(0, kTremoloId), 1.0f);
}

TEST_F(DependentRules, EveryTagReachesEveryOpenEditor)
{
    RecordingOpenEditor* first = openEditor();
    RecordingOpenEditor* second = openEditor();
    // The list serves as both input and expectation. Comparing whole vectors also catches a wrong
    // order or an extra call.
    const std::vector<Call> expected = {
        {"editor", 267, 0.25}, {"editor", 5, 0.5}, {"editor", 317, 0.0}};
    for (const Call& call : expected) controller->setParamNormalized(call.tag, call.value);
    EXPECT_EQ(first->received, expected);
    EXPECT_EQ(second->received, expected);
}
