// The base behaviour of controls that the plug-in's controls build on: edit gestures,
// default values, dirty tracking, timers, the rocker, menus, splash screens and text.

#include <gtest/gtest.h>

#include "test_support.h"
#include "vstgui/cbuttons.h"
#include "vstgui/cknob.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cparamdisplay.h"
#include "vstgui/csplashscreen.h"
#include "vstgui/cswitches.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Calls = std::vector<std::string>;

namespace {

// Each test gets an open offscreen frame of 200 by 100 pixels. Input goes in through screen as a
// window would send it; the results are read from the control, the listener, the editor or the
// pixels.
class Controls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 200, 100), &editor);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        screen = HeadlessPlatformFrame::of(frame);
    }
    void TearDown() override
    {
        // Closing releases the frame together with the views added to it, so frame must not be
        // used afterwards.
        frame->close();
        // Read after the close, because a control may hold a running timer until it is released.
        EXPECT_EQ(RunLoop::getNumTimers(), 0);
    }
    // Adds a view and returns it with its own type, so that a test can create and keep it in one
    // expression. The frame takes over the reference: tests do not release these views.
    template <typename T>
    T* add(T* view)
    {
        frame->addView(view);
        return view;
    }

    // Time moves only when a test advances this clock, and timers are served only when
    // RunLoop::process() is called. As the first member it is destroyed after the editor and the
    // listener.
    Korventon::ManualClock clock;
    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
};

TEST_F(Controls, NestedEditsReachListenerAndEditorOnlyAtTheOutermostPair)
{
    auto* control = add(new CControl(CRect(0, 0, 10, 10), &listener, 12));
    control->beginEdit();
    control->beginEdit();
    EXPECT_TRUE(control->isEditing());
    control->endEdit();
    control->endEdit();
    control->endEdit();  // unbalanced: ignored
    EXPECT_FALSE(control->isEditing());
    // Two begins and three ends come out as a single pair for the listener. The editor gets the
    // same pair with the control's tag, 12.
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
    EXPECT_EQ(editor.edits, (Calls{"begin 12", "end 12"}));
}

TEST_F(Controls, DefaultValueModifierRestoresTheDefaultAsOneGesture)
{
    auto* control = add(new CControl(CRect(0, 0, 10, 10), &listener, 1));
    control->setDefaultValue(0.25f);
    // Setting a value from code tells the listener nothing; the expected calls below start with
    // the gesture of the default click.
    control->setValue(0.9f);
    EXPECT_FALSE(control->checkDefaultValue(kLButton));
    // The modifiers have to match exactly: Control together with Shift is not the default click.
    EXPECT_FALSE(control->checkDefaultValue(CButtonState(kLButton | kControl | kShift)));
    EXPECT_TRUE(control->checkDefaultValue(CButtonState(kLButton | kControl)));
    // The click still counts as handled, but the value is already 0.25, so the listener hears
    // nothing more.
    EXPECT_TRUE(control->checkDefaultValue(CButtonState(kLButton | kControl)));  // no change
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    EXPECT_FLOAT_EQ(control->getValue(), 0.25f);
}

TEST_F(Controls, ValueIsClampedAndDirtyUntilDrawn)
{
    auto* control = add(new CControl(CRect(0, 0, 10, 10)));
    // Painting once gives a clean start, so the dirty state below comes from setValue.
    screen->render();
    EXPECT_FALSE(control->isDirty());
    // The range is 0 to 1 unless changed, so 7 is stored as 1.
    control->setValue(7.f);
    EXPECT_FLOAT_EQ(control->getValue(), 1.f);
    EXPECT_TRUE(control->isDirty());
    control->setDirty(false);
    EXPECT_FALSE(control->isDirty());
    control->setDirty(true);
    EXPECT_TRUE(control->isDirty());
    control->setValueNormalized(0.5f);
    control->setMin(-1.f);
    // Lowering the minimum keeps the stored value 0.5 and changes only its place in the range:
    // (0.5 + 1) / (1 + 1) = 0.75.
    EXPECT_FLOAT_EQ(control->getValueNormalized(), 0.75f);
}

