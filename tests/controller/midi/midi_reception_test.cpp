// Incoming control changes: learn, the Speed button, the mapped parameter,
// and learn and forget acting on the parameter that was moved.
#include "midi/speed_button.h"
#include "param_tag_table.h"
#include "recording_controller.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Controller values arrive normalized to 0..1: a MIDI value of 127 over its maximum of 127 gives
// 1.0, so these two constants are the ends of the range.
constexpr double kPress = 127.0 / 127.0;
constexpr double kRelease = 0.0;

// GoogleTest builds a new fixture, and with it a new controller, for every test, so mappings,
// learn state and recorded calls do not carry over.
class MidiReception : public testing::Test
{
protected:
    // Id 44 + p holds the controller number mapped to parameter p. It is written as the middle of
    // one of 129 equal parts, so rounding cannot push it into a neighbour: CC 64 gives 64.5 / 129
    // = 0.5, and truncating 0.5 * 129 = 64.5 gives 64 again.
    void assign(int p, int cc) { controller->setParamNormalized(44 + p, (cc + 0.5) / 129.0); }
    double value(ParamID id) { return controller->getParamNormalized(id); }

    IPtr<RecordingController> controller = startedController();
};

}  // namespace

TEST(SpeedButton, TheLeverFollowsTheSpeedMode)
{
    // An expected -1.0 means the Lever stays where it is. A button of 64/127 (0.504) counts as
    // pressed, 63/127 (0.496) as released. In Trigger, held is 0 at the start, 1 after a press and
    // -1 after a release, and only -1 lets a press toggle: a lever up to 0.5 goes to 1.0, one at
    // 0.51 goes to 0.0. An unknown mode moves nothing and leaves held alone.
    const struct {
        int mode;
        double button;
        double lever;
        int32 heldBefore;
        double expected;
        int32 heldAfter;
    } cases[] = {
        {kFastDown, 1.0, 0.3, 0, 1.0, 0},
        {kFastDown, 0.0, 0.3, 0, 0.0, 0},
        {kFastUp, 1.0, 0.3, 0, 0.0, 0},
        {kFastUp, 0.0, 0.3, 0, 1.0, 0},
        {kFastDown, 64.0 / 127, 0.3, 0, 1.0, 0},
        {kFastDown, 63.0 / 127, 0.3, 0, 0.0, 0},
        // Trigger toggles only on a press that follows a release.
        {kTrigger, 1.0, 0.3, 0, -1.0, 1},
        {kTrigger, 1.0, 0.3, 1, -1.0, 1},
        {kTrigger, 0.0, 0.3, 1, -1.0, -1},
        {kTrigger, 1.0, 0.3, -1, 1.0, 1},
        {kTrigger, 1.0, 0.5, -1, 1.0, 1},
        {kTrigger, 1.0, 0.51, -1, 0.0, 1},
        {-1, 1.0, 0.3, 0, -1.0, 0},
    };
    for (const auto& c : cases) {
        // The call updates held in place, so it gets a writable copy and the const row keeps its
        // start value.
        int32 held = c.heldBefore;
        EXPECT_EQ(speedButtonLever(c.mode, c.button, c.lever, held), c.expected)
            << c.mode << " " << c.button << " " << c.heldBefore;
        EXPECT_EQ(held, c.heldAfter);
    }
}

TEST_F(MidiReception, TriggerFromStartArmsThenToggles)
{
    controller->setParamNormalized(kLinkModeId, 0.0);  // no Stop release
    assign(kSpeedButtonId, 64);
    controller->setParamNormalized(kSpeedModeId, 1.0);  // Trigger
    controller->setParamNormalized(kLeverId, 0.3);
    // The first press finds held at 0 and just arms, so the Lever stays at 0.3. After the release
    // the second press takes 0.3 to 1.0, and the third takes 1.0 to 0.0.
    const struct {
        double button;
        double lever;
    } steps[] = {{kPress, 0.3}, {kRelease, 0.3}, {kPress, 1.0}, {kRelease, 1.0}, {kPress, 0.0}};
    for (const auto& step : steps) {
        controller->receivedCC(64, step.button);
        EXPECT_FLOAT_EQ(static_cast<float>(value(kLeverId)), static_cast<float>(step.lever));
        EXPECT_EQ(value(kSpeedButtonId), static_cast<float>(step.button));
    }
    // The Lever moves with a whole edit gesture, then the button takes the value.
    controller->calls.clear();
    // The loop ended on a press, so this release must come first or the next press would not
    // toggle. It stores and reports the button without touching the Lever.
    controller->receivedCC(64, kRelease);
    controller->receivedCC(64, kPress);
    const std::vector<Call> expected = {{"set", 10, kRelease}, {"perform", 10, kRelease},
                                        {"begin", 9, 0.0},     {"set", 9, 1.0},
                                        {"perform", 9, 1.0},   {"end", 9, 0.0},
                                        {"set", 10, kPress},   {"perform", 10, kPress}};
    EXPECT_EQ(controller->calls, expected);
}

