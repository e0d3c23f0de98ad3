// The plug-in's own editor as a Linux host shows it: opened through the effect into the
// host's X11 window on a private X server, painted by the host's idle calls, closed and
// opened again, and used with the pointer while the host records what it is told.
#include "recording_host.h"
#include "x11_host_window.h"
#include "xvfb_server.h"

#include "editor_art.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cvstguitimer.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

TEST(PluginEditorX11, OpensIntoTheHostWindowPaintsOnIdleClosesAndOpensAgain)
{
    Korventon::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.error();
    setenv("DISPLAY", server.display().c_str(), 1);
    VSTGUI::setBitmapResources(editor_art, editor_artCount);
    Korventon::HostWindow host(server.display());
    Korventon::Plugin p;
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

namespace {

// The editor open in the host's window of a 1024 x 768 screen.
class OpenEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(server.display().empty()) << server.error();
        setenv("DISPLAY", server.display().c_str(), 1);
        VSTGUI::setBitmapResources(editor_art, editor_artCount);
        host = std::make_unique<Korventon::HostWindow>(server.display());
        effect = plugin.effect->getAeffect();
        void* parent = reinterpret_cast<void*>(static_cast<uintptr_t>(host->window));
        ASSERT_EQ(dispatch(effEditOpen, parent), 1);
        editorWindow = host->child();
        ASSERT_NE(editorWindow, static_cast<xcb_window_t>(XCB_WINDOW_NONE));
        // What the plug-in told the host while starting and opening is not the user's.
        plugin.host.events.clear();
    }
    void TearDown() override
    {
        dispatch(effEditClose);
        host.reset();
        VSTGUI::setBitmapResources(nullptr, 0);
    }
    VstIntPtr dispatch(VstInt32 opcode, void* ptr = nullptr)
    {
        return effect->dispatcher(effect, opcode, 0, 0, ptr, 0.f);
    }
    // The host's idle calls until the condition holds (bounded, for a server that lags).
    bool idleUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000 && !done(); ++i) {
            dispatch(effEditIdle);
            usleep(2000);
        }
        return done();
    }
    std::string programName()
    {
        char name[kVstMaxProgNameLen + 1] = {};
        effect->dispatcher(effect, effGetProgramName, 0, 0, name, 0.f);
        return name;
    }
    size_t count(VstInt32 opcode, VstInt32 index) const
    {
        size_t n = 0;
        for (const Korventon::HostEvent& e : plugin.host.events)
            n += e.opcode == opcode && e.index == index;
        return n;
    }

    Korventon::XvfbServer server{"1024x768x24"};
    std::unique_ptr<Korventon::HostWindow> host;
    Korventon::Plugin plugin;
    AEffect* effect = nullptr;
    xcb_window_t editorWindow = XCB_WINDOW_NONE;
};

TEST_F(OpenEditor, ClosingDuringAKnobDragEndsTheHostsEdit)
{
    // Drive: pressed and dragged up, and the window closes before the release.
    host->pointer(XCB_BUTTON_PRESS, editorWindow, 150, 322);
    host->pointer(XCB_MOTION_NOTIFY, editorWindow, 150, 300, XCB_BUTTON_MASK_1);
    ASSERT_TRUE(idleUntil([&] { return count(audioMasterAutomate, 14) > 0; }));
    EXPECT_EQ(count(audioMasterBeginEdit, 14), 1u);
    EXPECT_EQ(count(audioMasterEndEdit, 14), 0u);
    dispatch(effEditClose);
    EXPECT_EQ(count(audioMasterBeginEdit, 14), 1u);
    EXPECT_EQ(count(audioMasterEndEdit, 14), 1u);
}

