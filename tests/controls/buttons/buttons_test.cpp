// The buttons on an off-screen frame: what clicks and wheel steps tell the listener, and which
// frame of a small synthetic film strip each state shows.

#include <gtest/gtest.h>

#include <functional>

#include "buttons/c_click_kick_button.h"
#include "buttons/ckv_kick_hold_button.h"
#include "buttons/ckvt_on_off_button.h"
#include "buttons/kvt_on_off3_button.h"
#include "buttons/kvt_on_off_button.h"
#include "buttons/scanner_empty_button.h"
#include "test_support.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Calls = std::vector<std::string>;

namespace {

// Four colours that differ from one another, so a single pixel tells which strip frame was drawn,
// and black means that the button drew nothing at all.
constexpr CColor kRed(255, 0, 0);
constexpr CColor kGreen(0, 255, 0);
constexpr CColor kBlue(0, 0, 255);
constexpr CColor kBackdrop(0, 0, 0);

constexpr int32_t kTwoFrames = 1;    // 10 x 20: red, green
constexpr int32_t kThreeFrames = 2;  // 10 x 30: red, green, blue

// Each button sits at the same place; the strips' frames are 10 x 10.
const CRect kPlace(20, 10, 30, 20);
// The centre of kPlace, well away from its edges, so one pixel read here stands for the whole 10 x
// 10 frame.
const CPoint kInside(25, 15);
// Still within the 100 x 40 frame but off the button, so the frame receives the event while the
// pointer is away from the view.
const CPoint kOutside(80, 35);

void registerStrips()
{
    static const std::vector<unsigned char> two = Korventon::stripPng(10, 10, {kRed, kGreen});
    static const std::vector<unsigned char> three =
        Korventon::stripPng(10, 10, {kRed, kGreen, kBlue});
    static const CBitmapResource table[] = {{kTwoFrames, two.data(), two.size()},
                                            {kThreeFrames, three.data(), three.size()}};
    setBitmapResources(table, 2);
}

std::string show(const CColor& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

class Buttons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerStrips();
        frame = new CFrame(CRect(0, 0, 100, 40), &editor);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        frame->setBackgroundColor(kBackdrop);
        screen = HeadlessPlatformFrame::of(frame);
        two = new CBitmap(CResourceDescription(kTwoFrames));
        three = new CBitmap(CResourceDescription(kThreeFrames));
        ASSERT_EQ(two->getHeight(), 20);
        ASSERT_EQ(three->getHeight(), 30);
    }
    void TearDown() override
    {
        frame->close();
        two->forget();
        three->forget();
    }
    template <typename T>
    T* add(T* view)
    {
        frame->addView(view);
        return view;
    }
    // What the screen shows in the middle of the button after the next idle.
    std::string shown()
    {
        frame->idle();
        screen->render();
        return show(screen->getPixel(static_cast<int>(kInside.x), static_cast<int>(kInside.y)));
    }
    CMouseEventResult click(const CButtonState& buttons = kLButton)
    {
        const CMouseEventResult result = screen->mouseDown(kInside, buttons);
        screen->mouseMoved(kOutside, buttons);
        screen->mouseUp(kOutside, buttons);
        return result;
    }
    void clear()
    {
        listener.calls.clear();
        listener.values.clear();
        editor.edits.clear();
    }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
    CBitmap* two = nullptr;
    CBitmap* three = nullptr;
};

struct Maker {
    const char* name;
    std::function<CControl*(CControlListener*, CBitmap* two, CBitmap* three)> make;
};

const std::vector<Maker> kAllButtons = {
    {"KVTOnOffButton",
     [](CControlListener* l, CBitmap* b, CBitmap*) { return new KVTOnOffButton(kPlace, l, 0, b); }},
    {"KVTOnOff3Button", [](CControlListener* l, CBitmap*,
                           CBitmap* b) { return new KVTOnOff3Button(kPlace, l, 314, b); }},
    {"CClickKickButton",
     [](CControlListener* l, CBitmap* b, CBitmap*) {
         return new CClickKickButton(kPlace, l, 10, 10, b, CPoint());
     }},
    {"ScannerEmptyButton",
     [](CControlListener* l, CBitmap* b, CBitmap*) {
         return new ScannerEmptyButton(kPlace, l, 303, b, CPoint());
     }},
    {"CKVTOnOffButton", [](CControlListener* l, CBitmap* b,
                           CBitmap*) { return new CKVTOnOffButton(kPlace, l, 5, b, 0); }},
    {"CKVKickHoldButton",
     [](CControlListener* l, CBitmap*, CBitmap* b) {
         return new CKVKickHoldButton(kPlace, l, 6, 10, b, CPoint(), false);
     }},
};

