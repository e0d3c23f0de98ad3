// What the user does with the controls becomes edits of the controller.
#include "window_fixture.h"

#include "web_link.h"

#include <string>
#include <utility>
#include <vector>

namespace Korventon {
namespace {

using namespace VSTGUI;

std::vector<std::string> gOpened;
void recordAddress(const char* address) { gOpened.push_back(address); }

// The calls for one tag, in order, as "what value" strings.
std::vector<Call> callsOf(const RecordingController& c, ParamID tag)
{
    std::vector<Call> found;
    for (const Call& call : c.calls)
        if (call.tag == tag) found.push_back(call);
    return found;
}

TEST_F(EditorWindow, DraggingAKnobIsOneGestureOfEdits)
{
    HeadlessPlatformFrame* in = input();
    in->mouseDown(CPoint(150, 324), kLButton);
    in->mouseMoved(CPoint(150, 280), kLButton);
    in->mouseUp(CPoint(150, 280), kLButton);
    const std::vector<Call> drive = callsOf(*controller, 14);
    ASSERT_GE(drive.size(), 4u);
    EXPECT_EQ(drive.front().what, "begin");
    EXPECT_EQ(drive.back().what, "end");
    const double moved = valueOf(14);
    EXPECT_GT(moved, 0.5);
    EXPECT_EQ(controller->values("set", 14).back(), moved);
    EXPECT_EQ(controller->values("perform", 14).back(), moved);
}

// A click on a view: the edits it must cause.
struct Click {
    CPoint where;
    ParamID tag;
    std::vector<double> performed;
};

TEST_F(EditorWindow, ClicksBecomeEditsOfTheirParameters)
{
    const Click kClicks[] = {
        {CPoint(290, 166), 1, {1.0}},                        // Sync on
        {CPoint(175, 279), 0, {1.0}},                        // Bypass on
        {CPoint(309, 197), 8, {static_cast<double>(0.8f)}},  // the label V3
        {CPoint(309, 275), 8, {0.0}},                        // the label V1
    };
    for (const Click& click : kClicks) {
        SCOPED_TRACE(click.tag);
        controller->calls.clear();
        input()->mouseDown(click.where, kLButton);
        input()->mouseUp(click.where, kLButton);
        EXPECT_EQ(controller->values("perform", click.tag), click.performed);
        EXPECT_EQ(controller->values("begin", click.tag).size(), 1u);
        EXPECT_EQ(controller->values("end", click.tag).size(), 1u);
    }
    EXPECT_FLOAT_EQ(valueOf(303), 1.0f);  // the label of the mode last clicked
}

TEST_F(EditorWindow, TheHintsSwitchTurnsHintsOffForEveryEditor)
{
    input()->mouseDown(CPoint(429, 550), kLButton);
    input()->mouseUp(CPoint(429, 550), kLButton);
    EXPECT_FALSE(KVTTemplate3Editor::bHintsOn);
    IPtr<ProbeEditor> another(new ProbeEditor(controller), false);
    EXPECT_TRUE(KVTTemplate3Editor::bHintsOn);
    editor->tick();
    EXPECT_FLOAT_EQ(valueOf(314), 1.0f);
}

TEST_F(EditorWindow, ADoubleClickOnTheLinkOpensTheWebPage)
{
    gOpened.clear();
    Korventon::setWebOpener(recordAddress);
    input()->mouseDown(CPoint(230, 550), kLButton | kDoubleClick);
    input()->mouseDown(CPoint(100, 550), kLButton | kDoubleClick);  // outside the link
    Korventon::setWebOpener(nullptr);
    EXPECT_EQ(gOpened, std::vector<std::string>{KVTTemplate3Editor::kWebPageAddress});
}

// A Speed-button press under a Speed Mode: the Lever and Speed edits it sends.
struct Press {
    double speedMode;
    float pressed;
    std::vector<double> lever;
    std::vector<double> speed;
};

TEST_F(EditorWindow, TheSpeedButtonMovesTheLeverAsTheSpeedModeSays)
{
    const Press kPresses[] = {
        {0.5, 1.0f, {1.0, 0.0}, {1.0, 1.0, 0.0}},  // FastUp: a press is slow
        {0.0, 1.0f, {0.0, 1.0}, {1.0, 0.0, 1.0}},  // FastDwn: a press is fast
        {1.0, 0.0f, {1.0, 0.0}, {0.0, 1.0, 0.0}},  // Trigger: toggled off
    };
    for (const Press& press : kPresses) {
        SCOPED_TRACE(press.speedMode);
        controller->setParamNormalized(37, press.speedMode);
        controller->calls.clear();
        editor->speedButton->setValue(press.pressed);
        editor->valueChanged(editor->speedButton);
        EXPECT_EQ(controller->values("begin", 9).size(), 2u);
        EXPECT_EQ(controller->values("perform", 9), press.lever);
        EXPECT_EQ(controller->values("perform", 10), press.speed);
    }
}

// The begin and end edits of one tag, in order.
std::vector<std::string> gesturesOf(const RecordingController& c, ParamID tag)
{
    std::vector<std::string> found;
    for (const Call& call : callsOf(c, tag))
        if (call.what == "begin" || call.what == "end") found.push_back(call.what);
    return found;
}

TEST_F(EditorWindow, ASpeedButtonPressIsOneGestureOfTheSpeedParameter)
{
    // FastDwn and FastUp move the lever at the press and at the release, Trigger at the press.
    const std::pair<double, size_t> kModes[] = {{0.0, 4}, {0.5, 4}, {1.0, 2}};
    for (const auto& [speedMode, leverGestures] : kModes) {
        SCOPED_TRACE(speedMode);
        controller->setParamNormalized(37, speedMode);
        controller->calls.clear();
        const CPoint centre = editor->speedButton->getViewSize().getCenter();
        input()->mouseDown(centre, kLButton);
        input()->mouseUp(centre, kLButton);
        EXPECT_EQ(gesturesOf(*controller, 10), (std::vector<std::string>{"begin", "end"}));
        EXPECT_EQ(controller->values("begin", 9).size(), leverGestures);
        EXPECT_EQ(controller->values("end", 9).size(), leverGestures);
    }
}

TEST_F(EditorWindow, ASpeedButtonPressWhileLearningOnlySetsSpeed)
{
    controller->midiLearn.learning = true;
    editor->speedButton->setValue(1.0f);
    editor->valueChanged(editor->speedButton);
    controller->midiLearn.learning = false;
    EXPECT_EQ(controller->values("perform", 10), std::vector<double>{1.0});
    EXPECT_TRUE(controller->values("begin", 9).empty());
}

}  // namespace
}  // namespace Korventon