TEST_F(MidiReception, OnlyControllersUpTo119DriveParameters)
{
    assign(5, 119);
    assign(6, 121);
    controller->receivedCC(119, 0.2);
    EXPECT_FLOAT_EQ(static_cast<float>(value(5)), 0.2f);
    // Parameter 6 was never given a value here, so the test compares with a snapshot instead of a
    // fixed number.
    double before = value(6);
    controller->beginLearn();
    controller->setParamNormalized(7, 0.1);
    // CC 121 is mapped to parameter 6 and also arrives while learn waits on parameter 7. It must
    // do neither job, and learning has to stay on for a usable controller.
    controller->receivedCC(121, 0.9);
    EXPECT_EQ(value(6), before);
    EXPECT_EQ(controller->getMidiCC(7), kMidiUnassigned);
    EXPECT_TRUE(controller->midiLearn.learning);
    controller->endLearn();
    controller->receivedCC(-3, 0.9);
    controller->receivedCC(30, 0.9);  // drives nothing
    // The exact comparison holds because the value comes back in float precision; the double 0.1
    // differs from 0.1f.
    EXPECT_EQ(value(7), 0.1f);
}

TEST_F(MidiReception, LearnAttachesTheMovedControllerAndTakesItsValue)
{
    assign(20, 74);  // CC 74 drove parameter 20
    assign(13, 11);  // parameter 13 had CC 11
    controller->beginLearn();
    controller->setParamNormalized(13, 0.5);
    // One message does the whole job: it takes CC 74 from parameter 20, drops CC 11 from parameter
    // 13, joins 13 and 74 in both lookup directions, ends learning and sets the value.
    controller->receivedCC(74, 100.0 / 127.0);
    EXPECT_EQ(controller->getMidiCC(13), 74);
    EXPECT_EQ(controller->getMidiParam(74), 13);
    EXPECT_EQ(controller->getMidiCC(20), kMidiUnassigned);
    EXPECT_EQ(controller->getMidiParam(11), kMidiUnassigned);
    EXPECT_EQ(controller->midiLearn.messageCC, 74);
    EXPECT_EQ(controller->midiLearn.messageParam, 13);
    EXPECT_EQ(controller->midiLearn.learnMessage, kAttachedMessage);
    EXPECT_FALSE(controller->midiLearn.learning);
    EXPECT_FLOAT_EQ(static_cast<float>(value(13)), 100.0f / 127.0f);
}

TEST_F(MidiReception, ASyncControllerSwitchesTempoSync)
{
    assign(kSyncId, 15);
    controller->receivedCC(15, kPress);
    EXPECT_EQ(controller->syncActive, 1);
    controller->receivedCC(15, kRelease);
    EXPECT_EQ(controller->syncActive, 0);
}

// Dependent rules store further parameters while they apply a change; learn
// and forget must still act on the parameter that was moved.
TEST_F(MidiReception, LearnAndForgetActOnTheMovedParameter)
{
    const struct {
        const char* what;
        double mode;
        ParamID moved;
        double value;
    } learnCases[] = {
        {"Mode, which re-sends the speed and inertia values", 0.0, kLinkModeId, 0.5},
        {"a linked value, which moves its partner", 0.5, kFastLeftBaseId, 0.3},
        {"Sync, which applies Mode again", 0.0, kSyncId, 1.0},
    };
    for (const auto& c : learnCases) {
        // The mode is set before learn begins, so that this change is not itself taken as the
        // moved parameter.
        controller->setParamNormalized(kLinkModeId, c.mode);
        controller->beginLearn();
        controller->setParamNormalized(c.moved, c.value);
        controller->receivedCC(70, 1.0);
        EXPECT_EQ(controller->getMidiParam(70), static_cast<int64>(c.moved)) << c.what;
        controller->detachMidiCC(70);
    }

    assign(kSyncId, 5);
    assign(kLinkModeId, 6);
    controller->beginCancel();
    // Sync applies Mode again, yet Mode must keep CC 6. The message reports CC 5, the assignment
    // just removed.
    controller->setParamNormalized(kSyncId, 0.0);
    EXPECT_EQ(controller->getMidiCC(kSyncId), kMidiUnassigned);
    EXPECT_EQ(controller->getMidiCC(kLinkModeId), 6);
    EXPECT_EQ(controller->midiLearn.messageParam, kSyncId);
    EXPECT_EQ(controller->midiLearn.messageCC, 5);

    // A Speed-button controller moves the Lever too; forget detaches the button.
    assign(kSpeedButtonId, 64);
    assign(kLeverId, 65);
    controller->setParamNormalized(kSpeedModeId, 0.0);  // FastDwn
    controller->beginCancel();
    // The Lever is stored before the button, as the gesture order in the Trigger test shows, so
    // forget must not simply take the first parameter stored. The press still has its normal
    // effect and sends the Lever to 1.0.
    controller->receivedCC(64, kPress);
    EXPECT_EQ(controller->getMidiCC(kSpeedButtonId), kMidiUnassigned);
    EXPECT_EQ(controller->getMidiCC(kLeverId), 65);
    EXPECT_EQ(value(kLeverId), 1.0f);
}
