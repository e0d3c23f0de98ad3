// The entry window on a private X server, served by the run loop: keys typed into it,
// Escape, and a click beside it, sent as a user's would be from another connection.
#include "textentry/text_entry.h"
#include "vstgui/runloop.h"
#include "x11_host_window.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Korventon;

namespace {

// The user's side: finds the entry and sends it input.
class User
{
public:
    explicit User(const std::string& display)
        : conn(xcb_connect(display.c_str(), nullptr)),
          screen(xcb_setup_roots_iterator(xcb_get_setup(conn)).data)
    {}
    ~User() { xcb_disconnect(conn); }

    // The first mapped override-redirect window on the root, waited for.
    xcb_window_t waitForEntry()
    {
        for (int attempt = 0; attempt < 2500; ++attempt) {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(conn, xcb_query_tree(conn, screen->root), nullptr);
            xcb_window_t found = XCB_WINDOW_NONE;
            if (tree) {
                const xcb_window_t* children = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
                    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
                        conn, xcb_get_window_attributes(conn, children[i]), nullptr);
                    if (a && a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE)
                        found = children[i];
                    std::free(a);
                }
                std::free(tree);
            }
            if (found) return found;
            usleep(2000);
        }
        return XCB_WINDOW_NONE;
    }

    void key(xcb_window_t window, xcb_keysym_t symbol)
    {
        const xcb_keycode_t code = Korventon::keyCodeOf(conn, symbol);
        ASSERT_NE(code, 0);
        Korventon::sendKeyEvent(conn, screen->root, window, code);
    }

    // Another window of the user's takes the keyboard focus.
    void focusElsewhere()
    {
        const xcb_window_t other = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, other, screen->root, 300, 300, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(conn, other);
        std::free(
            xcb_request_check(conn, xcb_set_input_focus_checked(conn, XCB_INPUT_FOCUS_POINTER_ROOT,
                                                                other, XCB_CURRENT_TIME)));
    }

    void click(xcb_window_t window, int16_t x, int16_t y)
    {
        Korventon::sendPointerEvent(conn, screen->root, window, XCB_BUTTON_PRESS, 1, x, y);
    }

    // A press held on a window of the user's keeps the pointer for that window until its
    // release, as the press on the field does for the editor's window.
    void pressAndHold()
    {
        const xcb_window_t pressed = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, pressed, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(conn, pressed);
        ASSERT_TRUE(grabPointer(pressed));
    }
    void release()
    {
        std::free(xcb_request_check(conn, xcb_ungrab_pointer_checked(conn, XCB_CURRENT_TIME)));
    }
    // Whether another client holds the pointer: the user's own grab is refused.
    bool pointerIsHeldElsewhere()
    {
        if (!grabPointer(screen->root)) return true;
        release();
        return false;
    }

    bool exists(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr);
        std::free(a);
        return a != nullptr;
    }

private:
    bool grabPointer(xcb_window_t window)
    {
        xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
            conn,
            xcb_grab_pointer(conn, 0, window, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE, XCB_CURSOR_NONE,
                             XCB_CURRENT_TIME),
            nullptr);
        const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return granted;
    }

    xcb_connection_t* conn;
    xcb_screen_t* screen;
};

class X11Entry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(server.display().empty()) << server.error();
        setenv("DISPLAY", server.display().c_str(), 1);
        request.left = 20;
        request.top = 30;
        request.width = 120;
        request.height = 18;
        request.text = "Preset 1";
    }

    // Opens the entry and serves it from the run loop, as the host's idle calls do, while
    // the user's script plays on another connection.
    TextEntryResult runWith(const std::vector<xcb_keysym_t>& keys, bool clickBeside = false,
                            bool focusElsewhere = false)
    {
        std::thread user([&] {
            User u(server.display());
            const xcb_window_t entry = u.waitForEntry();
            ASSERT_NE(entry, static_cast<xcb_window_t>(XCB_WINDOW_NONE));
            for (xcb_keysym_t k : keys) u.key(entry, k);
            if (clickBeside) u.click(entry, -5, 4);
            if (focusElsewhere) u.focusElsewhere();
        });
        int answers = 0;
        TextEntryResult result;
        std::unique_ptr<ITextEntry> entry =
            X11TextEntry().open(request, [&](const TextEntryResult& r) {
                ++answers;
                result = r;
            });
        EXPECT_NE(entry, nullptr);
        serveUntil([&] { return answers > 0; });
        user.join();
        // What the user's script sent after the answer, e.g. the focus moved by its click,
        // is served too: it must not answer again.
        for (int i = 0; i < 20; ++i) VSTGUI::RunLoop::process();
        EXPECT_EQ(answers, 1);
        return result;
    }

    // Passes of the run loop until the condition holds (bounded, for a server that lags).
    static bool serveUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 5000 && !done(); ++i) {
            VSTGUI::RunLoop::process();
            usleep(2000);
        }
        return done();
    }

    Korventon::XvfbServer server;
    TextEntryRequest request;
};

}  // namespace