TEST_F(Buttons, ARightClickIsNotHandledAndChangesNothing)
{
    for (const Maker& maker : kAllButtons) {
        SCOPED_TRACE(maker.name);
        CControl* button = add(maker.make(&listener, two, three));
        button->setValue(0.f);
        EXPECT_EQ(screen->mouseDown(kInside, kRButton), kMouseEventNotHandled);
        screen->mouseUp(kInside, kRButton);
        EXPECT_FLOAT_EQ(button->getValue(), 0.f);
        EXPECT_TRUE(listener.calls.empty());
        EXPECT_TRUE(editor.edits.empty());
        frame->removeView(button);
    }
}

TEST_F(Buttons, ButtonsWithoutListenerOrBitmapStillTakeClicksAndDrawNothing)
{
    for (const Maker& maker : kAllButtons) {
        SCOPED_TRACE(maker.name);
        CControl* button = add(maker.make(nullptr, nullptr, nullptr));
        button->setValue(1.f);
        click();
        screen->wheel(kInside, 1.f);
        EXPECT_FALSE(button->isEditing());
        EXPECT_EQ(shown(), show(kBackdrop));
        frame->removeView(button);
    }
}

// Toggle clicks: the new value, reported as one edit; the moves and the release add nothing.
TEST_F(Buttons, AClickTogglesByRoundingTheValue)
{
    const float justUnderHalf = 0.49999997f;  // rounds up in float, down in double
    struct Case {
        float before;
        float afterFloatSum;
        float afterDoubleSum;
    };
    const Case cases[] = {
        {0.f, 1.f, 1.f},  {0.3f, 1.f, 1.f}, {0.4f, 1.f, 1.f},
        {0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f},  {justUnderHalf, 0.f, 1.f},
    };
    struct Toggle {
        const char* name;
        std::function<CControl*()> make;
        bool sumInDouble;
        CMouseEventResult answer;
    };
    const Toggle toggles[] = {
        {"KVTOnOffButton", [&] { return new KVTOnOffButton(kPlace, &listener, 0, two); }, false,
         kMouseEventHandled},
        {"KVTOnOff3Button", [&] { return new KVTOnOff3Button(kPlace, &listener, 0, three); }, false,
         kMouseEventHandled},
        {"CKVTOnOffButton", [&] { return new CKVTOnOffButton(kPlace, &listener, 0, two, 0); }, true,
         kMouseDownEventHandledButDontNeedMovedOrUpEvents},
        {"CKVKickHoldButton",
         [&] { return new CKVKickHoldButton(kPlace, &listener, 0, 10, three, CPoint(), false); },
         false, kMouseDownEventHandledButDontNeedMovedOrUpEvents},
    };
    for (const Toggle& toggle : toggles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(toggle.name) + " from " + std::to_string(c.before));
            CControl* button = add(toggle.make());
            button->setValue(c.before);
            clear();
            EXPECT_EQ(click(), toggle.answer);
            const float expected = toggle.sumInDouble ? c.afterDoubleSum : c.afterFloatSum;
            EXPECT_FLOAT_EQ(button->getValue(), expected);
            EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
            EXPECT_EQ(listener.values, std::vector<float>{expected});
            EXPECT_EQ(editor.edits, (Calls{"begin 0", "end 0"}));
            frame->removeView(button);
        }
    }
}

TEST_F(Buttons, AWheelStepAboveTheThresholdTogglesAsOneEdit)
{
    struct Case {
        float distance;
        bool toggles;
    };
    const Case cases[] = {{0.1f, false}, {-0.1f, false}, {0.05f, false},
                          {0.11f, true}, {-0.11f, true}, {3.f, true}};
    const std::vector<std::pair<const char*, std::function<CControl*()>>> makers = {
        {"KVTOnOffButton", [&] { return new KVTOnOffButton(kPlace, &listener, 0, two); }},
        {"KVTOnOff3Button", [&] { return new KVTOnOff3Button(kPlace, &listener, 0, three); }},
        {"CKVTOnOffButton", [&] { return new CKVTOnOffButton(kPlace, &listener, 0, two, 0); }},
    };
    for (const auto& [name, make] : makers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " by " + std::to_string(c.distance));
            CControl* button = add(make());  // not drawn yet, so still marked dirty
            clear();
            EXPECT_TRUE(screen->wheel(kInside, c.distance));
            EXPECT_FLOAT_EQ(button->getValue(), c.toggles ? 1.f : 0.f);
            EXPECT_EQ(listener.calls, c.toggles ? (Calls{"begin", "value", "end"}) : Calls{});
            frame->removeView(button);
        }
        SCOPED_TRACE(std::string(name) + " five steps");
        CControl* button = add(make());
        clear();
        for (int i = 0; i < 5; ++i) screen->wheel(kInside, 1.f);
        EXPECT_FLOAT_EQ(button->getValue(), 1.f);
        EXPECT_EQ(listener.values, (std::vector<float>{1, 0, 1, 0, 1}));
        EXPECT_EQ(editor.edits.size(), 10u);
        frame->removeView(button);
    }
}

