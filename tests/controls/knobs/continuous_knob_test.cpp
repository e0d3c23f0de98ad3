// The endless mode knob: the drag wraps around, the wheel cycles through six detents.

#include "knobs/c_continuous_anim_knob3.h"

#include "knob_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// Pixels of vertical drag that make one whole turn; knob() derives dragRangeFactor from it, here
// 250 / 1000 = 0.25.
constexpr float kTravel = 250.f;

class ContinuousKnob : public KnobTest
{
protected:
    // Has to happen in the constructor, because SetUp builds the strip from stripFrames before the
    // test body runs.
    ContinuousKnob() { stripFrames = 6; }
    CContinuousAnimKnob3* knob(float value)
    {
        auto* k = add(
            new CContinuousAnimKnob3(kKnobRect, &listener, 8, 6, kSide, kSide, strip, CPoint()));
        k->dragRangeFactor = kTravel / 1000.f;
        k->setValue(value);
        return k;
    }
};

// A drag adds byPixels / 250 to the value and drops whole turns: 0.75 + 125 / 250 = 1.25 ends at
// 0.25, and 0.5 + 562.5 / 250 = 2.75 ends at 0.75.
TEST_F(ContinuousKnob, DragWrapsAroundBothEnds)
{
    const struct {
        float from;
        float byPixels;  // upwards
        float to;
    } cases[] = {
        {0.75f, kTravel / 2, 0.25f},
        {0.25f, -kTravel / 2, 0.75f},
        {0.5f, 2 * kTravel + kTravel / 4, 0.75f},  // more than a whole turn
        {0.5f, kTravel / 4, 0.75f},
        {1.f, 0.f, 1.f},  // the last position is not the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        CContinuousAnimKnob3* k = knob(c.from);
        drag(kCentre, {kCentre + CPoint(0, -c.byPixels)});
        // The qualified call skips virtual dispatch and reads the stored value, so an override
        // that rounds to a frame cannot blur the result.
        EXPECT_NEAR(k->CControl::getValue(), c.to, 1e-4f);
        // The next knob takes the same rectangle, so this one has to leave before it is added.
        frame->removeView(k);
    }
}

TEST_F(ContinuousKnob, DragIsOneGestureWithShiftAndDefaultAsTheLinearKnob)
{
    CContinuousAnimKnob3* k = knob(0.5f);
    screen->mouseDown(kCentre, kLButton);
    screen->mouseMoved(kCentre + CPoint(0, -50), kLButton);
    // Shift goes down without movement, which must not make the value jump: the first 50 pixels
    // count in full (0.2), and the 50 after this point are divided by fineDragFactor.
    screen->mouseMoved(kCentre + CPoint(0, -50), CButtonState(kLButton | kShift));
    screen->mouseMoved(kCentre + CPoint(0, -100), CButtonState(kLButton | kShift));
    screen->mouseUp(kCentre + CPoint(0, -100), kLButton);
    EXPECT_NEAR(k->CControl::getValue(), 0.5f + 50 / kTravel + 50 / (kTravel * k->fineDragFactor),
                1e-5f);
    EXPECT_EQ(listener.calls.front(), "begin");
    EXPECT_EQ(listener.calls.back(), "end");
    listener.calls.clear();
    k->setDefaultValue(1.f);
    screen->mouseDown(kCentre, CButtonState(kLButton | kDoubleClick));
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 1.f);
}

TEST_F(ContinuousKnob, WheelCyclesThroughSixDetents)
{
    const struct {
        float from;
        float distance;
        float to;
    } cases[] = {
        {0.8f, 1.f, 1.f},    {1.f, 1.f, 0.f},    {0.f, 1.f, 0.2f},
        {0.2f, -1.f, 0.f},   {0.f, -1.f, 1.f},   {1.f, -1.f, 0.8f},
        {0.5f, 1.f, 0.8f},   {0.5f, -1.f, 0.4f}, {0.4f, 0.f, 0.2f},  // no distance counts as down
        {0.4f, 0.01f, 0.6f},                                         // and there is no threshold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.distance);
        listener.calls.clear();
        CContinuousAnimKnob3* k = knob(c.from);
        EXPECT_TRUE(k->onWheel(kCentre, c.distance, 0));
        EXPECT_FLOAT_EQ(k->CControl::getValue(), c.to);
        EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
        frame->removeView(k);
    }
}

TEST_F(ContinuousKnob, ShowsOneFramePerDetent)
{
    CContinuousAnimKnob3* k = knob(0.f);
    for (int detent = 0; detent <= 5; ++detent) {
        k->setValue(detent / 5.f);
        EXPECT_EQ(shownFrame(k), detent);
    }
}

}  // namespace
