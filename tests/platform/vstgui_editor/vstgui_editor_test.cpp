// The SDK's editor view on a toolkit frame: attaching builds the frame and
// sizes the host's window, the idle timer redraws dirty views, keys and
// wheel reach the frame, edits reach the controller.
#include "probe_editor.h"
#include "test_support.h"
#include "vstgui/headless.h"
#include "vstgui/runloop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

using Korventon::ProbeView;
using Korventon::RecordingController;
using Korventon::TestEditor;

namespace {

// The host's side of a view: records the sizes asked for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class RecordingPlugFrame : public IPlugFrame
{
public:
    virtual ~RecordingPlugFrame() = default;
    tresult PLUGIN_API resizeView(IPlugView*, ViewRect* size) override
    {
        sizes.push_back(*size);
        return kResultOk;
    }
    tresult PLUGIN_API queryInterface(const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // The fixture holds this object by value, so the counts are constant and a release never
    // deletes it.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    std::vector<ViewRect> sizes;
};
#pragma GCC diagnostic pop

struct EditorViewFixture : ::testing::Test {
    Korventon::ManualClock clock;
    RecordingController controller;
    RecordingPlugFrame plugFrame;
    TestEditor* editor = new TestEditor(&controller);
    int window = 0;

    // This body runs before the members are destroyed, so the controller and the plug frame still
    // exist while the editor gives up its last reference.
    ~EditorViewFixture() override { editor->release(); }
    void attach()
    {
        // The plug frame has to be set first, because attaching asks it for the window size.
        editor->setFrame(&plugFrame);
        ASSERT_EQ(editor->attached(&window, kPlatformTypeX11EmbedWindowID), kResultOk);
    }
};

}  // namespace

TEST_F(EditorViewFixture, AttachingBuildsTheFrameAndSizesTheHostWindow)
{
    EXPECT_EQ(editor->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
    EXPECT_EQ(editor->isPlatformTypeSupported(kPlatformTypeNSView), kResultFalse);
    // An unsupported window type is turned down before open() is reached, so the open count stays
    // 0.
    EXPECT_EQ(editor->attached(&window, kPlatformTypeNSView), kResultFalse);
    EXPECT_EQ(editor->opens, 0);

    // Timers are compared with the count taken here, so only the change matters: attaching adds
    // one, and removing takes it away again.
    const int timers = VSTGUI::RunLoop::getNumTimers();
    attach();
    EXPECT_EQ(editor->opens, 1);
    ASSERT_EQ(plugFrame.sizes.size(), 1u);
    EXPECT_EQ(plugFrame.sizes[0].getWidth(), 448);
    EXPECT_EQ(plugFrame.sizes[0].getHeight(), 601);
    ViewRect size;
    ASSERT_EQ(editor->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), 448);
    EXPECT_EQ(VSTGUI::RunLoop::getNumTimers(), timers + 1);

    EXPECT_EQ(editor->removed(), kResultOk);
    EXPECT_EQ(editor->closes, 1);
    EXPECT_EQ(VSTGUI::RunLoop::getNumTimers(), timers);
}

TEST_F(EditorViewFixture, AnEditorThatCannotOpenIsNotAttached)
{
    // TestEditor::open now returns false before it builds a frame, so keys and wheel turns have no
    // target and must be reported as not handled.
    editor->refuseOpen = true;
    EXPECT_EQ(editor->attached(&window, kPlatformTypeX11EmbedWindowID), kResultFalse);
    EXPECT_EQ(editor->onKeyDown('a', 0, 0), kResultFalse);
    EXPECT_EQ(editor->onWheel(1.0f), kResultFalse);
}

TEST_F(EditorViewFixture, TheIdleTimerRedrawsDirtyViews)
{
    attach();
    auto* headless = VSTGUI::HeadlessPlatformFrame::of(editor->getFrameForTest());
    ASSERT_NE(headless, nullptr);
    // Drawing once before the count is taken keeps the first paint from passing for a redraw by
    // the timer.
    headless->render();
    const int before = editor->probe->draws;
    // The interval is 50 ms on the manual clock: after 49 ms nothing may be drawn, and one more
    // millisecond makes the timer due.
    editor->setIdleRate(50);
    editor->probe->setDirty(true);
    clock.advance(49);
    VSTGUI::RunLoop::process();
    EXPECT_EQ(editor->probe->draws, before);
    clock.advance(1);
    VSTGUI::RunLoop::process();
    EXPECT_GT(editor->probe->draws, before);
    editor->removed();
}

TEST_F(EditorViewFixture, KeysWheelAndEditsReachTheirTargets)
{
    attach();
    // The modifier bits are translated one by one: 1 and 4 arrive as shift and command, and 8
    // below as control.
    EXPECT_EQ(editor->onKeyDown('a', 0, 1 | 4), kResultTrue);
    // 0x20AC lies beyond ASCII, so the character arrives as 0 while virtual key 13 passes
    // unchanged.
    EXPECT_EQ(editor->onKeyDown(0x20AC, 13, 8), kResultTrue);
    ASSERT_EQ(editor->probe->keys.size(), 2u);
    EXPECT_EQ(editor->probe->keys[0].character, 'a');
    EXPECT_EQ(editor->probe->keys[0].modifier, VSTGUI::MODIFIER_SHIFT | VSTGUI::MODIFIER_COMMAND);
    EXPECT_EQ(editor->probe->keys[1].character, 0);  // only plain characters pass as such
    EXPECT_EQ(editor->probe->keys[1].virt, 13);
    EXPECT_EQ(editor->probe->keys[1].modifier, VSTGUI::MODIFIER_CONTROL);

    // onWheel carries no position, so the pointer is first moved over the probe, which covers 10
    // to 60 both ways.
    VSTGUI::HeadlessPlatformFrame::of(editor->getFrameForTest())->mouseMoved({20, 20});
    EXPECT_EQ(editor->onWheel(2.0f), kResultTrue);
    EXPECT_EQ(editor->probe->wheel, 2.0f);

    VSTGUI::CFrame* frame = editor->getFrameForTest();
    // An edit begun on the frame goes through the editor, which is the frame's listener, to the
    // controller.
    frame->beginEdit(7);
    frame->endEdit(7);
    EXPECT_EQ(controller.edits, (std::vector<std::string>{"begin 7", "end 7"}));
    controller.setKnobMode(kLinearMode);
    EXPECT_EQ(frame->getKnobMode(), kLinearMode);
    editor->removed();
}

TEST_F(EditorViewFixture, BothFacesShareOneReferenceCount)
{
    // remember() is the toolkit's way to take a reference; the count goes from 1 to 2 and back,
    // leaving the one that the fixture releases.
    editor->remember();
    EXPECT_EQ(editor->getRefCount(), 2);
    editor->forget();
    EXPECT_EQ(editor->getRefCount(), 1);
}
