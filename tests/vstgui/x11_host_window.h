/*
 * Plays the host's part in editor tests: it creates and maps a window on an X connection of its
 * own and lets a test ask what the server holds there. Both queries wait for the reply, so they
 * show the server's state and not what a toolkit assumes it has drawn. The window lasts as long as
 * the connection.
 */
#pragma once
// A host's top-level X11 window of the editor's size, black until a view paints into it.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kvt_test {

struct HostWindow {
    xcb_connection_t* conn = nullptr;
    xcb_window_t window = 0;

    explicit HostWindow(const std::string& display)
    {
        conn = xcb_connect(display.c_str(), nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
        window = xcb_generate_id(conn);
        const uint32_t black[] = {screen->black_pixel};
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 448, 601, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          black);
        xcb_map_window(conn, window);
        // Sends the window out before its id is given to code that uses another connection.
        xcb_flush(conn);
    }
    // The server destroys a client's windows when its connection closes, so the window needs no
    // call of its own.
    ~HostWindow() { xcb_disconnect(conn); }

    int children()
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr);
        // -1 keeps a failed query apart from a window without children, so waiting for 0 does not
        // end on an error.
        const int n = tree ? xcb_query_tree_children_length(tree) : -1;
        std::free(tree);
        return n;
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
        // Drops the unused top byte so the result compares with 0xRRGGBB. A failed read gives 0,
        // the same as black.
        return value & 0xFFFFFF;
    }
};

}  // namespace kvt_test
