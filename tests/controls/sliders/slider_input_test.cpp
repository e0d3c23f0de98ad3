// How a slider answers the mouse, the wheel and the arrow keys: the values it reports, the
// edit gestures around them and the limits of the range.

#include <cmath>

#include "slider_fixture.h"

using namespace VSTGUI;
using Korventon::SliderFrame;
using Calls = std::vector<std::string>;

namespace {

// The vertical track of the fixture: 90 px of travel from y = 20. With the handle's centre
// under the pointer, value v sits at y = 24 + 90 v.
constexpr double kX = 20;
// Pointer row for a value. The handle's top lies at 20 + 90 v and the pointer holds it 4 px lower,
// so .5 gives y = 69 with the handle's top at 65. Results outside the track are allowed: 1.6 gives
// 168, which the fine-drag test uses.
double yFor(double v) { return 24 + 90 * v; }

TEST_F(SliderFrame, ClickMovesTheHandleCentreUnderThePointerAndDragFollows)
{
    KVTSlider* slider = addVertical(kSliderVertical, 0.f);
    EXPECT_EQ(window->mouseDown(CPoint(kX, yFor(.5)), kLButton), kMouseEventHandled);
    EXPECT_FLOAT_EQ(slider->getValue(), .5f);
    window->mouseMoved(CPoint(kX, yFor(.75)), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), .75f);
    // Beyond both ends of the track the value stays in range.
    window->mouseMoved(CPoint(kX, 190), kLButton);
    EXPECT_EQ(slider->getValue(), 1.f);
    window->mouseMoved(CPoint(kX, -40), kLButton);
    EXPECT_EQ(slider->getValue(), 0.f);
    window->mouseUp(CPoint(kX, -40), kLButton);

    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "value", "value", "end"}));
    EXPECT_EQ(editor.edits, (Calls{"begin 7", "end 7"}));
}

TEST_F(SliderFrame, MinimumAtTheBottomDragsTheOtherWay)
{
    KVTSlider* slider = addVertical(kSliderVertical | kSliderMinAtBottom, 0.f);
    window->mouseDown(CPoint(kX, yFor(.25)), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), .75f);
    window->mouseMoved(CPoint(kX, yFor(0)), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), 1.f);
    window->mouseUp(CPoint(kX, yFor(0)), kLButton);
}

TEST_F(SliderFrame, HorizontalDragFollowsThePointerAlongX)
{
    auto* slider = place(new KVTHorizontalSlider(Korventon::kHorizontalView, &listener, 2, 10, 100,
                                                 horizontalHandle, horizontalTrack, CPoint(), 0),
                         0.f);
    // The handle is 10 px wide: value v sits at x = 14 + 90 v.
    window->mouseDown(CPoint(14 + 90 * .4, 20), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), .4f);
    window->mouseMoved(CPoint(14 + 90 * .5, 50), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), .5f);
    window->mouseUp(CPoint(14 + 90 * .5, 50), kLButton);
    repaint();
    expectHandleAt(Korventon::kHorizontalView, CRect(55, 10, 65, 30));
}