TEST_F(X11Entry, TypedKeysReplaceTheTextAndReturnConfirms)
{
    const TextEntryResult r = runWith({XK_B, XK_a, XK_s, XK_s, XK_BackSpace, XK_Return});
    EXPECT_EQ(r.outcome, TextEntryOutcome::kConfirmed);
    EXPECT_EQ(r.text, "bas");  // no shift state was sent: lower case
}

TEST_F(X11Entry, EscapeCancels)
{
    const TextEntryResult r = runWith({XK_x, XK_Escape});
    EXPECT_EQ(r.outcome, TextEntryOutcome::kCancelled);
}

// The desktop the entry opens on: the pointer over the field, as after the click that opens
// it, and the keyboard focus either on a window (a window manager gave it to the host) or
// following the pointer (no window manager).
namespace {

struct Desk {
    const char* name;
    bool focusedWindow;
};

}  // namespace

TEST_F(X11Entry, OpensUnderThePointerWithOrWithoutAFocusedWindowAndTakesTyping)
{
    for (const Desk& desk :
         {Desk{"focus follows the pointer", false}, Desk{"a focused window", true}}) {
        SCOPED_TRACE(desk.name);
        xcb_connection_t* conn = xcb_connect(server.display().c_str(), nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        const xcb_window_t host = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, host, screen->root, 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(conn, host);
        xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT,
                            desk.focusedWindow ? host : xcb_window_t{XCB_INPUT_FOCUS_POINTER_ROOT},
                            XCB_CURRENT_TIME);
        xcb_warp_pointer(conn, XCB_WINDOW_NONE, screen->root, 0, 0, 0, 0,
                         static_cast<int16_t>(request.left + 10),
                         static_cast<int16_t>(request.top + 5));
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));  // all done

        const TextEntryResult r = runWith({XK_N, XK_e, XK_w, XK_Return});
        EXPECT_EQ(r.outcome, TextEntryOutcome::kConfirmed);
        EXPECT_EQ(r.text, "new");
        xcb_disconnect(conn);
    }
}

TEST_F(X11Entry, AnotherWindowTakingTheFocusConfirmsWhatWasTyped)
{
    const TextEntryResult r = runWith({XK_x, XK_y}, false, true);
    EXPECT_EQ(r.outcome, TextEntryOutcome::kConfirmed);
    EXPECT_EQ(r.text, "xy");
}

TEST_F(X11Entry, AClickBesideTheEntryConfirmsWhatItShowsOnce)
{
    // A window manager also gives the focus to the window clicked: a second reason to confirm.
    for (const bool focusMoves : {false, true}) {
        SCOPED_TRACE(focusMoves ? "the focus moves with the click" : "the click alone");
        const TextEntryResult r = runWith({}, true, focusMoves);
        EXPECT_EQ(r.outcome, TextEntryOutcome::kConfirmed);
        EXPECT_EQ(r.text, "Preset 1");
    }
}

TEST_F(X11Entry, TakesThePointerOnceThePressThatOpenedItIsReleased)
{
    User u(server.display());
    u.pressAndHold();
    std::unique_ptr<ITextEntry> entry = X11TextEntry().open(request, [](const TextEntryResult&) {});
    ASSERT_NE(entry, nullptr);
    for (int i = 0; i < 3; ++i) VSTGUI::RunLoop::process();
    u.release();
    // Without the pointer a click beside the entry would go to the window under it.
    EXPECT_TRUE(serveUntil([&] { return u.pointerIsHeldElsewhere(); }));
}

TEST_F(X11Entry, ClosedWhileOpenItLeavesNoWindowAndNeverAnswers)
{
    User u(server.display());
    bool answered = false;
    const int32_t clients = VSTGUI::RunLoop::getNumClients();
    std::unique_ptr<ITextEntry> entry =
        X11TextEntry().open(request, [&](const TextEntryResult&) { answered = true; });
    ASSERT_NE(entry, nullptr);
    const xcb_window_t window = u.waitForEntry();
    ASSERT_NE(window, static_cast<xcb_window_t>(XCB_WINDOW_NONE));
    u.key(window, XK_x);
    VSTGUI::RunLoop::process();
    entry.reset();
    EXPECT_EQ(VSTGUI::RunLoop::getNumClients(), clients);
    for (int i = 0; i < 100 && u.exists(window); ++i) usleep(2000);
    EXPECT_FALSE(u.exists(window));
    EXPECT_FALSE(u.pointerIsHeldElsewhere());
    u.key(window, XK_Return);
    VSTGUI::RunLoop::process();
    EXPECT_FALSE(answered);
}