TEST_F(OpenEditor, ThePresetMenuLeavesTheHostsIdleCallsRunningAndIsWholeOnScreen)
{
    // A hang guard: a popup that holds the idle call is dismissed after a while, so the test
    // fails instead of waiting for a user.
    std::atomic<bool> seenBetweenIdleCalls{false};
    std::thread guard([&] {
        xcb_window_t popup = XCB_WINDOW_NONE;
        for (int i = 0; i < 2500 && !(popup = host->popup()); ++i) usleep(2000);
        for (int i = 0; i < 5000 && !seenBetweenIdleCalls; ++i) usleep(2000);
        if (popup && !seenBetweenIdleCalls) host->pointer(XCB_BUTTON_PRESS, popup, -5, -5);
    });
    host->pointer(XCB_BUTTON_PRESS, editorWindow, 268, 590);
    xcb_window_t popup = XCB_WINDOW_NONE;
    const bool seen = idleUntil([&] { return (popup = host->popup()) != XCB_WINDOW_NONE; });
    seenBetweenIdleCalls = seen;
    guard.join();
    ASSERT_TRUE(seen) << "the idle call did not return while the menu was open";

    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(host->conn, xcb_get_geometry(host->conn, popup), nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->height, 12 * 18) << "twelve rows of presets";
    EXPECT_GE(g->x, 0);
    EXPECT_GE(g->y, 0);
    EXPECT_LE(g->x + g->width, 1024);
    EXPECT_LE(g->y + g->height, 768);
    std::free(g);
    host->pointer(XCB_BUTTON_PRESS, popup, -5, -5);
    EXPECT_TRUE(idleUntil([&] { return host->popup() == XCB_WINDOW_NONE; }));
}

// Counts the fires of a timer of the editor's run loop.
struct FiredCount : VSTGUI::CBaseObject {
    int fired = 0;
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr) override
    {
        ++fired;
        return VSTGUI::kMessageNotified;
    }
};

constexpr int kNameFieldX = 203, kNameFieldY = 590;

TEST_F(OpenEditor, WhileTheNameEntryTakesTypingTheHostsIdleCallsAndTimersGoOnAndTheNameLands)
{
    FiredCount timer;
    auto* ticks = new VSTGUI::CVSTGUITimer(&timer, 10, true);
    // A hang guard: an entry that holds the idle call is cancelled after a while, so the test
    // fails instead of waiting for a user.
    std::atomic<bool> servedWhileOpen{false};
    std::thread guard([&] {
        xcb_window_t entry = XCB_WINDOW_NONE;
        for (int i = 0; i < 2500 && !(entry = host->popup()); ++i) usleep(2000);
        for (int i = 0; i < 5000 && !servedWhileOpen; ++i) usleep(2000);
        if (entry && !servedWhileOpen) host->key(entry, XK_Escape);
    });
    host->pointer(XCB_BUTTON_PRESS, editorWindow, kNameFieldX, kNameFieldY);
    host->pointer(XCB_BUTTON_RELEASE, editorWindow, kNameFieldX, kNameFieldY);
    xcb_window_t entry = XCB_WINDOW_NONE;
    bool served = idleUntil([&] { return (entry = host->popup()) != XCB_WINDOW_NONE; });
    for (const xcb_keysym_t key : {XK_o, XK_r, XK_g, XK_a, XK_n}) {
        if (!served) break;
        host->key(entry, key, key == XK_o ? XCB_MOD_MASK_SHIFT : 0);
        const int before = timer.fired;
        served = idleUntil([&] { return timer.fired >= before + 2; });
    }
    servedWhileOpen = served;
    guard.join();
    ticks->forget();
    ASSERT_TRUE(served) << "the idle calls or the timers stopped while the entry was open";

    host->key(entry, XK_Return);
    EXPECT_TRUE(idleUntil([&] { return host->popup() == XCB_WINDOW_NONE; }));
    EXPECT_EQ(programName(), "Organ");
}

// The user's own pointer and keyboard, moved at the server as real devices are: presses
// and releases go through the server's grabs, unlike events sent to one window.
class RealInput
{
public:
    explicit RealInput(const std::string& display)
        : conn(xcb_connect(display.c_str(), nullptr)),
          root(xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root)
    {}
    ~RealInput() { xcb_disconnect(conn); }
    RealInput(const RealInput&) = delete;
    RealInput& operator=(const RealInput&) = delete;

