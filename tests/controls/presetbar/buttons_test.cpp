/*
 * Sends mouse input through the headless window to the kick, flashing, save/load and on/off
 * buttons and checks three results: the mouse result handed back, the values and calls the
 * listener records, and the strip frame painted. The parameterised suites run one gesture per case
 * against a fresh button. The frame tests move the pointer or press first and then call
 * shownFrame(), which repaints and matches the centre pixel to a frame colour. Listeners with a
 * callback of their own look at a button, or remove it, in the middle of a click.
 */
#include <functional>

#include "bar_fixture.h"
#include "presetbar/ckv_kick_button.h"
#include "presetbar/ckv_kick_button2.h"
#include "presetbar/ckv_on_off_button.h"
#include "presetbar/c_save_load_button.h"

namespace Korventon {
namespace {

using Calls = std::vector<std::string>;
using Values = std::vector<float>;

struct KickCase {
    // Becomes the suffix of the test name, so it has to be unique in its suite and made of letters
    // and digits.
    const char* name;
    bool doubleClickOnly;
    int32_t buttons;
    CMouseEventResult result;
    // Values the listener gets on the press; empty means that the gesture reports nothing.
    Values sent;
};

class KickButtonClicks : public BarFixture, public ::testing::WithParamInterface<KickCase>
{};

TEST_P(KickButtonClicks, SendsTheValueOfTheGestureAndNothingOnRelease)
{
    const KickCase& c = GetParam();
    auto* button = place(
        new CKVKickButton(kBounds, &listener, 331, 20, strip(3), CPoint(), c.doubleClickOnly));
    EXPECT_EQ(window->mouseDown(inside(), c.buttons), c.result);
    EXPECT_EQ(listener.values, c.sent);
    // The button counts as pressed just for gestures that send a value; a swallowed one leaves it
    // up.
    EXPECT_EQ(button->isPressed(), !c.sent.empty());
    window->mouseUp(inside(), c.buttons);
    EXPECT_EQ(button->getValue(), 0.f);
    EXPECT_FALSE(button->isPressed());
    // No gesture brackets, and the release is not reported.
    EXPECT_EQ(listener.values, c.sent);
    // The parentheses pick the count constructor: one sent value gives {"value"}, none gives an
    // empty list.
    EXPECT_EQ(listener.calls, Calls(c.sent.size(), "value"));
}

// The click is taken, so nothing else handles it, but the frame need not pass on the moves and the
// release that follow.
constexpr auto kSwallowed = kMouseDownEventHandledButDontNeedMovedOrUpEvents;

// With doubleClickOnly set, a single click is swallowed without a value, a double click sends 1
// and one with kControl 0.5. Without it, a plain click already sends 1 and kControl makes no
// difference. The right button sends nothing in either mode.
INSTANTIATE_TEST_SUITE_P(
    Gestures, KickButtonClicks,
    ::testing::Values(
        KickCase{"DefaultSingleClick", true, kLButton, kSwallowed, {}},
        KickCase{
            "DefaultDoubleClickStores", true, kLButton | kDoubleClick, kMouseEventHandled, {1.f}},
        KickCase{"DefaultCommandDoubleClickResets",
                 true,
                 kLButton | kDoubleClick | kControl,
                 kMouseEventHandled,
                 {0.5f}},
        KickCase{"DefaultRightDoubleClick", true, kRButton | kDoubleClick, kSwallowed, {}},
        KickCase{"PlainClick", false, kLButton, kMouseEventHandled, {1.f}},
        KickCase{
            "PlainCommandClickStillFull", false, kLButton | kControl, kMouseEventHandled, {1.f}},
        KickCase{"PlainRightClick", false, kRButton, kSwallowed, {}}),
    [](const auto& param) { return std::string(param.param.name); });

using KickButtonFrames = BarFixture;

TEST_F(KickButtonFrames, ShowNormalHoverAndPressed)
{
    auto* button = place(new CKVKickButton(kBounds, &listener, 333, 20, strip(3), CPoint(), false));
    EXPECT_EQ(shownFrame(button), 0);
    window->mouseMoved(inside());
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(shownFrame(button), 1);
    window->mouseDown(inside(), kLButton);
    EXPECT_EQ(shownFrame(button), 2);
    // The pointer is still over the button after the release, so it falls back to hover and not to
    // normal.
    window->mouseUp(inside(), kLButton);
    EXPECT_EQ(shownFrame(button), 1);
    window->mouseMoved(outside());
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(shownFrame(button), 0);
}

// The offset of 20 equals one frame height. Normal therefore shows strip frame 1 and pressed 2 + 1
// = 3, which is why this strip needs four frames.
TEST_F(KickButtonFrames, TheSourceOffsetShiftsEveryFrame)
{
    // The strip's first frame is skipped by the offset: frame k shows strip frame k + 1.
    auto* button =
        place(new CKVKickButton(kBounds, &listener, 337, 20, strip(4), CPoint(0, 20), false));
    EXPECT_EQ(shownFrame(button), 1);
    window->mouseDown(inside(), kLButton);
    EXPECT_EQ(shownFrame(button), 3);
}

TEST_F(KickButtonFrames, TheFlashingVariantShowsHoverOrFlashButNeverPressed)
{
    auto* button = place(new CKVKickButton2(kBounds, &listener, 1, 20, strip(3), CPoint(), false));
    window->mouseDown(inside(), kLButton);
    EXPECT_EQ(listener.values, Values{1.f});
    // The press came without a pointer move, so there is no hover, and the pressed state has no
    // frame of its own here.
    EXPECT_EQ(shownFrame(button), 0);
    window->mouseUp(inside(), kLButton);
    button->flash(true);
    // Has to be checked before shownFrame(), which invalidates the button itself and would hide a
    // missing repaint request.
    EXPECT_TRUE(button->isDirty());
    EXPECT_EQ(shownFrame(button), 1);
    button->flash(false);
    EXPECT_EQ(shownFrame(button), 0);
}

struct SaveLoadCase {
    const char* name;
    int32_t buttons;
    CMouseEventResult result;
    Values sent;
};

class SaveLoadClicks : public BarFixture, public ::testing::WithParamInterface<SaveLoadCase>
{};

// The value is back at 0 when mouseDown returns, with no release needed; the listener sees the
// sent value during the call.
TEST_P(SaveLoadClicks, ReportAtOnceAndReturnToZero)
{
    const SaveLoadCase& c = GetParam();
    auto* button = place(new CSaveLoadButton(kBounds, &listener, 317, 20, strip(3), CPoint()));
    EXPECT_EQ(window->mouseDown(inside(), c.buttons), c.result);
    EXPECT_EQ(listener.values, c.sent);
    EXPECT_EQ(listener.calls, Calls(c.sent.size(), "value"));
    EXPECT_EQ(button->getValue(), 0.f);
}

// Left sends 1 and right 0.5, while shift turns the right click into 1. The middle button is left
// for others to handle.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SaveLoadClicks,
    ::testing::Values(SaveLoadCase{"Left", kLButton, kSwallowed, {1.f}},
                      SaveLoadCase{"Right", kRButton, kSwallowed, {0.5f}},
                      SaveLoadCase{"ShiftRight", kRButton | kShift, kSwallowed, {1.f}},
                      SaveLoadCase{"CommandLeft", kLButton | kControl, kSwallowed, {1.f}},
                      SaveLoadCase{"Middle", kMButton, kMouseEventNotHandled, {}}),
    [](const auto& param) { return std::string(param.param.name); });

using SaveLoadButton = BarFixture;

TEST_F(SaveLoadButton, WithoutListenerTheClickIsNotTaken)
{
    place(new CSaveLoadButton(kBounds, nullptr, 318, 20, strip(3), CPoint()));
    EXPECT_EQ(window->mouseDown(inside(), kLButton), kMouseEventNotHandled);
}

// A listener that looks at the button while it handles the click, as a file dialog would
// let the editor repaint.
struct InspectingListener : CControlListener {
    // Must be set before the first click, as calling an empty std::function throws.
    std::function<void()> inspect;
    void valueChanged(CControl*) override { inspect(); }
};

TEST_F(SaveLoadButton, ShowsPressedOnlyWhileTheListenerWorksAndHoverOtherwise)
{
    InspectingListener inspecting;
    auto* button = place(new CSaveLoadButton(kBounds, &inspecting, 319, 20, strip(3), CPoint()));
    // Stays -1 if the listener is not called, so the check for 2 also proves that the callback
    // ran.
    int duringClick = -1;
    inspecting.inspect = [&] { duringClick = shownFrame(button); };
    window->mouseMoved(inside());
    EXPECT_EQ(shownFrame(button), 1);
    window->mouseDown(inside(), kLButton);
    EXPECT_EQ(duringClick, 2);
    EXPECT_EQ(shownFrame(button), 1);
    window->mouseMoved(outside());
    EXPECT_EQ(shownFrame(button), 0);
}

TEST_F(SaveLoadButton, SurvivesAListenerThatRemovesIt)
{
    InspectingListener inspecting;
    auto* button = place(new CSaveLoadButton(kBounds, &inspecting, 320, 20, strip(3), CPoint()));
    // Control returns from this callback into the button's own mouse handler, so the button has to
    // stay alive until that handler is done. Afterwards the pointer is no longer usable, and the
    // checks go through the window and the frame.
    inspecting.inspect = [&] { frame->removeView(button, true); };
    EXPECT_EQ(window->mouseDown(inside(), kLButton), kSwallowed);
    EXPECT_EQ(frame->getNbViews(), 0);
}

using OnOffButton = BarFixture;

TEST_F(OnOffButton, LeftClicksToggleAndTellListenerAndDependents)
{
    auto* button = place(new CKVOnOffButton(kBounds, &listener, 322, strip(3)));
    EXPECT_EQ(window->mouseDown(inside(), kLButton), kSwallowed);
    EXPECT_EQ(window->mouseDown(inside(), kLButton), kSwallowed);
    EXPECT_EQ(listener.values, (Values{1.f, 0.f}));
    EXPECT_EQ(listener.calls, (Calls{"value", "value"}));
    EXPECT_EQ(window->mouseDown(inside(), kRButton), kMouseEventNotHandled);
    CPoint where = inside();
    // Called on the button directly, because its answer to the press told the frame not to deliver
    // these events. The handlers take the point by non-const reference, hence the named variable.
    EXPECT_EQ(button->onMouseUp(where, kLButton), kMouseEventNotHandled);
    EXPECT_EQ(button->onMouseMoved(where, kLButton), kMouseEventNotHandled);
    EXPECT_EQ(listener.values.size(), 2u);
}

TEST_F(OnOffButton, FrameFollowsValueAndHover)
{
    auto* button = place(new CKVOnOffButton(kBounds, &listener, 326, strip(3)));
    window->mouseMoved(inside());
    EXPECT_EQ(shownFrame(button), 1);  // off, hovered
    button->setValue(1.f);
    EXPECT_EQ(shownFrame(button), 2);  // on wins over hover
    window->mouseMoved(outside());
    EXPECT_EQ(shownFrame(button), 2);
    button->setValue(0.f);
    EXPECT_EQ(shownFrame(button), 0);
}

}  // namespace
}  // namespace Korventon
