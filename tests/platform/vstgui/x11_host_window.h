#pragma once
// A host's top-level X11 window of the editor's size, black until a view paints into it, and
// the user's pointer and keys over what the plug-in shows in it.

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Korventon {

// Sends a pointer event (press, release or motion; they share one layout) at x, y of target
// and waits until the server has taken it.
inline void sendPointerEvent(xcb_connection_t* conn, xcb_window_t root, xcb_window_t target,
                             uint8_t type, uint8_t button, int x, int y, uint16_t state = 0,
                             uint32_t time = 0)
{
    xcb_button_press_event_t e{};
    e.response_type = type;
    e.detail = button;
    e.time = time;
    e.root = root;
    e.event = target;
    e.event_x = static_cast<int16_t>(x);
    e.event_y = static_cast<int16_t>(y);
    e.state = state;
    e.same_screen = 1;
    std::free(
        xcb_request_check(conn, xcb_send_event_checked(conn, 0, target, XCB_EVENT_MASK_NO_EVENT,
                                                       reinterpret_cast<const char*>(&e))));
}

// Sends the press of a key at target and waits until the server has taken it. Key and
// pointer events share one layout, the key code in the button's place.
inline void sendKeyEvent(xcb_connection_t* conn, xcb_window_t root, xcb_window_t target,
                         xcb_keycode_t code, uint16_t state = 0)
{
    sendPointerEvent(conn, root, target, XCB_KEY_PRESS, code, 0, 0, state);
}

// The first key code that types the symbol; 0 when no key does.
inline xcb_keycode_t keyCodeOf(xcb_connection_t* conn, xcb_keysym_t symbol)
{
    xcb_key_symbols_t* keysyms = xcb_key_symbols_alloc(conn);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(keysyms, symbol);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    std::free(codes);
    xcb_key_symbols_free(keysyms);
    return code;
}

struct HostWindow {
    xcb_connection_t* conn = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_window_t window = 0;

    explicit HostWindow(const std::string& display)
    {
        conn = xcb_connect(display.c_str(), nullptr);
        screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        window = xcb_generate_id(conn);
        const uint32_t black[] = {screen->black_pixel};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 448, 601, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          black);
        xcb_map_window(conn, window);
        xcb_flush(conn);
    }
    ~HostWindow() { xcb_disconnect(conn); }

    int children()
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr);
        const int n = tree ? xcb_query_tree_children_length(tree) : -1;
        std::free(tree);
        return n;
    }
    // The editor's window in the host's, or none.
    xcb_window_t child()
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr);
        xcb_window_t found = XCB_WINDOW_NONE;
        if (tree && xcb_query_tree_children_length(tree) == 1)
            found = xcb_query_tree_children(tree)[0];
        std::free(tree);
        return found;
    }
    // A mapped top-level window beside the host's (a popup of the plug-in), or none.
    xcb_window_t popup()
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, screen->root), nullptr);
        xcb_window_t found = XCB_WINDOW_NONE;
        for (int i = 0; tree && i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const xcb_window_t w = xcb_query_tree_children(tree)[i];
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, w), nullptr);
            if (w != window && a && a->map_state == XCB_MAP_STATE_VIEWABLE) found = w;
            std::free(a);
        }
        std::free(tree);
        return found;
    }
    // The left button pressed or released, or the pointer moved, at x, y of target.
    void pointer(uint8_t type, xcb_window_t target, int x, int y, uint16_t state = 0)
    {
        sendPointerEvent(conn, screen->root, target, type, type == XCB_MOTION_NOTIFY ? 0 : 1, x, y,
                         state);
    }
    // The key of the symbol pressed at target (state: e.g. XCB_MOD_MASK_SHIFT).
    void key(xcb_window_t target, xcb_keysym_t symbol, uint16_t state = 0)
    {
        sendKeyEvent(conn, screen->root, target, keyCodeOf(conn, symbol), state);
    }
    uint32_t pixel(int x, int y)
    {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            conn,
            xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, 1, ~0u),
            nullptr);
        uint32_t value = 0;
        if (image) std::memcpy(&value, xcb_get_image_data(image), 4);
        std::free(image);
        return value & 0xFFFFFF;
    }
};

}  // namespace Korventon
