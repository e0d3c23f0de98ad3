// The views follow every parameter change the controller reports.
#include "window_fixture.h"

#include "buttons/c_click_kick_button.h"
#include "buttons/kvt_on_off_button.h"

#include "vstgui/cfont.h"

#include <thread>

namespace Korventon {
namespace {

using namespace VSTGUI;

// After setParameter(tag, value): the nth view of viewTag shows shown.
struct Follow {
    uint32 tag;
    double value;
    int32 viewTag;
    int nth;
    float shown;
};

const Follow kFollows[] = {
    {0, 1.0, 0, 0, 1.0f},                           // Bypass
    {1, 1.0, 1, 0, 1.0f},                           // Sync
    {14, 0.3, 14, 0, 0.3f},                         // a knob
    {20, 0.7, 20, 0, 0.7f},                         // a variation knob
    {20, 0.7, 20, 1, 0.7f},                         // and its twin
    {9, 1.0, 9, 0, 1.0f},                           // the lever
    {9, 1.0, 10, 0, 1.0f},                          // moves the Speed button with it
    {10, 0.0, 10, 0, 0.0f},                         // Speed
    {11, 1.0, 11, 0, 1.0f},                         // Stop
    {36, 0.5, 36, 0, 0.5f},                         // Lever Mode
    {37, 1.0, 37, 0, 1.0f},                         // Speed Mode
    {8, 0.6, 8, 0, 0.6f},                           // the mode knob
    {8, 0.6, 306, 0, 1.0f},                         // lights C2
    {8, 0.6, 305, 0, 0.0f},                         // and no other
    {8, 0.95, 308, 0, 1.0f},                        // C3
    {8, 0.95, 306, 0, 0.0f}, {2, 1.0, 2, 0, 1.0f},  // the mode switch
    {40, 0.7, 14, 0, 0.5f},                         // an id without a view changes nothing
};

TEST_F(EditorWindow, ControlsFollowParameterChanges)
{
    for (const Follow& row : kFollows) {
        SCOPED_TRACE(testing::Message() << "set " << row.tag << " " << row.value << " view "
                                        << row.viewTag << " #" << row.nth);
        editor->setParameter(14, 0.5);
        editor->setParameter(row.tag, row.value);
        EXPECT_FLOAT_EQ(valueOf(row.viewTag, row.nth), row.shown);
    }
    // The controller's changes arrive the same way.
    controller->setParamNormalized(13, 0.25);
    EXPECT_FLOAT_EQ(valueOf(13), 0.25f);
    EXPECT_FLOAT_EQ(editor->displayOf(13)->getValue(), 0.25f);
}

// Which knob set and which background the mode shows.
struct ModeView {
    double mode;
    bool twins;
    int background;
};

const ModeView kModes[] = {{0.0, true, 2013}, {0.5, true, 2013}, {1.0, false, 2014}};

TEST_F(EditorWindow, TheModeSwapsTheTwinKnobsAndTheBackground)
{
    for (const ModeView& row : kModes) {
        SCOPED_TRACE(row.mode);
        editor->setParameter(2, row.mode);
        for (int32 tag : {20, 21, 26, 27, 28, 29, 30, 31}) {
            EXPECT_EQ(control(tag, 0)->isVisible(), !row.twins) << tag;
            EXPECT_EQ(control(tag, 1)->isVisible(), row.twins) << tag;
            EXPECT_TRUE(editor->displayOf(tag)->isVisible());
        }
        CBitmap* shown = row.background == 2014 ? editor->backgroundBD : editor->backgroundNormal;
        EXPECT_EQ(editor->currentBackground, shown);
        EXPECT_EQ(editor->window()->getBackground(), shown);
        // The displays keep the background the window opened with.
        EXPECT_EQ(editor->displayOf(14)->getBackground(), editor->backgroundNormal);
    }
}

TEST_F(EditorWindow, AFactoryValueEnlargesItsDisplayOnlyOnTheTransition)
{
    CScannerParamDisplay* tremolo = editor->displayOf(5);
    const CRect home = tremolo->homeRect;
    editor->setParameter(5, 0.4252859950065613);
    EXPECT_EQ(tremolo->getViewSize(), CRect(home).offset(0, -1));
    EXPECT_EQ(tremolo->getFont(), gNormalFontSmall);
    EXPECT_EQ(tremolo->highlightState, CScannerParamDisplay::kHighlighted);
    editor->setParameter(5, 0.4252859950065613);
    EXPECT_EQ(tremolo->getViewSize(), CRect(home).offset(0, -1));
    editor->setParameter(5, 0.5);
    EXPECT_EQ(tremolo->getViewSize(), CRect(home).offset(0, 1));
    EXPECT_EQ(tremolo->getFont(), gNormalFontVerySmall);

    // The four factory conditions.
    const struct {
        uint32 tag;
        double on;
        double off;
    } kFactory[] = {{4, 0.2, 0.3}, {5, 0.43, 0.44}, {6, 0.755, 0.77}, {7, 0.36, 0.37}};
    for (const auto& row : kFactory) {
        editor->setParameter(row.tag, row.on);
        EXPECT_EQ(editor->displayOf(row.tag)->highlightState, 1) << row.tag;
        editor->setParameter(row.tag, row.off);
        EXPECT_EQ(editor->displayOf(row.tag)->highlightState, 0) << row.tag;
    }
    // Other knobs never move their display.
    editor->setParameter(14, 0.1);
    EXPECT_EQ(editor->displayOf(14)->getViewSize(), editor->displayOf(14)->homeRect);
}

TEST_F(EditorWindow, AThreePositionLeverInItsMiddleLightsStop)
{
    editor->setParameter(36, 1.0);  // Swi3
    EXPECT_EQ(editor->leverModeIndex, 2);
    editor->setParameter(9, 0.5);
    EXPECT_TRUE(editor->stopButton->getDisplayActiveOverride());
    editor->setParameter(9, 1.0);
    EXPECT_FALSE(editor->stopButton->getDisplayActiveOverride());
    EXPECT_TRUE(editor->stopButton->isDirty());
    editor->setParameter(36, 0.0);
    editor->setParameter(9, 0.5);
    EXPECT_FALSE(editor->stopButton->getDisplayActiveOverride());
}

TEST_F(EditorWindow, TheSpeedModeMakesTheSpeedButtonMomentaryOrToggling)
{
    const struct {
        double speedMode;
        int32_t buttonMode;
    } kModesOfButton[] = {{0.0, CClickKickButton::kMomentaryMode},
                          {0.5, CClickKickButton::kMomentaryMode},
                          {1.0, CClickKickButton::kToggleMode}};
    for (const auto& row : kModesOfButton) {
        editor->setParameter(37, row.speedMode);
        EXPECT_EQ(editor->speedButton->getMode(), row.buttonMode) << row.speedMode;
    }
}

TEST_F(EditorWindow, ChangesFromOtherThreadsReachTheViewsAtTheNextTick)
{
    std::thread audio([this] {
        editor->setParameter(14, 0.9);
        editor->setParameter(2, 1.0);
        editor->setParameter(280, 0.3);
    });
    audio.join();
    EXPECT_FLOAT_EQ(valueOf(14), 0.5f);
    EXPECT_FLOAT_EQ(editor->statorLeft[9], 0.3f);  // reported values are stored at once
    editor->tick();
    EXPECT_FLOAT_EQ(valueOf(14), 0.9f);
    EXPECT_EQ(editor->currentBackground, editor->backgroundBD);
    // A later change on the UI thread is not undone by an older one from elsewhere.
    std::thread([this] { editor->setParameter(14, 0.1); }).join();
    editor->setParameter(14, 0.6);
    editor->tick();
    EXPECT_FLOAT_EQ(valueOf(14), 0.6f);
}

TEST_F(EditorWindow, AClosedEditorStoresNothingAndTouchesNoView)
{
    closeEditor();
    IPtr<ProbeEditor> closed(new ProbeEditor(controller), false);
    closed->setParameter(280, 0.3);
    closed->setParameter(14, 0.3);
    closed->tick();
    EXPECT_FLOAT_EQ(closed->statorLeft[9], 0.0f);
}

}  // namespace
}  // namespace Korventon
