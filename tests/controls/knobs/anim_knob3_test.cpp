// The editor's knob: straight drags of a set length, fine mode, the default value, the wheel
// and the frame drawn for a value.

#include "knobs/c_anim_knob3.h"

#include <cmath>

#include "knob_fixture.h"
#include "knobs/c_continuous_anim_knob3.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// The tests drive the knob with mouse and wheel events and check its value, the calls its listener
// gets and the frame it draws. Most of them work with this travel, which makes 25 px a tenth of
// the range. The knob's own getValue() rounds to a grid, so exact results are read from the
// listener or through CControl::getValue(). Loops remove their knob after each round, because the
// next one takes the same place in the frame.
constexpr float kTravel = 250.f;  // pixels for the full range at the editor's usual factor

class AnimKnob3 : public KnobTest
{
protected:
    CAnimKnob3* knob(float value, CControlListener* to)
    {
        auto* k = add(new CAnimKnob3(kKnobRect, to, 7, kFrames, kSide, kSide, strip, CPoint()));
        k->dragRangeFactor = kTravel / 1000.f;
        k->setValue(value);
        return k;
    }
    CAnimKnob3* knob(float value) { return knob(value, &listener); }
};

TEST_F(AnimKnob3, DragMovesTheValueByTheTravelOnBothAxes)
{
    const struct {
        const char* name;
        CPoint by;
        float change;
    } cases[] = {
        {"up", CPoint(0, -50), 50 / kTravel},
        {"down", CPoint(0, 50), -50 / kTravel},
        {"right", CPoint(50, 0), 50 / kTravel},
        {"left", CPoint(-50, 0), -50 / kTravel},
        {"up-right adds both axes", CPoint(30, -30), 60 / kTravel},
        {"up-left cancels out", CPoint(-30, -30), 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAnimKnob3* k = knob(0.5f);
        drag(kCentre, {kCentre + CPoint(c.by.x / 2, c.by.y / 2), kCentre + c.by});
        EXPECT_NEAR(k->CControl::getValue(), 0.5f + c.change, 1e-5f);
        frame->removeView(k);
    }
}

TEST_F(AnimKnob3, DragIsOneGestureThatSetsTheValueAtTheDown)
{
    knob(0.3f);
    EXPECT_EQ(screen->mouseDown(kCentre, kLButton), kMouseEventHandled);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value"}));
    EXPECT_FLOAT_EQ(listener.values.back(), 0.3f);
    screen->mouseMoved(kCentre + CPoint(0, -25), kLButton);
    screen->mouseUp(kCentre + CPoint(0, -25), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "end"}));
    EXPECT_NEAR(listener.values.back(), 0.4f, 1e-5f);
    EXPECT_EQ(editor.edits, (Calls{"begin 7", "end 7"}));
}

TEST_F(AnimKnob3, ShiftChangesTheRateWithoutAJump)
{
    CAnimKnob3* k = knob(0.5f);
    const float fine = kTravel * k->fineDragFactor;
    screen->mouseDown(kCentre, kLButton);
    screen->mouseMoved(kCentre + CPoint(0, -50), kLButton);
    const float coarse = 0.5f + 50 / kTravel;
    EXPECT_NEAR(listener.values.back(), coarse, 1e-5f);
    // Pressed where the pointer is: the value stays, the next 50 px count fine.
    screen->mouseMoved(kCentre + CPoint(0, -50), CButtonState(kLButton | kShift));
    EXPECT_NEAR(listener.values.back(), coarse, 1e-5f);
    screen->mouseMoved(kCentre + CPoint(0, -100), CButtonState(kLButton | kShift));
    const float fined = coarse + 50 / fine;
    EXPECT_NEAR(listener.values.back(), fined, 1e-5f);
    // Released: coarse again from there.
    screen->mouseMoved(kCentre + CPoint(0, -100), kLButton);
    EXPECT_NEAR(listener.values.back(), fined, 1e-5f);
    screen->mouseMoved(kCentre + CPoint(0, -75), kLButton);
    EXPECT_NEAR(listener.values.back(), fined - 25 / kTravel, 1e-5f);
    screen->mouseUp(kCentre + CPoint(0, -75), kLButton);
}