TEST_F(Controls, TimerFiresOnTheManualClockAndMayReleaseItselfWhileFiring)
{
    // The target holds the only reference to its timer and gives it up inside the timer's own
    // call. The timer therefore has to stay usable until notify returns.
    struct Target : CBaseObject {
        int fired = 0;
        CVSTGUITimer* timer = nullptr;
        CMessageResult notify(CBaseObject* sender, IdStringPtr message) override
        {
            if (sender != timer || message != CVSTGUITimer::kMsgTimer) return kMessageUnknown;
            if (++fired == 2) {
                timer->forget();
                timer = nullptr;
            }
            return kMessageNotified;
        }
    } target;
    // The last argument starts the timer at once; there is no separate start call.
    target.timer = new CVSTGUITimer(&target, 50, true);
    clock.advance(49);
    RunLoop::process();
    EXPECT_EQ(target.fired, 0);
    clock.advance(1);
    RunLoop::process();
    // No time has passed since the previous call, so the timer must not fire again.
    RunLoop::process();
    EXPECT_EQ(target.fired, 1);
    clock.advance(500);  // late: fires once
    RunLoop::process();
    // The second firing released the timer, so another full period adds nothing and the count
    // stays at 2.
    clock.advance(50);
    RunLoop::process();
    EXPECT_EQ(target.fired, 2);
    EXPECT_EQ(RunLoop::getNumTimers(), 0);
}

TEST_F(Controls, TimerKeepsItsPeriodOnAnyFasterIdleAndFiresOnceAfterAStall)
{
    struct Counter : CBaseObject {
        int fired = 0;
        CMessageResult notify(CBaseObject*, IdStringPtr message) override
        {
            if (message == CVSTGUITimer::kMsgTimer) ++fired;
            return kMessageNotified;
        }
    };
    // Idle periods of a host in milliseconds (Ardour's is 42) and the firings of a 50 ms timer
    // in 2.1 s of them.
    const struct {
        uint64_t idle;
        // Each idle period divides 2100, so every run ends exactly on a due time, and 2100 / 50 =
        // 42. Due times stay on multiples of 50 ms: at 42 ms idle the first firings come at 84,
        // 126 and 168. Counting each period from the last firing would fire every 84 ms, only 25
        // times.
        int fired;
    } kHosts[] = {{10, 42}, {30, 42}, {35, 42}, {42, 42}, {50, 42}};
    for (const auto& host : kHosts) {
        SCOPED_TRACE(host.idle);
        Counter counter;
        auto* timer = new CVSTGUITimer(&counter, 50, true);
        for (uint64_t elapsed = 0; elapsed < 2100; elapsed += host.idle) {
            clock.advance(host.idle);
            RunLoop::process();
        }
        EXPECT_EQ(counter.fired, host.fired);

        // A stall of a second that ends 10 ms after a due time: one call, then the grid again.
        clock.advance(1010);
        // The clock is now at 3110 ms since the timer started. The due times missed up to 3100
        // give one call, and the second process() gives none.
        RunLoop::process();
        RunLoop::process();
        EXPECT_EQ(counter.fired, host.fired + 1);
        // This reaches 3149 ms, one short of the next due time at 3150. A period counted from the
        // late call would end at 3160 instead.
        clock.advance(39);
        RunLoop::process();
        EXPECT_EQ(counter.fired, host.fired + 1);
        clock.advance(1);
        RunLoop::process();
        EXPECT_EQ(counter.fired, host.fired + 2);
        // The timer points at counter, which leaves scope at the end of this round, so the timer
        // has to go first.
        timer->forget();
    }
}