TEST_F(Buttons, OnOffButtonShowsTheOnFrameForTheValueOrTheOverride)
{
    auto* button = add(new KVTOnOffButton(kPlace, &listener, 0, two));
    EXPECT_TRUE(button->isDirty());
    EXPECT_EQ(shown(), show(kRed));
    button->setValue(0.5f);
    EXPECT_EQ(shown(), show(kGreen));
    button->setValue(0.49f);
    EXPECT_EQ(shown(), show(kRed));
    click();
    EXPECT_EQ(shown(), show(kGreen));
    click();
    EXPECT_EQ(shown(), show(kRed));

    button->setDisplayActiveOverride(true);
    EXPECT_FALSE(button->isDirty());  // setting the override leaves the redraw to the editor
    button->invalid();
    EXPECT_EQ(shown(), show(kGreen));
    button->setDisplayActiveOverride(false);
    EXPECT_TRUE(button->isDirty());
    EXPECT_EQ(shown(), show(kRed));
}

TEST_F(Buttons, OnOff3ButtonsHoverFrameWinsOverTheValue)
{
    auto* button = add(new KVTOnOff3Button(kPlace, &listener, 314, three));
    EXPECT_EQ(shown(), show(kRed));
    button->setValue(1.f);
    EXPECT_EQ(shown(), show(kGreen));
    screen->mouseMoved(kInside);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(shown(), show(kBlue));
    screen->mouseMoved(kOutside);
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(shown(), show(kGreen));
    screen->mouseMoved(kInside);
    click();  // toggled off while hovered: still the hover frame
    EXPECT_FLOAT_EQ(button->getValue(), 0.f);
    screen->mouseMoved(kInside);
    EXPECT_EQ(shown(), show(kBlue));
    screen->mouseExited();
    EXPECT_EQ(shown(), show(kRed));
    EXPECT_EQ(listener.calls.size(), 3u);
}

TEST_F(Buttons, ClickKickInToggleModeFlipsAtMouseDownAndShowsThePressOnlyWhileHeld)
{
    auto* button = add(new CClickKickButton(kPlace, &listener, 10, 10, two, CPoint()));
    EXPECT_EQ(shown(), show(kRed));
    for (float expected : {1.f, 0.f}) {
        SCOPED_TRACE(expected);
        clear();
        EXPECT_EQ(screen->mouseDown(kInside, kLButton), kMouseEventHandled);
        EXPECT_EQ(listener.calls, (Calls{"begin", "value"}));
        EXPECT_EQ(listener.values, std::vector<float>{expected});
        EXPECT_EQ(shown(), show(kGreen));
        screen->mouseMoved(kOutside, kLButton);
        EXPECT_EQ(shown(), show(kGreen));  // no tracking out of the view
        screen->mouseUp(kOutside, kLButton);
        EXPECT_EQ(shown(), show(kRed));
        EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
        EXPECT_FLOAT_EQ(button->getValue(), expected);
        EXPECT_EQ(editor.edits, (Calls{"begin 10", "end 10"}));
    }
}

TEST_F(Buttons, ClickKickInMomentaryModeIsOneWhileHeldAndNeverShowsThePress)
{
    auto* button = add(new CClickKickButton(kPlace, &listener, 10, 10, two, CPoint()));
    button->setMode(CClickKickButton::kMomentaryMode);
    for (int press = 0; press < 3; ++press) {
        screen->mouseDown(kInside, kLButton);
        EXPECT_FLOAT_EQ(button->getValue(), 1.f);
        EXPECT_EQ(shown(), show(kRed));
        screen->mouseUp(kInside, kLButton);
        EXPECT_FLOAT_EQ(button->getValue(), 0.f);
        EXPECT_EQ(shown(), show(kRed));
    }
    Calls onePress{"begin", "value", "value", "end"};
    Calls expected;
    for (int press = 0; press < 3; ++press)
        expected.insert(expected.end(), onePress.begin(), onePress.end());
    EXPECT_EQ(listener.calls, expected);
    EXPECT_EQ(listener.values, (std::vector<float>{1, 0, 1, 0, 1, 0}));
}

