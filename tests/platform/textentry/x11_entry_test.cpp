// The entry window on a private X server: keys typed into it, Escape, and a
// click beside it, sent as a user's would be from another connection.
#include "textentry/text_entry.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <vector>

using namespace KvtPlatform;

namespace {

// The user's side: finds the entry and sends it input.
class User {
public:
    explicit User(const std::string& display)
        : conn(xcb_connect(display.c_str(), nullptr)),
          screen(xcb_setup_roots_iterator(xcb_get_setup(conn)).data),
          keysyms(xcb_key_symbols_alloc(conn))
    {
    }
    ~User()
    {
        xcb_key_symbols_free(keysyms);
        xcb_disconnect(conn);
    }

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
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(keysyms, symbol);
        ASSERT_NE(codes, nullptr);
        xcb_key_press_event_t e{};
        e.response_type = XCB_KEY_PRESS;
        e.detail = codes[0];
        e.event = window;
        e.root = screen->root;
        e.same_screen = 1;
        std::free(codes);
        send(window, &e);
    }

    // Another window of the user's takes the keyboard focus.
    void focusElsewhere()
    {
        const xcb_window_t other = xcb_generate_id(conn);
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, other, screen->root, 300, 300, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(conn, other);
        std::free(xcb_request_check(
            conn, xcb_set_input_focus_checked(conn, XCB_INPUT_FOCUS_POINTER_ROOT, other,
                                              XCB_CURRENT_TIME)));
    }

    void click(xcb_window_t window, int16_t x, int16_t y)
    {
        xcb_button_press_event_t e{};
        e.response_type = XCB_BUTTON_PRESS;
        e.detail = 1;
        e.event = window;
        e.root = screen->root;
        e.event_x = x;
        e.event_y = y;
        e.same_screen = 1;
        send(window, &e);
    }

private:
    template <typename Event>
    void send(xcb_window_t window, const Event* e)
    {
        // Checked: the server has taken the event before the next one goes.
        std::free(xcb_request_check(
            conn, xcb_send_event_checked(conn, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                         reinterpret_cast<const char*>(e))));
    }

    xcb_connection_t* conn;
    xcb_screen_t* screen;
    xcb_key_symbols_t* keysyms;
};

class X11Entry : public ::testing::Test {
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

    // Runs the entry while the user's script plays on another connection.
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
        const TextEntryResult result = X11TextEntry().run(request);
        user.join();
        return result;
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
    for (const Desk& desk : {Desk{"focus follows the pointer", false}, Desk{"a focused window", true}}) {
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
                         static_cast<int16_t>(request.left + 10), static_cast<int16_t>(request.top + 5));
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

TEST_F(X11Entry, AClickBesideTheEntryConfirmsWhatItShows)
{
    const TextEntryResult r = runWith({}, true);
    EXPECT_EQ(r.outcome, TextEntryOutcome::kConfirmed);
    EXPECT_EQ(r.text, "Preset 1");
}
