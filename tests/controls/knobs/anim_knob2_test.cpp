// The knob with the toolkit's gestures: linear or circular after the frame's knob mode and
// Alt, the pinning at the gap of the circle, its wheel and its drawing without underlay.

#include "knobs/c_anim_knob2.h"

#include "knob_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

class AnimKnob2 : public KnobTest
{
protected:
    CAnimKnob2* knob(float value)
    {
        auto* k = add(new CAnimKnob2(kKnobRect, &listener, 3, kFrames, kSide, strip, CPoint()));
        k->setValue(value);
        return k;
    }
    // A point on the knob's circle, in frame coordinates, from the view's top-left corner.
    static CPoint at(CCoord x, CCoord y) { return CPoint(kKnobRect.left + x, kKnobRect.top + y); }
};

TEST_F(AnimKnob2, LinearDragCountsSidewaysTravelHalfAndShiftIsFiner)
{
    editor.knobMode = kLinearMode;
    const struct {
        const char* name;
        CPoint by;
        int32_t modifiers;
        float change;
    } cases[] = {
        {"up", CPoint(0, -30), 0, 0.1f},
        {"right", CPoint(60, 0), 0, 0.1f},
        {"fine", CPoint(0, -150), kShift, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAnimKnob2* k = knob(0.5f);
        drag(kCentre, {kCentre + c.by}, c.modifiers);
        EXPECT_NEAR(k->getValue(), 0.5f + c.change, 1e-5f);
        frame->removeView(k);
    }
}

TEST_F(AnimKnob2, ShiftDuringALinearDragChangesOnlyTheRate)
{
    editor.knobMode = kLinearMode;
    CAnimKnob2* k = knob(0.2f);
    screen->mouseDown(kCentre, kLButton);
    screen->mouseMoved(kCentre + CPoint(0, -30), kLButton);
    screen->mouseMoved(kCentre + CPoint(0, -30), CButtonState(kLButton | kShift));
    EXPECT_NEAR(k->getValue(), 0.3f, 1e-5f);
    screen->mouseMoved(kCentre + CPoint(0, -180), CButtonState(kLButton | kShift));
    screen->mouseUp(kCentre, kLButton);
    EXPECT_NEAR(k->getValue(), 0.4f, 1e-5f);
}

TEST_F(AnimKnob2, AltTurnsTheFramesModeIntoTheOther)
{
    const struct {
        const char* name;
        int32_t knobMode;
        int32_t modifiers;
        bool linear;
    } cases[] = {
        {"circular frame", kCircularMode, 0, false},
        {"circular frame with Alt", kCircularMode, kAlt, true},
        {"linear frame", kLinearMode, 0, true},
        {"linear frame with Alt", kLinearMode, kAlt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.knobMode = c.knobMode;
        CAnimKnob2* k = knob(0.5f);
        // Straight up from 12 o'clock: the angle stays, the linear value rises.
        drag(at(20, 10), {at(20, 4)}, c.modifiers);
        EXPECT_NEAR(k->getValue(), c.linear ? 0.52f : 0.5f, 1e-5f);
        frame->removeView(k);
    }
}

TEST_F(AnimKnob2, CircularDragFollowsTheAngleButNotAcrossTheGap)
{
    editor.knobMode = kCircularMode;
    CAnimKnob2* k = knob(0.5f);
    screen->mouseDown(at(20, 0), kLButton);  // 12 o'clock
    EXPECT_FLOAT_EQ(k->getValue(), 0.5f);
    screen->mouseMoved(at(40, 20), kLButton);  // 3 o'clock
    EXPECT_NEAR(k->getValue(), 5 / 6.f, 1e-4f);
    screen->mouseMoved(at(2, 38), kLButton);  // across the gap to the start
    EXPECT_FLOAT_EQ(k->getValue(), 1.f);
    screen->mouseMoved(at(40, 20), kLButton);  // back on the known side
    EXPECT_NEAR(k->getValue(), 5 / 6.f, 1e-4f);
    screen->mouseUp(at(40, 20), kLButton);
    EXPECT_EQ(listener.calls.front(), "begin");
    EXPECT_EQ(listener.calls.back(), "end");
}

TEST_F(AnimKnob2, DefaultClickReportsOnlyAChange)
{
    CAnimKnob2* k = knob(0.4f);
    k->setDefaultValue(0.4f);
    shownFrame(k);
    EXPECT_EQ(screen->mouseDown(kCentre, CButtonState(kLButton | kControl)),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
    k->setDefaultValue(0.7f);
    screen->mouseDown(kCentre, CButtonState(kLButton | kDoubleClick));
    EXPECT_EQ(listener.calls, (Calls{"begin", "end", "begin", "value", "end"}));
    EXPECT_FLOAT_EQ(k->getValue(), 0.7f);
}

TEST_F(AnimKnob2, WheelIsOneGesturePerChangingNotch)
{
    CAnimKnob2* k = knob(0.995f);
    EXPECT_TRUE(screen->wheel(kCentre, 2.f));
    EXPECT_FLOAT_EQ(k->getValue(), 1.f);
    shownFrame(k);
    EXPECT_TRUE(screen->wheel(kCentre, 2.f));
    EXPECT_TRUE(screen->wheel(kCentre, -0.05f, kShift));
    EXPECT_NEAR(k->getValue(), 1.f - 0.05f * 0.01f * 0.1f, 1e-6f);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end", "begin", "value", "end"}));
}

TEST_F(AnimKnob2, ShowsTheFrameWithoutUnderlay)
{
    CAnimKnob2* k = knob(0.5f);
    EXPECT_EQ(shownFrame(k), 50);
    EXPECT_FALSE(showsUnderlay());
    k->setValue(1.f);
    EXPECT_EQ(shownFrame(k), 100);
}

TEST_F(AnimKnob2, WithoutListenerTheMouseIsIgnored)
{
    auto* k = add(new CAnimKnob2(kKnobRect, nullptr, 3, kFrames, kSide, strip, CPoint()));
    EXPECT_EQ(screen->mouseDown(kCentre, kLButton), kMouseEventNotHandled);
    EXPECT_TRUE(editor.edits.empty());
    EXPECT_FLOAT_EQ(k->getValue(), 0.f);
}

}  // namespace
