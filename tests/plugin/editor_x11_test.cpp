// The plug-in's own editor as a Linux host shows it: opened through the effect into the
// host's X11 window on a private X server, painted by the host's idle calls, closed and
// opened again.
#include "recording_host.h"
#include "x11_host_window.h"
#include "xvfb_server.h"

#include "editor_art.h"
#include "vstgui/cbitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

TEST(PluginEditorX11, OpensIntoTheHostWindowPaintsOnIdleClosesAndOpensAgain)
{
    kvt_test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.error();
    setenv("DISPLAY", server.display().c_str(), 1);
    VSTGUI::setBitmapResources(editor_art, editor_artCount);
    kvt_test::HostWindow host(server.display());
    plugin_test::Plugin p;
    AEffect* effect = p.effect->getAeffect();
    ASSERT_TRUE(effect->flags & effFlagsHasEditor);

    ERect* rect = nullptr;
    ASSERT_EQ(effect->dispatcher(effect, effEditGetRect, 0, 0, &rect, 0.f), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 448);
    EXPECT_EQ(rect->bottom - rect->top, 601);

    void* parent = reinterpret_cast<void*>(static_cast<uintptr_t>(host.window));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(effect->dispatcher(effect, effEditOpen, 0, 0, parent, 0.f), 1);
        EXPECT_EQ(host.children(), 1);
        // The art's background replaces the host window's black.
        for (int i = 0; i < 1000 && host.pixel(20, 20) == 0; ++i) {
            effect->dispatcher(effect, effEditIdle, 0, 0, nullptr, 0.f);
            usleep(2000);
        }
        EXPECT_NE(host.pixel(20, 20), 0u);
        effect->dispatcher(effect, effEditClose, 0, 0, nullptr, 0.f);
        for (int i = 0; i < 100 && host.children() != 0; ++i) usleep(2000);
        EXPECT_EQ(host.children(), 0);
    }
    VSTGUI::setBitmapResources(nullptr, 0);
}