TEST_F(Controls, RockerWheelStepIsOneGestureThatSpringsBackOnItsTimer)
{
    auto* rocker = add(new CRockerSwitch(CRect(0, 0, 30, 10), &listener, 3, nullptr));
    EXPECT_TRUE(screen->wheel(CPoint(5, 5), 1.f));
    // This step comes before the spring-back timer has fired, so it joins the open gesture: there
    // is one begin for both steps.
    EXPECT_TRUE(screen->wheel(CPoint(5, 5), -1.f));
    EXPECT_FLOAT_EQ(rocker->getValue(), -1.f);
    clock.advance(200);
    RunLoop::process();
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "value", "end"}));
    // Up gives 1, down gives -1, and the timer puts the rocker back to 0 before it ends the
    // gesture.
    EXPECT_EQ(listener.values, (std::vector<float>{1.f, -1.f, 0.f}));
}

TEST_F(Controls, OptionMenuValueIsTheChosenEntry)
{
    auto* menu = add(new COptionMenu(CRect(0, 0, 50, 20), &listener, 5, nullptr, nullptr,
                                     COptionMenu::kCheckStyle));
    for (const char* title : {"one", "two", "three"}) menu->addEntry(title);
    menu->setCurrent(0);
    // The value is the index of the entry, not a fraction: three entries give the range 0 to 2.
    EXPECT_FLOAT_EQ(menu->getMax(), 2.f);

    // The choice answers one popup only; the next one, opened without a new choice, is dismissed.
    screen->setPopupChoice(2);
    screen->mouseDown(CPoint(5, 5), kLButton);
    EXPECT_EQ(menu->getCurrentIndex(), 2);
    EXPECT_FLOAT_EQ(menu->getValue(), 2.f);
    EXPECT_TRUE(menu->isCheckEntry(2));
    EXPECT_FALSE(menu->isCheckEntry(0));
    screen->mouseDown(CPoint(5, 5), kLButton);  // dismissed
    EXPECT_EQ(screen->getPopupCount(), 2);
    // A dismissed menu still opens and closes a gesture, but sends no value.
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end", "begin", "end"}));
    menu->setValue(1.f);
    EXPECT_STREQ(menu->getCurrent()->getTitle(), "two");
}

TEST_F(Controls, SplashScreenShowsItsViewUntilThatIsClicked)
{
    // The control itself covers 20 by 20 pixels; the last rectangle is the area of the view it
    // shows, here the whole frame.
    auto* splash =
        add(new CSplashScreen(CRect(0, 0, 20, 20), &listener, 9, nullptr, CRect(0, 0, 200, 100)));
    screen->mouseDown(CPoint(5, 5), kLButton);
    ASSERT_NE(frame->getModalView(), nullptr);
    EXPECT_FLOAT_EQ(splash->getValue(), 1.f);
    // This point is outside the control but inside the shown view, so it is the view that takes
    // the click and resets the value.
    screen->mouseDown(CPoint(150, 50), kLButton);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_FLOAT_EQ(splash->getValue(), 0.f);
    screen->mouseDown(CPoint(5, 5), kLButton);  // and again
    EXPECT_NE(frame->getModalView(), nullptr);  // closed with the frame
}

