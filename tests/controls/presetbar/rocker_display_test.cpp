/*
 * Drives the rocker switch and the parameter display with mouse and wheel input under a manual
 * clock, so that their timers can be checked to the millisecond. Input goes through the headless
 * window; after() then moves the clock and lets the run loop fire what is due. The rocker reports
 * a side at once and returns to the middle by timer, inside the same gesture. The display steps to
 * the centre of an entry and uses its timer to ignore further wheel events for a while.
 */
#include "bar_fixture.h"
#include "presetbar/ckv_param_display.h"
#include "presetbar/ckv_rocker_switch.h"
#include "vstgui/runloop.h"

namespace Korventon {
namespace {

using Calls = std::vector<std::string>;
using Values = std::vector<float>;

class TimedFixture : public BarFixture
{
protected:
    // Time passes, then the run loop fires what is due.
    void after(uint64_t ms)
    {
        // The clock has to move first: process() fires just the timers that are due at the current
        // time.
        clock.advance(ms);
        RunLoop::process();
    }
    Korventon::ManualClock clock;
};

class Rocker : public TimedFixture
{
protected:
    void SetUp() override
    {
        // Creates the frame that place() needs, so it has to run before the rocker is made.
        TimedFixture::SetUp();
        rocker = place(new CKVRockerSwitch(kBounds, &listener, 316, 20, strip(5), CPoint(), 1));
    }
    // dx counts from the centre line at x = 40: at(-1) is the last pixel of the left side, at(0)
    // the first of the right.
    CPoint at(CCoord dx) const { return CPoint(kBounds.getCenter().x + dx, kBounds.top + 5); }
    CKVRockerSwitch* rocker = nullptr;
};

// The press opens the gesture and the reset closes it 100 ms later. The release sets the value to
// 0 without a report; the listener hears of the 0 when the timer fires.
TEST_F(Rocker, ClickSendsItsSideAtOnceAndTheMiddleAfterwardsInOneGesture)
{
    EXPECT_EQ(window->mouseDown(at(0), kLButton), kMouseEventHandled);  // the centre is right
    EXPECT_EQ(listener.calls, (Calls{"begin", "value"}));
    EXPECT_EQ(listener.values, Values{1.f});
    window->mouseUp(at(0), kLButton);
    EXPECT_EQ(rocker->getValue(), 0.f);
    EXPECT_EQ(listener.calls.size(), 2u);  // the release is not reported
    after(99);
    EXPECT_TRUE(rocker->isResetPending());
    after(1);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "end"}));
    EXPECT_EQ(listener.values, (Values{1.f, 0.f}));
    EXPECT_FALSE(rocker->isResetPending());
    EXPECT_EQ(editor.edits, (std::vector<std::string>{"begin 316", "end 316"}));
}

// The second press at 60 ms restarts the delay, so the reset comes at 160 ms and not at 100. It
// finds the gesture still open and sends no second begin.
TEST_F(Rocker, QuickPressesShareOneGestureAndTheResetFollowsTheLast)
{
    window->mouseDown(at(-1), kLButton);
    window->mouseUp(at(-1), kLButton);
    after(60);
    window->mouseDown(at(-1), kLButton);
    window->mouseUp(at(-1), kLButton);
    after(99);
    EXPECT_EQ(listener.values, (Values{-1.f, -1.f}));
    after(1);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "value", "end"}));
    EXPECT_EQ(listener.values, (Values{-1.f, -1.f, 0.f}));
}

TEST_F(Rocker, WheelStepsAtMostOncePer50Milliseconds)
{
    EXPECT_TRUE(window->wheel(at(0), -1.f));
    EXPECT_TRUE(window->wheel(at(0), 1.f));  // ignored: the reset is pending
    EXPECT_EQ(listener.values, Values{-1.f});
    // A wheel step resets after 50 ms, half the delay of a click.
    after(50);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "end"}));
    EXPECT_TRUE(window->wheel(at(0), 0.f));  // no direction counts as up
    EXPECT_EQ(listener.values, (Values{-1.f, 0.f, 1.f}));
    after(50);
    EXPECT_EQ(listener.values.back(), 0.f);
}

TEST_F(Rocker, OtherButtonsAndOtherSendersAreNotTaken)
{
    EXPECT_EQ(window->mouseDown(at(0), kRButton), kMouseEventNotHandled);
    // A timer message is accepted from the rocker's own timer; one with another sender, here null,
    // must not trigger a reset.
    EXPECT_EQ(rocker->notify(nullptr, CVSTGUITimer::kMsgTimer), kMessageUnknown);
    EXPECT_TRUE(listener.calls.empty());
}

