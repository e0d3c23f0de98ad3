// The editor opens and closes any number of times and leaves one set of views.
#include "window_fixture.h"

namespace Korventon {
namespace {

// The fixture has already opened the window once, so the same editor object is closed and opened a
// second time; state left over from the first opening would show up as extra views, a second
// reference or an old weight.
TEST_F(EditorWindow, OpeningAgainLeavesOneSetOfViewsAndFreshStatorWeights)
{
    const int32_t views = editor->window()->getNbViews();
    editor->setParameter(275, 0.4);
    // Id 275 lands in slot 4, as id 274 does in slot 3; the check makes sure there is a weight to
    // lose.
    ASSERT_FLOAT_EQ(editor->statorLeft[4], 0.4f);
    controller->editorRemoved(editor);
    editor->close();
    EXPECT_EQ(editor->window(), nullptr);
    EXPECT_EQ(editor->ledUnderlay, nullptr);
    EXPECT_EQ(editor->backgroundNormal, nullptr);
    EXPECT_EQ(editor->hintLine, nullptr);
    EXPECT_EQ(editor->statorLeds[0], nullptr);
    editor->setParameter(275, 0.3);  // closed: nothing is stored
    editor->tick();

    ASSERT_TRUE(editor->open(nullptr, VSTGUI::kOffscreen));
    controller->editorAttached(editor);
    EXPECT_EQ(editor->window()->getNbViews(), views);
    EXPECT_EQ(editor->ledUnderlay->getNbReference(), 1);
    // Neither the 0.4 stored before closing nor the 0.3 sent while closed may survive.
    EXPECT_EQ(editor->statorLeft[4], 0.0f);
    EXPECT_EQ(editor->hintTimestamp, 0);
    EXPECT_EQ(control(270, 15)->getViewSize(), VSTGUI::CRect(271, 204, 279, 212));
    EXPECT_TRUE(input()->render());
}

TEST_F(EditorWindow, OpenTakesEverySettingFromTheController)
{
    // The settings are made while no editor is attached, so open has to read them from the
    // controller itself.
    closeEditor();
    controller->setParamNormalized(2, 1.0);   // B D
    controller->setParamNormalized(36, 1.0);  // Swi3
    controller->setParamNormalized(9, 0.5);   // lever in the middle
    controller->setParamNormalized(11, 0.0);  // Stop off
    controller->setParamNormalized(37, 1.0);  // Trigger
    openEditor();
    EXPECT_EQ(editor->currentBackground, editor->backgroundBD);
    EXPECT_TRUE(control(20, 0)->isVisible());
    EXPECT_FALSE(control(20, 1)->isVisible());
    EXPECT_TRUE(editor->stopButton->getDisplayActiveOverride());
    EXPECT_EQ(editor->speedButton->getMode(), 0);
    EXPECT_NE(editor->displayOf(5)->highlightState, -1);
}

}  // namespace
}  // namespace Korventon