    void moveTo(int x, int y) { fake(XCB_MOTION_NOTIFY, 0, x, y); }
    void press() { fake(XCB_BUTTON_PRESS, 1); }
    void release() { fake(XCB_BUTTON_RELEASE, 1); }
    void type(xcb_keysym_t symbol)
    {
        const xcb_keycode_t code = Korventon::keyCodeOf(conn, symbol);
        fake(XCB_KEY_PRESS, code);
        fake(XCB_KEY_RELEASE, code);
    }

private:
    // Waits until the server has taken the input.
    void fake(uint8_t type, uint8_t detail, int x = 0, int y = 0)
    {
        std::free(xcb_request_check(
            conn, xcb_test_fake_input_checked(
                      conn, type, detail, XCB_CURRENT_TIME,
                      type == XCB_MOTION_NOTIFY ? root : xcb_window_t{XCB_WINDOW_NONE},
                      static_cast<int16_t>(x), static_cast<int16_t>(y), 0)));
    }

    xcb_connection_t* conn;
    xcb_window_t root;
};

// Where the user clicks beside the entry: on the editor, or on the desktop beside it.
struct Beside {
    const char* name;
    int x, y;
    bool focusedWindow;  // a window manager gave the host's window the focus
};

TEST_F(OpenEditor, AClickBesideTheNameEntryConfirmsWhatWasTypedWithTheRealPointer)
{
    for (const Beside& beside :
         {Beside{"on the editor", 20, 20, false}, Beside{"on the desktop", 700, 300, false},
          Beside{"on the desktop, the host focused", 700, 300, true}}) {
        SCOPED_TRACE(beside.name);
        if (beside.focusedWindow)
            std::free(xcb_request_check(
                host->conn, xcb_set_input_focus_checked(host->conn, XCB_INPUT_FOCUS_POINTER_ROOT,
                                                        host->window, XCB_CURRENT_TIME)));
        RealInput user(server.display());
        user.moveTo(kNameFieldX, kNameFieldY);
        user.press();
        for (int i = 0; i < 5; ++i) {
            dispatch(effEditIdle);
            usleep(2000);
        }
        user.release();
        xcb_window_t entry = XCB_WINDOW_NONE;
        ASSERT_TRUE(idleUntil([&] { return (entry = host->popup()) != XCB_WINDOW_NONE; }));
        for (int i = 0; i < 5; ++i) {
            dispatch(effEditIdle);
            usleep(2000);
        }
        for (const xcb_keysym_t key : {XK_a, XK_b, XK_c}) user.type(key);
        user.moveTo(beside.x, beside.y);
        user.press();
        user.release();
        EXPECT_TRUE(idleUntil([&] { return host->popup() == XCB_WINDOW_NONE; }))
            << "the click beside did not end the entry";
        EXPECT_EQ(programName(), "abc");
        if (host->popup() != XCB_WINDOW_NONE) host->key(entry, XK_Escape);
        idleUntil([&] { return host->popup() == XCB_WINDOW_NONE; });
    }
}

TEST_F(OpenEditor, ClosingTheEditorWhileTheNameEntryIsOpenCancelsItAndLeavesNoWindow)
{
    const std::string name = programName();
    host->pointer(XCB_BUTTON_PRESS, editorWindow, kNameFieldX, kNameFieldY);
    xcb_window_t entry = XCB_WINDOW_NONE;
    ASSERT_TRUE(idleUntil([&] { return (entry = host->popup()) != XCB_WINDOW_NONE; }));
    host->key(entry, XK_x);
    dispatch(effEditIdle);
    dispatch(effEditClose);
    // Without another idle call: the entry went with the editor.
    const auto exists = [&] {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
            host->conn, xcb_get_window_attributes(host->conn, entry), nullptr);
        std::free(a);
        return a != nullptr;
    };
    for (int i = 0; i < 100 && exists(); ++i) usleep(2000);
    EXPECT_FALSE(exists());
    host->key(entry, XK_Return);
    for (int i = 0; i < 5; ++i) dispatch(effEditIdle);
    EXPECT_EQ(programName(), name);
}

}  // namespace