TEST_F(AnimKnob3, ShiftAtTheDownStartsAFineDrag)
{
    CAnimKnob3* k = knob(0.5f);
    drag(kCentre, {kCentre + CPoint(0, -50)}, kShift);
    EXPECT_NEAR(k->CControl::getValue(), 0.5f + 50 / (kTravel * k->fineDragFactor), 1e-5f);
}

TEST_F(AnimKnob3, DragFactorOfZeroCountsAsTheDefaultFactor)
{
    const struct {
        const char* name;
        float rangeFactor;
        float fineFactor;
        int32_t modifiers;
        float travel;  // pixels for the full range
    } cases[] = {
        {"usual", 0.25f, 5.f, 0, 250.f},
        {"usual, fine", 0.25f, 5.f, kShift, 1250.f},
        {"zero range", 0.f, 5.f, 0, 1000.f},
        {"zero range, fine", 0.f, 5.f, kShift, 5000.f},
        {"zero fine", 0.25f, 0.f, kShift, 1250.f},
        {"both zero, fine", 0.f, 0.f, kShift, 5000.f},
        {"negative range runs backwards", -0.25f, 5.f, 0, -250.f},
    };
    for (bool continuous : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (continuous ? "continuous " : "") << c.name);
            listener.values.clear();
            CAnimKnob3* k = continuous
                                ? add(new CContinuousAnimKnob3(kKnobRect, &listener, 7, kFrames,
                                                               kSide, kSide, strip, CPoint()))
                                : add(new CAnimKnob3(kKnobRect, &listener, 7, kFrames, kSide, kSide,
                                                     strip, CPoint()));
            k->dragRangeFactor = c.rangeFactor;
            k->fineDragFactor = c.fineFactor;
            k->setValue(0.5f);
            const CButtonState held(kLButton | c.modifiers);
            screen->mouseDown(kCentre, held);
            EXPECT_EQ(listener.values, (std::vector<float>{0.5f}));
            EXPECT_TRUE(std::isfinite(k->getValue()));
            screen->mouseMoved(kCentre + CPoint(0, -50), held);
            EXPECT_NEAR(listener.values.back(), 0.5f + 50 / c.travel, 1e-5f);
            screen->mouseUp(kCentre + CPoint(0, -50), kLButton);
            frame->removeView(k);
        }
    }
}

TEST_F(AnimKnob3, TravelPastAnEndIsKeptUntilItIsUndone)
{
    CAnimKnob3* k = knob(0.5f);
    const float toTop = (1.f - 0.5f) * kTravel;  // 125 px
    screen->mouseDown(kCentre, kLButton);
    screen->mouseMoved(kCentre + CPoint(0, -(toTop + 100)), kLButton);
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 1.f);
    screen->mouseMoved(kCentre + CPoint(0, -(toTop + 50)), kLButton);
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 1.f);
    screen->mouseMoved(kCentre + CPoint(0, -(toTop - 50)), kLButton);
    EXPECT_NEAR(k->CControl::getValue(), 1.f - 50 / kTravel, 1e-5f);
    screen->mouseUp(kCentre, kLButton);
}

TEST_F(AnimKnob3, CommandOrDoubleClickRestoresTheDefaultAsOneGesture)
{
    const struct {
        const char* name;
        int32_t buttons;
    } cases[] = {{"command", kLButton | kControl}, {"double-click", kLButton | kDoubleClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        listener.values.clear();
        CAnimKnob3* k = knob(0.9f);
        k->setDefaultValue(0.25f);
        EXPECT_EQ(screen->mouseDown(kCentre, c.buttons),
                  kMouseDownEventHandledButDontNeedMovedOrUpEvents);
        screen->mouseMoved(kCentre + CPoint(0, -40), kLButton);  // no drag follows
        screen->mouseUp(kCentre + CPoint(0, -40), kLButton);
        EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
        EXPECT_FLOAT_EQ(listener.values.front(), 0.25f);
        EXPECT_FLOAT_EQ(k->CControl::getValue(), 0.25f);
        frame->removeView(k);
    }
}

TEST_F(AnimKnob3, DefaultOutsideTheRangeIsClamped)
{
    CAnimKnob3* k = knob(0.5f);
    k->setDefaultValue(1.5f);
    screen->mouseDown(kCentre, CButtonState(kLButton | kControl));
    EXPECT_FLOAT_EQ(listener.values.back(), 1.f);
    EXPECT_EQ(shownFrame(k), kFrames - 1);
}

TEST_F(AnimKnob3, WithoutListenerTheMouseIsIgnoredButTheWheelStillTurns)
{
    CAnimKnob3* k = knob(0.5f, nullptr);
    EXPECT_EQ(screen->mouseDown(kCentre, kLButton), kMouseEventNotHandled);
    screen->mouseMoved(kCentre + CPoint(0, -50), kLButton);
    screen->mouseUp(kCentre + CPoint(0, -50), kLButton);
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 0.5f);
    EXPECT_TRUE(k->onWheel(kCentre, 100.f, 0));
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 0.5f + k->wheelStep);
    EXPECT_TRUE(editor.edits.empty());
}