TEST_F(Controls, ParamDisplayPrintsThroughItsCallbackInItsFontColour)
{
    int calls = 0;
    auto* display = add(new CParamDisplay(CRect(0, 0, 100, 30)));
    display->setBackColor(kBlackCColor);
    display->setFontColor(kWhiteCColor);
    display->setFont(gNormalFont);
    // The lambda captures nothing, so that it can serve as a plain function pointer; the counter
    // reaches it through the user data pointer. That counter has to outlive the last paint.
    display->setValueToStringProc(
        [](float value, char text[256], void* counter) {
            ++*static_cast<int*>(counter);
            std::snprintf(text, 256, "%s", value > 0.5f ? "MMMM" : "");
            return true;
        },
        &calls);
    // Paints what is invalid, then counts the bright pixels. Two pixels at each edge are left out
    // so that a border does not count as text.
    auto whitePixels = [this] {
        screen->render();
        int count = 0;
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < 98; ++x) count += screen->getPixel(x, y).red > 200;
        return count;
    };
    EXPECT_EQ(whitePixels(), 0);
    display->setValue(1.f);
    // setValue only marks the display dirty, and render() alone does not repaint dirty views.
    display->invalid();
    EXPECT_GT(whitePixels(), 20);
    // Two paints, two conversions: the text is made when it is drawn, not when the value is set.
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, TextEditTakesTypingWhileFocusedAndConfirmsOnReturn)
{
    // The typing is appended to the existing text: x, xa, xab, and Backspace leaves xa.
    auto* edit = add(new CTextEdit(CRect(0, 0, 100, 20), &listener, 4, "x"));
    screen->mouseDown(CPoint(5, 5), kLButton);
    ASSERT_TRUE(edit->isTyping());
    for (char c : std::string("ab")) {
        VstKeyCode key;
        key.character = c;
        screen->keyDown(key);
    }
    VstKeyCode back;
    back.virt = VKEY_BACK;
    screen->keyDown(back);
    VstKeyCode enter;
    enter.virt = VKEY_RETURN;
    // 1 means that the key was used; a key nobody takes gives -1, as the next test shows.
    EXPECT_EQ(screen->keyDown(enter), 1);
    EXPECT_FALSE(edit->isTyping());
    EXPECT_STREQ(edit->getText(), "xa");
    // The letters are not reported one by one. The whole edit is one gesture with one value call,
    // sent on confirmation.
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

TEST_F(Controls, KeysGoToTheFocusedView)
{
    auto* button = add(new COnOffButton(CRect(0, 0, 20, 20), &listener, 2));
    VstKeyCode space;
    space.virt = VKEY_SPACE;
    EXPECT_EQ(screen->keyDown(space), -1);  // nothing has the focus yet
    screen->mouseDown(CPoint(5, 5), kLButton);
    EXPECT_EQ(screen->keyDown(space), 1);
    EXPECT_FLOAT_EQ(button->getValue(), 0.f);  // toggled on by the click, off by the key
    EXPECT_EQ(listener.values, (std::vector<float>{1.f, 0.f}));
}

TEST_F(Controls, SwitchPicksThePositionUnderThePointer)
{
    auto* sw = add(new CHorizontalSwitch(CRect(0, 0, 90, 10), &listener, 6, 3, 10, 3, nullptr));
    screen->mouseDown(CPoint(50, 5), kLButton);  // without a strip it has no slots
    screen->mouseUp(CPoint(50, 5), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
    const std::vector<unsigned char> png =
        Korventon::stripPng(90, 10, {kRedCColor, kGreenCColor, kBlueCColor});
    const CBitmapResource resources[] = {{1, png.data(), png.size()}};
    setBitmapResources(resources, 1);
    auto* strip = new CBitmap(CResourceDescription(1));
    sw->setBackground(strip);
    // The switch holds its own reference to the bitmap, so the creator's can be dropped.
    strip->forget();
    // The bitmap keeps its image after the table is withdrawn. The table has to be withdrawn,
    // because it and the PNG data are locals of this test.
    setBitmapResources(nullptr, 0);
    // Three slots across 90 pixels are 30 wide. 50 lies in slot 1 and gives 1 / 2 = 0.5; 85 lies
    // in slot 2 and gives 1.
    screen->mouseDown(CPoint(50, 5), kLButton);
    screen->mouseMoved(CPoint(85, 5), kLButton);
    screen->mouseUp(CPoint(85, 5), kLButton);
    EXPECT_EQ(listener.values, (std::vector<float>{0.5f, 1.f}));
}

TEST_F(Controls, FilmStripsKeepTheFrameCountTheyAreBuiltWith)
{
    // Twelve frames of 10 px, frame i red i; the controls are built for six of them.
    std::vector<CColor> colors;
    // The red part of a colour is the frame number, so a single pixel tells which frame was drawn.
    for (uint8_t i = 0; i < 12; ++i) colors.emplace_back(i, 150, 0);
    const std::vector<unsigned char> png = Korventon::stripPng(10, 10, colors);
    const CBitmapResource resources[] = {{1, png.data(), png.size()}};
    setBitmapResources(resources, 1);
    auto* strip = new CBitmap(CResourceDescription(1));
    setBitmapResources(nullptr, 0);
    const CRect place(0, 0, 10, 10);
    const struct {
        const char* name;
        CControl* control;
    } cases[] = {
        {"anim knob", new CAnimKnob(place, &listener, 1, 6, 10, strip)},
        {"vertical switch", new CVerticalSwitch(place, &listener, 1, 6, 10, 6, strip)},
        {"horizontal switch", new CHorizontalSwitch(place, &listener, 1, 6, 10, 6, strip)},
        {"movie bitmap", new CMovieBitmap(place, &listener, 1, 6, 10, strip)},
    };
    strip->forget();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        add(c.control);
        // The frame count belongs to a separate interface, which has to be reached by a cross cast
        // from CControl. It must be 6 although the strip has room for 12.
        EXPECT_EQ(dynamic_cast<IMultiBitmapControl*>(c.control)->getNumSubPixmaps(), 6);
        // Six frames have the indexes 0 to 5, so full value shows 5. Taking the count from the
        // strip would show 11.
        for (const auto& [value, shown] : {std::pair{0.f, 0}, {0.5f, 3}, {1.f, 5}}) {
            c.control->setValue(value);
            c.control->invalid();
            screen->render();
            EXPECT_EQ(screen->getPixel(5, 5).red, shown) << "at " << value;
        }
        // All cases share one place in the frame, so each control is removed before the next one
        // is added.
        frame->removeView(c.control);
    }
}

TEST_F(Controls, KnobValueFollowsTheAngleFromHalfPastSevenToHalfPastFour)
{
    // Only the geometry is asked for, so the knob needs no frame and can live on the stack.
    CKnob knob(CRect(0, 0, 40, 40), nullptr, 0, nullptr, nullptr);
    // The centre is (20, 20) and y grows downwards. The travel is 270 degrees clockwise: 9 o'clock
    // is 45 degrees from the start, 45 / 270 = 1/6, and 12 o'clock is 135 / 270 = 0.5. Points in
    // the 90 degree gap at the bottom take the nearer end.
    const struct {
        CPoint at;
        float value;
    } cases[] = {
        {CPoint(6, 34), 0.f},      // 7:30, the start
        {CPoint(0, 20), 1 / 6.f},  // 9 o'clock
        {CPoint(20, 0), 0.5f},     // 12 o'clock
        {CPoint(34, 34), 1.f},     // 4:30, the end
        {CPoint(18, 40), 0.f},     // in the gap, nearer the start
        {CPoint(22, 40), 1.f},     // in the gap, nearer the end
    };
    for (const auto& c : cases) {
        CPoint p(c.at);
        EXPECT_NEAR(knob.valueFromPoint(p), c.value, 0.01f) << p.x << "," << p.y;
    }
}

TEST_F(Controls, KnobDragsLinearlyInTheFramesLinearModeAndAltTogglesTheMode)
{
    // The mode is set before the press; the knob takes it through the frame from the editor.
    editor.knobMode = kLinearMode;
    auto* knob = add(new CKnob(CRect(0, 0, 40, 40), &listener, 1, nullptr, nullptr));
    knob->setValue(0.f);
    screen->mouseDown(CPoint(20, 30), kLButton);
    screen->mouseMoved(CPoint(20, -70), kLButton);  // 100 px up: half the range
    screen->mouseUp(CPoint(20, -70), kLButton);
    EXPECT_NEAR(knob->getValue(), 0.5f, 1e-6);
    // Alt swaps the linear mode for the circular one during this press. The value then follows
    // from the point itself, so the press is enough and no move is needed.
    screen->mouseDown(CPoint(20, 0), CButtonState(kLButton | kAlt));  // circular: 12 o'clock
    screen->mouseUp(CPoint(20, 0), kLButton);
    EXPECT_NEAR(knob->getValue(), 0.5f, 0.01f);
    screen->mouseDown(CPoint(0, 20), CButtonState(kLButton | kAlt));  // 9 o'clock
    screen->mouseUp(CPoint(0, 20), kLButton);
    EXPECT_NEAR(knob->getValue(), 1 / 6.f, 0.01f);
    // Every press and release is a gesture of its own, three in all.
    EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "begin"), 3);
}

}  // namespace
