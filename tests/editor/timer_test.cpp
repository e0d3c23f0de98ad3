// Each tick animates what the processor reported and writes the hint line.
#include "window_fixture.h"

#include "displays/ckvt_hit_hint_label.h"
#include "displays/led_movie_bitmap.h"

#include <cmath>
#include <string>

namespace Korventon {
namespace {

using namespace VSTGUI;

const CColor kPrompt(155, 155, 0, 255);
const CColor kAttached(0, 155, 0, 255);
const CColor kDetached(180, 0, 0, 255);
const CColor kHint(255, 255, 255, 180);

const CPoint kOverDrive(150, 324);
const CPoint kNowhere(420, 300);

// Reads the hint line back as text, colour and guide mode, and asks the controller for its hints
// and names, so that expected strings come from there instead of being copied here.
class EditorTimer : public EditorWindow
{
protected:
    void SetUp() override
    {
        EditorWindow::SetUp();
        // No result of an earlier learn is waiting.
        controller->midiLearn.learnMessage = Korventon::kNoLearnMessage;
    }
    std::string line() const { return editor->hintLine->getText(); }
    CColor colour() const { return editor->hintLine->getNormalFontColor(); }
    CColor shownColour() const { return editor->hintLine->getFontColor(); }
    bool guide() const { return editor->hintLine->getGuideMode(); }
    void hover(const CPoint& where) { input()->mouseMoved(where); }
    std::string hintOf(int32 tag)
    {
        char text[129] = {};
        controller->getParameterHint(tag, text);
        return text;
    }
    std::string nameOf(int32 id)
    {
        char text[65] = {};
        controller->getParameterVerboseName(id, text);
        return text;
    }
};

// Reported stator weights of LED 3: what it shows after one tick.
struct Stator {
    float left;
    float right;
    // 0 leans fully left, 1 fully right and 0.5 is balance; 0.7 against 0.1 already reaches 0.
    float value;
    float alpha;
};

TEST_F(EditorTimer, TheStatorLedsShowBalanceAndBrightness)
{
    // The expected alphas fit the fourth root of 1.4 times the sum of both weights, capped at 1:
    // (0.2 + 0.2) * 1.4 = 0.56 gives about 0.865, while 0.8 * 1.4 = 1.12 is shown as 1.
    const Stator kStators[] = {
        {0.2f, 0.2f, 0.5f, static_cast<float>(std::pow(0.56, 0.25))},
        {0.0f, 0.25f, 1.0f, static_cast<float>(std::pow(0.35, 0.25))},
        {0.0f, 0.8f, 1.0f, 1.0f},
        {0.7f, 0.1f, 0.0f, 1.0f},
        {0.0f, 0.0f, 0.5f, 0.0f},
        {-0.2f, -0.2f, 0.5f, 0.0f},  // weights below zero leave the LED dark, not undefined
    };
    for (const Stator& row : kStators) {
        SCOPED_TRACE(testing::Message() << row.left << " " << row.right);
        controller->setParamNormalized(274, row.left);
        controller->setParamNormalized(290, row.right);
        editor->tick();
        EXPECT_NEAR(editor->statorLeds[3]->getValue(), row.value, 1e-6);
        EXPECT_NEAR(editor->statorLeds[3]->getAlphaValue(), row.alpha, 1e-6);
    }
    // The last row left this LED dark, so it gets a weight again; otherwise the check after bypass
    // would pass without bypass doing anything.
    editor->setParameter(274, 0.3);
    editor->setParameter(0, 1.0);  // bypass: dark at the first tick
    editor->tick();
    for (LEDMovieBitmap* led : editor->statorLeds) EXPECT_EQ(led->getAlphaValue(), 0.0f);
    EXPECT_EQ(editor->statorLeft[3], 0.0f);
}

TEST_F(EditorTimer, ThePhaseIndicatorFadesTowardsTheReportedPhase)
{
    editor->setParameter(267, 0.2);
    editor->tick();
    // One tick covers 93 percent of the way from the starting 1.0 to the reported 0.2: 1 - 0.8 *
    // 0.93 = 0.256.
    EXPECT_NEAR(editor->phaseAlpha, 1.0f + (0.2f - 1.0f) * 0.93f, 1e-6);
    EXPECT_NEAR(control(267)->getAlphaValue(), editor->phaseAlpha, 1e-7);
    editor->setParameter(0, 1.0);
    const float before = editor->phaseAlpha;
    editor->tick();
    // Under bypass the target is 0, so 7 percent of the old value remains: 0.256 becomes about
    // 0.018.
    EXPECT_NEAR(editor->phaseAlpha, before * 0.07f, 1e-6);
}

TEST_F(EditorTimer, HoverHintsThenABlankLineThenTheWebAddress)
{
    hover(kOverDrive);
    editor->tick();
    EXPECT_EQ(editor->hoverTag, 14);
    EXPECT_EQ(line(), hintOf(14));
    EXPECT_TRUE(guide());
    EXPECT_EQ(colour(), kHint);
    // Dragging off the knob keeps its hint; releasing over empty space blanks it.
    input()->mouseDown(kOverDrive, kLButton);
    input()->mouseMoved(kNowhere, kLButton);
    editor->tick();
    EXPECT_EQ(line(), hintOf(14));
    input()->mouseUp(kNowhere, kLButton);
    editor->tick();
    // 340 is the tag found at kNowhere; the line is blanked there first and the address waits.
    EXPECT_EQ(editor->hoverTag, 340);
    EXPECT_EQ(line(), "");
    // The clock stands still unless moved, so this is what ends the blank period: 3001 ms is just
    // past three seconds.
    gNow += 3001;
    editor->tick();
    EXPECT_EQ(line(), KVTTemplate3Editor::kWebAddressText);
    EXPECT_FALSE(guide());
    EXPECT_EQ(editor->hintTimestamp, 0);
    // Over the hint line itself the address shows at once.
    hover(CPoint(200, 550));
    editor->tick();
    EXPECT_EQ(line(), KVTTemplate3Editor::kWebAddressText);
    // With hints off the address returns at the next tick.
    hover(kOverDrive);
    editor->tick();
    // The tick before has replaced the address with the knob's hint, so the last check sees it
    // come back. The flag is static, and the fixture's TearDown turns it on again.
    KVTTemplate3Editor::bHintsOn = false;
    editor->tick();
    EXPECT_EQ(line(), KVTTemplate3Editor::kWebAddressText);
}

TEST_F(EditorTimer, MidiLearnPromptsNameTheParameterAndItsController)
{
    Korventon::MidiLearnState& learn = controller->midiLearn;
    hover(kNowhere);
    learn.learning = true;
    // -1 stands for no parameter chosen yet; this prompt leaves the timestamp at 0, while the one
    // naming a parameter stamps the current time.
    learn.learnParam = -1;
    editor->tick();
    EXPECT_EQ(line(), "MIDI Learn - please move a plug-in control to attach");
    EXPECT_EQ(colour(), kPrompt);
    EXPECT_TRUE(guide());
    EXPECT_EQ(editor->hintTimestamp, 0);
    learn.learnParam = 12;
    editor->tick();
    EXPECT_EQ(line(), "MIDI Learn for: " + nameOf(12) + " - now please move a MIDI controller...");
    EXPECT_EQ(editor->hintTimestamp, static_cast<int32>(gNow));
    learn.learning = false;

    // Moving a controller attaches it; the next learn of the parameter names its CC.
    controller->beginLearn();
    // Between beginLearn and endLearn the parameter moves first and the CC arrives second, which
    // pairs CC 7 with parameter 12.
    controller->setParamNormalized(12, 0.4);
    controller->receivedCC(7, 0.5);
    controller->endLearn();
    ASSERT_EQ(controller->getMidiCC(12), 7);
    learn.learning = true;
    learn.learnParam = 12;
    editor->tick();
    EXPECT_EQ(line(),
              "MIDI Learn for: " + nameOf(12) + "(CC#7) - now please move a MIDI controller...");
    learn.learning = false;

    learn.forgetting = true;
    editor->tick();
    EXPECT_EQ(line(), "MIDI Forget - please move a plug-in control or a MIDI controller to detach");
    learn.forgetting = false;
}

// A learn or forget result: what the line shows.
struct Result {
    // 0 reports an attach, 1 a detach; -1 means nothing is waiting.
    Steinberg::int32 message;
    Steinberg::int64 cc;
    std::string text;  // after the parameter's name; empty: dropped
    CColor colour;
};

TEST_F(EditorTimer, ResultsStayForThreeSecondsAfterTheLastPrompt)
{
    // -1 and 999 lie outside the MIDI controller numbers 0 to 127, so the last two rows are
    // discarded at the first tick.
    const Result kResults[] = {
        {0, 7, " to CC#7", kAttached},
        {1, 9, " from CC#9", kDetached},
        {0, -1, "", kHint},
        {1, 999, "", kHint},
    };
    Korventon::MidiLearnState& learn = controller->midiLearn;
    hover(kNowhere);
    for (const Result& row : kResults) {
        SCOPED_TRACE(row.text);
        // Plays the part of a prompt shown just now, since the three seconds count from this
        // timestamp.
        editor->hintTimestamp = static_cast<int32>(gNow);
        learn.learnMessage = row.message;
        learn.messageCC = row.cc;
        learn.messageParam = 14;
        editor->tick();
        if (row.text.empty()) {
            EXPECT_EQ(learn.learnMessage, -1);
            continue;
        }
        const std::string lead = row.message == 0
                                     ? "MIDI Learn - successfully attached parameter: "
                                     : "MIDI Forget - successfully detached parameter: ";
        EXPECT_EQ(line(), lead + nameOf(14) + row.text);
        EXPECT_EQ(colour(), row.colour);
        // The message stays waiting while the three seconds run, so showing it does not use it up.
        EXPECT_EQ(learn.learnMessage, row.message);
        gNow += 3001;
        // This tick drops the expired message; the address is looked for one tick later.
        editor->tick();
        EXPECT_EQ(learn.learnMessage, -1);
        // The address comes back in the hint colour, not the result's.
        editor->tick();
        EXPECT_EQ(line(), KVTTemplate3Editor::kWebAddressText);
        EXPECT_EQ(shownColour(), kHint);
    }
}

}  // namespace
}  // namespace Korventon
