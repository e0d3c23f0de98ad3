// The editor as a Linux host shows it: the wrapper opens the view into the
// host's X11 window, the host's idle calls make it paint, and closing takes
// its window away again.
#include "kvt_editor_wrapper.h"
#include "public.sdk/source/vst/vstguieditor.h"
#include "x11_host_window.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// A private X server, a host window and a wrapper around a small editor go through open, paint,
// close and open again. The wrapper takes its view from EditorController::createView, and open
// hands over the host's window id cast to a pointer. The checks look at the host window's child
// count and at one pixel, and poll for them with a bounded number of tries.
const VSTGUI::CColor kPanel(40, 200, 90);

class X11Editor : public VSTGUIEditor
{
public:
    explicit X11Editor(EditController* owner) : VSTGUIEditor(owner, &size) {}
    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type) override
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 448, 601), this);
        frame->setBackgroundColor(kPanel);
        return frame->open(parent, type);
    }
    void PLUGIN_API close() override
    {
        if (frame) frame->close();
        frame = nullptr;
    }
    // Static, because the base constructor is given its address before any member of this class
    // would be initialised.
    static ViewRect size;
};
ViewRect X11Editor::size{0, 0, 448, 601};

struct EditorController : EditController {
    IPlugView* PLUGIN_API createView(FIDString) override { return new X11Editor(this); }
};

using Host = Korventon::HostWindow;

}  // namespace

TEST(X11Hosting, TheEditorOpensIntoTheHostWindowPaintsOnIdleAndCloses)
{
    Korventon::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.error();
    // Set before the editor opens, since X clients that name no display take it from this
    // variable.
    setenv("DISPLAY", server.display().c_str(), 1);
    Host host(server.display());
    EditorController controller;
    Korventon::KVTEditorWrapper editor(nullptr, &controller);

    ERect* rect = nullptr;
    ASSERT_TRUE(editor.getRect(&rect));
    void* parent = reinterpret_cast<void*>(static_cast<uintptr_t>(host.window));
    ASSERT_TRUE(editor.open(parent));
    EXPECT_EQ(host.children(), 1);
    // Packed as red, green, blue from the high byte down: 40, 200, 90 gives 0x28C85A.
    const uint32_t panel =
        (uint32_t{kPanel.red} << 16) | (uint32_t{kPanel.green} << 8) | kPanel.blue;
    for (int i = 0; i < 1000 && host.pixel(200, 300) != panel; ++i) {
        editor.idle();
        usleep(2000);
    }
    EXPECT_EQ(host.pixel(200, 300), panel);

    editor.close();
    // No idle calls here: the window has to go through close alone, within about 200 ms.
    for (int i = 0; i < 100 && host.children() != 0; ++i) usleep(2000);
    EXPECT_EQ(host.children(), 0);
    // Opened again, it comes back.
    ASSERT_TRUE(editor.open(parent));
    EXPECT_EQ(host.children(), 1);
    editor.close();
}