TEST_F(AnimKnob3, WheelStepsPerNotchAndFractionallyOnTrackpads)
{
    const struct {
        const char* name;
        float distance;
        int32_t modifiers;
        float change;  // in wheel steps
    } cases[] = {
        {"notch up", 3.f, 0, 1.f},         {"notch down", -3.f, 0, -1.f},
        {"trackpad", 0.05f, 0, 0.05f},     {"trackpad down", -0.1f, 0, -0.1f},
        {"fine notch", 1.f, kShift, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        CAnimKnob3* k = knob(0.5f);
        k->wheelStep = 0.05f;
        k->fineWheelFactor = 0.2f;
        EXPECT_TRUE(screen->wheel(kCentre, c.distance, c.modifiers));
        EXPECT_NEAR(k->CControl::getValue(), 0.5f + c.change * 0.05f, 1e-6f);
        EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
        frame->removeView(k);
    }
}

TEST_F(AnimKnob3, WheelAtAnEndIsConsumedWithoutAGesture)
{
    CAnimKnob3* k = knob(1.f);
    shownFrame(k);  // drawn at the maximum
    EXPECT_TRUE(screen->wheel(kCentre, 1.f));
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 1.f);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(screen->wheel(kCentre, -1.f));
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

TEST_F(AnimKnob3, ShowsTheNearestFrameOverTheFirst)
{
    CAnimKnob3* k = knob(0.f);
    const struct {
        float value;
        int frame;
    } cases[] = {{0.f, 0}, {0.004f, 0}, {0.006f, 1}, {0.5f, 50}, {0.996f, 100}, {1.f, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        k->setValue(c.value);
        EXPECT_EQ(shownFrame(k), c.frame);
        EXPECT_TRUE(showsUnderlay());
    }
}

TEST_F(AnimKnob3, ValuesPastTheStripShowItsLastFrame)
{
    CAnimKnob3* k = knob(0.f);
    k->setMax(2.f);
    k->setValue(2.f);
    EXPECT_EQ(shownFrame(k), kFrames - 1);
}

TEST_F(AnimKnob3, WithoutStripNothingIsDrawn)
{
    auto* k =
        add(new CAnimKnob3(kKnobRect, &listener, 1, kFrames, kSide, kSide, nullptr, CPoint()));
    k->setValue(0.5f);
    EXPECT_EQ(shownFrame(k), -1);
}

TEST_F(AnimKnob3, QuantisedValueFollowsTheStripAndTheFineMode)
{
    CAnimKnob3* k = knob(0.5037f);
    EXPECT_FLOAT_EQ(k->getValue(), 0.5f);
    EXPECT_FLOAT_EQ(k->CControl::getValue(), 0.5037f);
    // In a fine drag the grid is fineDragFactor times finer: 500 steps.
    screen->mouseDown(kCentre, CButtonState(kLButton | kShift));
    EXPECT_FLOAT_EQ(k->getValue(), 252.f / 500.f);
    screen->mouseUp(kCentre, kLButton);
}

TEST_F(AnimKnob3, NextDragStartsFromAValueSetFromOutside)
{
    CAnimKnob3* k = knob(0.5f);
    drag(kCentre, {kCentre + CPoint(0, -50)});
    k->setValue(0.1f);
    drag(kCentre, {kCentre + CPoint(0, -25)});
    EXPECT_NEAR(k->CControl::getValue(), 0.1f + 25 / kTravel, 1e-5f);
}

}  // namespace
