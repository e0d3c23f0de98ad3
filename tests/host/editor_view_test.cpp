// The whole path from the host's editor opcodes through the editor wrapper to
// the SDK's editor view on a toolkit frame.
#include "kvt_editor_wrapper.h"
#include "probe_editor.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using Korventon::RecordingController;

TEST(EditorHosting, TheHostOpensSizesAndClosesTheEditorThroughTheWrapper)
{
    Korventon::ManualClock clock;
    RecordingController controller;
    Korventon::KVTEditorWrapper wrapper(nullptr, &controller);
    EXPECT_TRUE(Korventon::KVTEditorWrapper::hasEditor(&controller));
    ERect* rect = nullptr;
    ASSERT_TRUE(wrapper.getRect(&rect));
    EXPECT_EQ(rect->right, 448);
    EXPECT_EQ(rect->bottom, 601);
    int window = 0;
    ASSERT_TRUE(wrapper.open(&window));
    VstKeyCode space{0, VKEY_SPACE, 0};
    EXPECT_TRUE(wrapper.onKeyDown(space));
    wrapper.close();
    ASSERT_TRUE(wrapper.open(&window));
    wrapper.close();
}