// The editor may switch the Speed Mode while the button is held.
TEST_F(Buttons, ClickKickReleaseFinishesThePressInTheModeItBeganWith)
{
    auto* button = add(new CClickKickButton(kPlace, &listener, 10, 10, two, CPoint()));
    screen->mouseDown(kInside, kLButton);
    button->setMode(CClickKickButton::kMomentaryMode);
    screen->mouseUp(kInside, kLButton);
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(button->getValue(), 1.f);
    EXPECT_EQ(shown(), show(kRed));

    clear();
    screen->mouseDown(kInside, kLButton);  // the new mode from this press on
    button->setMode(CClickKickButton::kToggleMode);
    screen->mouseUp(kInside, kLButton);
    EXPECT_FLOAT_EQ(button->getValue(), 0.f);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "end"}));

    clear();
    CPoint where(kInside);
    EXPECT_EQ(button->onMouseUp(where, kLButton), kMouseEventHandled);  // no press of its own
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(Buttons, ClickKickDrawsFromItsSourceOffset)
{
    add(new CClickKickButton(kPlace, &listener, 10, 10, three, CPoint(0, 10)));
    EXPECT_EQ(shown(), show(kGreen));
    screen->mouseDown(kInside, kLButton);
    EXPECT_EQ(shown(), show(kBlue));
    screen->mouseUp(kInside, kLButton);
}

TEST_F(Buttons, ScannerLabelOnlyReportsTheClickAndShowsTheValueTheEditorSets)
{
    struct Dependent : CBaseObject {
        int told = 0;
        CMessageResult notify(CBaseObject*, IdStringPtr message) override
        {
            told += message == CControl::kMessageValueChanged;
            return kMessageNotified;
        }
    } dependent;
    auto* label = add(new ScannerEmptyButton(kPlace, &listener, 305, two, CPoint()));
    label->addDependency(&dependent);
    EXPECT_EQ(label->getHeightOfOneImage(), 10);
    EXPECT_EQ(shown(), show(kRed));
    label->setValue(1.f);
    EXPECT_EQ(shown(), show(kGreen));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(screen->mouseDown(kInside, kLButton), kMouseEventHandled);
        EXPECT_EQ(screen->mouseMoved(kOutside, kLButton), kMouseEventNotHandled);
        screen->mouseUp(kInside, kLButton);
    }
    EXPECT_FLOAT_EQ(label->getValue(), 1.f);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end", "begin", "value", "end"}));
    EXPECT_EQ(listener.values, (std::vector<float>{1, 1}));
    EXPECT_EQ(dependent.told, 2);
    EXPECT_EQ(shown(), show(kGreen));
    label->setValue(0.f);
    EXPECT_EQ(shown(), show(kRed));
    label->removeDependency(&dependent);
}

TEST_F(Buttons, PlainToggleCopiesEverythingAndKnowsItsTypes)
{
    auto* button = add(new CKVTOnOffButton(kPlace, &listener, 7, two, 3));
    for (const char* type : {"CKVTOnOffButton", "CControl", "CView", "CBaseObject"})
        EXPECT_TRUE(button->isTypeOf(type)) << type;
    EXPECT_FALSE(button->isTypeOf("COnOffButton"));
    button->setMin(-1.f);
    button->setValue(0.75f);
    button->setWheelInc(0.25f);
    button->setStyle(9);
    auto* copy = dynamic_cast<CKVTOnOffButton*>(button->newCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getViewSize(), kPlace);
    EXPECT_EQ(copy->getBackground(), two);
    EXPECT_EQ(copy->getListener(), &listener);
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_FLOAT_EQ(copy->getValue(), 0.75f);
    EXPECT_FLOAT_EQ(copy->getMin(), -1.f);
    EXPECT_FLOAT_EQ(copy->getMax(), 1.f);
    EXPECT_FLOAT_EQ(copy->getWheelInc(), 0.25f);
    EXPECT_EQ(copy->getStyle(), 9);
    copy->forget();

    EXPECT_EQ(shown(), show(kGreen));
    button->setValue(0.f);
    EXPECT_EQ(shown(), show(kRed));
}

TEST_F(Buttons, KickHoldShowsOnOverHoverOverNormal)
{
    auto* button = add(new CKVKickHoldButton(kPlace, &listener, 6, 10, three, CPoint(), true));
    EXPECT_TRUE(button->isDoubleClickOnly());
    EXPECT_EQ(shown(), show(kRed));
    screen->mouseMoved(kInside);
    EXPECT_EQ(shown(), show(kGreen));
    click();
    EXPECT_TRUE(button->isHeld());
    screen->mouseMoved(kInside);
    EXPECT_EQ(shown(), show(kBlue));
    screen->mouseMoved(kOutside);
    EXPECT_EQ(shown(), show(kBlue));
    screen->mouseMoved(kInside);
    click();
    EXPECT_FALSE(button->isHeld());
    screen->mouseMoved(kInside);
    EXPECT_EQ(shown(), show(kGreen));
    screen->mouseExited();
    EXPECT_EQ(shown(), show(kRed));
}

}  // namespace