// Strip frames: 0 idle, 1 and 2 hover left and right, 3 and 4 pressed left and right.
TEST_F(Rocker, HoverSideFollowsThePointerAndThePressedValueWins)
{
    EXPECT_EQ(shownFrame(rocker), 0);
    window->mouseMoved(at(-5));
    EXPECT_EQ(rocker->getHoverSide(), -1);
    EXPECT_EQ(shownFrame(rocker), 1);
    window->mouseMoved(at(5));
    EXPECT_EQ(rocker->getHoverSide(), 1);
    EXPECT_EQ(shownFrame(rocker), 2);
    window->mouseDown(at(-5), kLButton);
    // The hover side is still right here, yet the left pressed frame shows.
    EXPECT_EQ(shownFrame(rocker), 3);
    window->mouseMoved(at(5), kLButton);  // a held button does not move the hover side
    EXPECT_EQ(rocker->getHoverSide(), 1);
    window->mouseUp(at(5), kLButton);
    window->mouseDown(at(5), kLButton);
    EXPECT_EQ(shownFrame(rocker), 4);
    window->mouseUp(at(5), kLButton);
    window->mouseMoved(outside());
    EXPECT_EQ(rocker->getHoverSide(), 0);
    EXPECT_EQ(shownFrame(rocker), 0);
}

TEST_F(Rocker, ClosingWithAResetPendingLeavesNoTimerBehind)
{
    // Compared as a difference, so that timers from elsewhere do not matter.
    const int32_t before = RunLoop::getNumTimers();
    window->mouseDown(at(0), kLButton);
    EXPECT_EQ(RunLoop::getNumTimers(), before + 1);
    // The rocker is released here with its reset still due; a timer left running would call into a
    // destroyed object.
    frame->removeView(rocker, true);
    EXPECT_EQ(RunLoop::getNumTimers(), before);
}

struct WheelCase {
    const char* name;
    float start;
    float distance;
    float expected;
};

class ChannelDisplayWheel : public TimedFixture, public ::testing::WithParamInterface<WheelCase>
{};

// The range is split into 18 equal entries and the result is the centre of one, (i + 0.5) / 18.
// From 0.5 the entry is 9, so a step up gives 10.5 / 18. At 1.0 the index 18 is limited to 17, so
// a step down gives 16.5 / 18. At an end the entry stays, but the value still moves to its centre
// and is reported.
TEST_P(ChannelDisplayWheel, StepsToTheCentreOfTheNextEntryWithinTheRange)
{
    const WheelCase& c = GetParam();
    auto* display = place(new CKVParamDisplay(kBounds, nullptr, 0));
    display->setListener(&listener);
    display->setWheelSteps(18);
    display->setValue(c.start);
    EXPECT_TRUE(window->wheel(inside(), c.distance));
    EXPECT_FLOAT_EQ(display->getValue(), c.expected);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

INSTANTIATE_TEST_SUITE_P(Entries18, ChannelDisplayWheel,
                         ::testing::Values(WheelCase{"UpFromZero", 0.f, 1.f, 1.5f / 18},
                                           WheelCase{"DownFromZeroStays", 0.f, -1.f, 0.5f / 18},
                                           WheelCase{"UpFromTheMiddle", 0.5f, 1.f, 10.5f / 18},
                                           WheelCase{"NoDistanceCountsAsUp", 0.5f, 0.f, 10.5f / 18},
                                           WheelCase{"UpFromTheLastStays", 17.5f / 18, 1.f,
                                                     17.5f / 18},
                                           WheelCase{"DownFromTheTop", 1.f, -1.f, 16.5f / 18}),
                         [](const auto& param) { return std::string(param.param.name); });

using ChannelDisplay = TimedFixture;

TEST_F(ChannelDisplay, AcceptedStepGuardsTheWheelFor50Milliseconds)
{
    auto* display = place(new CKVParamDisplay(kBounds, nullptr, 0));
    display->setListener(&listener);
    display->setWheelSteps(18);
    window->wheel(inside(), 1.f);
    window->wheel(inside(), 1.f);
    after(49);
    // Still ignored at 49 ms, and it does not extend the guard, which ends at 50 ms after the
    // accepted step.
    window->wheel(inside(), 1.f);
    EXPECT_FLOAT_EQ(display->getValue(), 1.5f / 18);
    after(1);
    EXPECT_FALSE(display->isGuarded());
    window->wheel(inside(), 1.f);
    EXPECT_FLOAT_EQ(display->getValue(), 2.5f / 18);
    EXPECT_EQ(listener.values.size(), 2u);
    EXPECT_EQ(display->notify(nullptr, CVSTGUITimer::kMsgTimer), kMessageUnknown);
}

TEST_F(ChannelDisplay, StartsWithTwoEntriesAndNeverFewerThanOne)
{
    auto* display = place(new CKVParamDisplay(kBounds, nullptr, 0));
    EXPECT_EQ(display->getWheelSteps(), 2);
    window->wheel(inside(), 1.f);
    // Two entries have their centres at 0.25 and 0.75; the step goes from entry 0 to entry 1.
    EXPECT_FLOAT_EQ(display->getValue(), 0.75f);
    display->setWheelSteps(0);
    EXPECT_EQ(display->getWheelSteps(), 1);
    // Lets the guard of the first step run out, or the next wheel event would be ignored.
    after(50);
    window->wheel(inside(), -1.f);
    EXPECT_FLOAT_EQ(display->getValue(), 0.5f);
}

}  // namespace
}  // namespace Korventon