TEST_F(SliderFrame, WithoutFreeClickOnlyTheHandleTakesTheClickAndDoesNotJump)
{
    KVTSlider* slider = addVertical(kSliderVertical, .5f);
    slider->setFreeClick(false);
    // The handle covers y 65..75.
    EXPECT_EQ(window->mouseDown(CPoint(kX, 90), kLButton), kMouseEventNotHandled);
    EXPECT_EQ(window->mouseDown(CPoint(35, 70), kLButton), kMouseEventNotHandled);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(editor.edits.empty());

    EXPECT_EQ(window->mouseDown(CPoint(kX, 72), kLButton), kMouseEventHandled);
    EXPECT_FLOAT_EQ(slider->getValue(), .5f);
    window->mouseMoved(CPoint(kX, 72 + 9), kLButton);
    EXPECT_FLOAT_EQ(slider->getValue(), .6f);
    window->mouseUp(CPoint(kX, 81), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

struct ResetCase {
    const char* name;
    int32_t buttons;
    float startValue;
    Calls calls;
};

class SliderReset : public SliderFrame, public ::testing::WithParamInterface<ResetCase>
{};

TEST_P(SliderReset, RestoresTheDefaultAsOneGesture)
{
    const ResetCase& c = GetParam();
    KVTSlider* slider = addVertical(kSliderVertical, c.startValue);
    slider->setDefaultValue(.3f);
    EXPECT_EQ(window->mouseDown(CPoint(kX, yFor(.9)), c.buttons),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_FLOAT_EQ(slider->getValue(), .3f);
    EXPECT_EQ(listener.calls, c.calls);
    EXPECT_EQ(editor.edits, (Calls{"begin 7", "end 7"}));
    // No further events belong to that click.
    window->mouseMoved(CPoint(kX, yFor(.9)), c.buttons);
    EXPECT_FLOAT_EQ(slider->getValue(), .3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderReset,
    ::testing::Values(ResetCase{"command", kLButton | kControl, .8f, {"begin", "value", "end"}},
                      ResetCase{
                          "double_click", kLButton | kDoubleClick, .8f, {"begin", "value", "end"}},
                      ResetCase{"already_default", kLButton | kControl, .3f, {"begin", "end"}}),
    Korventon::CaseName());

TEST_F(SliderFrame, ResetWithoutListenerIsSafe)
{
    KVTSlider* slider = addVertical(kSliderVertical, .8f);
    slider->setListener(nullptr);
    slider->setDefaultValue(.3f);
    window->mouseDown(CPoint(kX, yFor(.9)), kLButton | kControl);
    EXPECT_FLOAT_EQ(slider->getValue(), .3f);
    EXPECT_EQ(editor.edits, (Calls{"begin 7", "end 7"}));
}

TEST_F(SliderFrame, ShiftClickHoldsTheHandleAndShiftDragIsTenTimesFiner)
{
    KVTSlider* slider = addVertical(kSliderVertical, .5f);
    EXPECT_EQ(window->mouseDown(CPoint(kX, yFor(1)), kLButton | kShift), kMouseEventHandled);
    EXPECT_FLOAT_EQ(slider->getValue(), .5f);
    // The pointer went 0.5 beyond the anchor: the value goes a tenth of that.
    window->mouseMoved(CPoint(kX, yFor(1)), kLButton | kShift);
    EXPECT_NEAR(slider->getValue(), .55f, 1e-6);
    window->mouseUp(CPoint(kX, yFor(1)), kLButton | kShift);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

TEST_F(SliderFrame, ShiftPressedMidDragAnchorsAtTheValueReachedThen)
{
    KVTSlider* slider = addVertical(kSliderVertical, 0.f);
    window->mouseDown(CPoint(kX, yFor(.5)), kLButton);
    window->mouseMoved(CPoint(kX, yFor(.6)), kLButton);
    window->mouseMoved(CPoint(kX, yFor(.6)), kLButton | kShift);
    EXPECT_NEAR(slider->getValue(), .6f, 1e-6);
    window->mouseMoved(CPoint(kX, yFor(1.6)), kLButton | kShift);
    EXPECT_NEAR(slider->getValue(), .7f, 1e-5);
    // Shift released: the handle follows the pointer again.
    window->mouseMoved(CPoint(kX, yFor(.2)), kLButton);
    EXPECT_NEAR(slider->getValue(), .2f, 1e-6);
    window->mouseUp(CPoint(kX, yFor(.2)), kLButton);
}

TEST_F(SliderFrame, GestureStaysOpenUntilTheReleaseEvenAcrossMovesWithoutTheButton)
{
    KVTSlider* slider = addVertical(kSliderVertical, 0.f);
    window->mouseDown(CPoint(kX, yFor(.5)), kLButton);
    window->mouseMoved(CPoint(kX, yFor(.9)), 0);
    EXPECT_FLOAT_EQ(slider->getValue(), .5f);
    window->mouseUp(CPoint(kX, yFor(.9)), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    EXPECT_EQ(editor.edits, (Calls{"begin 7", "end 7"}));
}

TEST_F(SliderFrame, OtherButtonsAreNotTaken)
{
    KVTSlider* slider = addVertical(kSliderVertical, .2f);
    EXPECT_EQ(window->mouseDown(CPoint(kX, yFor(.8)), kRButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(slider->getValue(), .2f);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(editor.edits.empty());
}

TEST_F(SliderFrame, TrackWithoutTravelKeepsItsValue)
{
    // The track is exactly one handle long.
    auto* slider = place(new KVTSlider(Korventon::kVerticalView, &listener, 1, CPoint(), 10,
                                       verticalHandle, verticalTrack, CPoint(), kSliderVertical),
                         .4f);
    window->mouseDown(CPoint(kX, 24), kLButton);
    window->mouseMoved(CPoint(kX, 60), kLButton);
    window->mouseUp(CPoint(kX, 60), kLButton);
    EXPECT_FALSE(std::isnan(slider->getValue()));
    EXPECT_FLOAT_EQ(slider->getValue(), .4f);
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
}

struct WheelCase {
    const char* name;
    float start;
    float distance;
    int32_t buttons;
    float expected;
    Calls calls;
};

// What a step by wheel or arrow key reports when it changes the value.
const Calls kOneGesture{"begin", "value", "end"};

class SliderWheel : public SliderFrame, public ::testing::WithParamInterface<WheelCase>
{};

TEST_P(SliderWheel, StepsOneNotchAsOneGesture)
{
    const WheelCase& c = GetParam();
    KVTSlider* slider = addVertical(kSliderVertical, c.start);
    EXPECT_TRUE(window->wheel(CPoint(kX, 50), c.distance, c.buttons));
    EXPECT_NEAR(slider->getValue(), c.expected, 1e-6);
    EXPECT_EQ(listener.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderWheel,
    ::testing::Values(WheelCase{"notch_up", .5f, 1.f, 0, .51f, kOneGesture},
                      WheelCase{"big_delta_is_one_notch", .5f, 3.f, 0, .51f, kOneGesture},
                      WheelCase{"notch_down", .5f, -2.f, 0, .49f, kOneGesture},
                      WheelCase{"trackpad_fraction", .5f, .05f, 0, .5005f, kOneGesture},
                      WheelCase{"shift_is_finer", .5f, 1.f, kShift, .501f, kOneGesture},
                      WheelCase{"held_at_maximum", 1.f, 1.f, 0, 1.f, {}},
                      WheelCase{"held_at_minimum", 0.f, -1.f, 0, 0.f, {}}),
    Korventon::CaseName());

struct KeyCase {
    const char* name;
    long style;
    uint8_t key;
    uint8_t modifier;
    float expected;  // from 0.5
};

class SliderKeys : public SliderFrame, public ::testing::WithParamInterface<KeyCase>
{};

TEST_P(SliderKeys, ArrowsStepByTheWheelIncrement)
{
    const KeyCase& c = GetParam();
    KVTSlider* slider = addVertical(c.style, .5f);
    frame->setFocusView(slider);
    VstKeyCode key;
    key.virt = c.key;
    key.modifier = c.modifier;
    EXPECT_EQ(window->keyDown(key), 1);
    EXPECT_NEAR(slider->getValue(), c.expected, 1e-6);
    EXPECT_EQ(listener.calls, kOneGesture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderKeys,
    ::testing::Values(KeyCase{"up", kSliderVertical, VKEY_UP, 0, .6f},
                      KeyCase{"down", kSliderVertical, VKEY_DOWN, 0, .4f},
                      KeyCase{"right", kSliderVertical, VKEY_RIGHT, 0, .6f},
                      KeyCase{"left", kSliderVertical, VKEY_LEFT, 0, .4f},
                      KeyCase{"shift_is_finer", kSliderVertical, VKEY_UP, MODIFIER_SHIFT, .51f},
                      KeyCase{"vertical_reversed", kSliderVertical | kSliderReverseArrows, VKEY_UP,
                              0, .4f},
                      KeyCase{"vertical_bottom_not_reversed", kSliderVertical | kSliderMinAtRight,
                              VKEY_UP, 0, .6f},
                      KeyCase{"horizontal_minimum_at_right", kSliderHorizontal | kSliderMinAtRight,
                              VKEY_RIGHT, 0, .4f},
                      KeyCase{"horizontal_minimum_at_right_left",
                              kSliderHorizontal | kSliderMinAtRight, VKEY_LEFT, 0, .6f},
                      KeyCase{"horizontal_reverse_bit_alone",
                              kSliderHorizontal | kSliderReverseArrows, VKEY_RIGHT, 0, .6f}),
    Korventon::CaseName());

TEST_F(SliderFrame, AClickGivesTheKeysAndTheyStayInRange)
{
    KVTSlider* slider = addVertical(kSliderVertical, 1.f);
    window->mouseDown(CPoint(kX, yFor(1)), kLButton | kShift);
    window->mouseUp(CPoint(kX, yFor(1)), kLButton | kShift);
    ASSERT_EQ(frame->getFocusView(), slider);
    listener.calls.clear();
    VstKeyCode key;
    key.virt = VKEY_UP;
    EXPECT_EQ(window->keyDown(key), 1);
    EXPECT_EQ(slider->getValue(), 1.f);
    EXPECT_TRUE(listener.calls.empty());

    key.virt = VKEY_SPACE;
    EXPECT_EQ(window->keyDown(key), -1);
    key.virt = 0;
    key.character = 'a';
    EXPECT_EQ(window->keyDown(key), -1);
    EXPECT_TRUE(listener.calls.empty());
}

}  // namespace
