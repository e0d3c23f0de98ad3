// The entry on X11: an override-redirect window over the field that takes the pointer and
// the keyboard while it is open, so a click anywhere else on any screen reaches it and
// confirms, as a window covering the screens would. It has a connection of its own, read on
// each pass of the toolkit's run loop, so the host's idle calls and the editor's timers go
// on while the user types.

#include <cairo.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdlib>

#include "textentry/entry_keys.h"
#include "textentry/entry_text.h"
#include "textentry/text_entry.h"
#include "vstgui/runloop.h"

namespace Korventon {
namespace {

void setSource(cairo_t* cr, const EntryColor& c, bool opaque = false)
{
    cairo_set_source_rgba(cr, c.red / 255., c.green / 255., c.blue / 255.,
                          opaque ? 1. : c.alpha / 255.);
}

// The text centred in the window, shown selected until the first key, else with the caret
// after it.
void paintEntry(cairo_surface_t* surface, const TextEntryRequest& request, const EntryText& text)
{
    const double width = cairo_image_surface_get_width(surface);
    const double height = cairo_image_surface_get_height(surface);
    cairo_t* cr = cairo_create(surface);
    setSource(cr, request.backColor, true);
    cairo_paint(cr);
    cairo_select_font_face(cr, request.fontFamily.empty() ? "sans" : request.fontFamily.c_str(),
                           request.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           request.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, request.fontSize > 0 ? request.fontSize : 11);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.text().c_str(), &extents);
    const double x = std::max(0., (width - extents.x_advance) / 2);
    const double top = (height - (font.ascent + font.descent)) / 2;
    if (text.isAllSelected()) {
        setSource(cr, request.selectionColor);
        cairo_rectangle(cr, x, top, extents.x_advance, font.ascent + font.descent);
        cairo_fill(cr);
        setSource(cr, request.selectedTextColor);
    } else {
        setSource(cr, request.textColor);
    }
    cairo_move_to(cr, x, top + font.ascent);
    cairo_show_text(cr, text.text().c_str());
    if (!text.isAllSelected()) {
        setSource(cr, request.caretColor);
        cairo_rectangle(cr, x + extents.x_advance, top, 1, font.ascent + font.descent);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

// Whether the entry loses the focus to another window. Our own grabs move the focus too. So
// does our own focus request where the focus follows the pointer (no window manager, or
// focus-follows-mouse): the entry, as the window under the pointer, first hears that it loses
// the focus it had through the pointer (detail Pointer), then gets it for real.
bool losesFocus(const xcb_focus_out_event_t& e)
{
    const bool normal = e.mode == XCB_NOTIFY_MODE_NORMAL || e.mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
    switch (e.detail) {
    case XCB_NOTIFY_DETAIL_ANCESTOR:
    case XCB_NOTIFY_DETAIL_VIRTUAL:
    case XCB_NOTIFY_DETAIL_NONLINEAR:
    case XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL:
        return normal;
    default:
        return false;
    }
}

xcb_screen_t* screenOf(xcb_connection_t* conn, int number)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
    for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i)
        if (i == number) return it.data;
    return nullptr;
}

// The open entry: its own connection, window and grabs, served by each pass of the run loop
// until the user's answer closes it.
class EntryWindow : public ITextEntry, public VSTGUI::IRunLoopClient
{
public:
    static std::unique_ptr<ITextEntry> open(const TextEntryRequest& request, TextEntryDone done)
    {
        int screenNumber = 0;
        xcb_connection_t* conn = xcb_connect(nullptr, &screenNumber);
        xcb_screen_t* screen =
            xcb_connection_has_error(conn) ? nullptr : screenOf(conn, screenNumber);
        if (!screen) {
            xcb_disconnect(conn);
            return nullptr;
        }
        return std::unique_ptr<ITextEntry>(new EntryWindow(conn, screen, request, std::move(done)));
    }

    ~EntryWindow() override { close(); }

    EntryWindow(const EntryWindow&) = delete;
    EntryWindow& operator=(const EntryWindow&) = delete;

    void onIdle() override
    {
        if (!conn_) return;
        takeInput();
        while (xcb_generic_event_t* event = xcb_poll_for_event(conn_)) {
            const EntryKeyAction action = handle(event);
            std::free(event);
            if (action == EntryKeyAction::kConfirm) {
                finish({TextEntryOutcome::kConfirmed, text_.text()});
                return;
            }
            if (action == EntryKeyAction::kCancel) {
                finish({TextEntryOutcome::kCancelled, {}});
                return;
            }
        }
        if (xcb_connection_has_error(conn_)) {
            finish({TextEntryOutcome::kCancelled, {}});  // the server went away
            return;
        }
        if (dirty_) repaint();
    }

private:
    EntryWindow(xcb_connection_t* conn, xcb_screen_t* screen, const TextEntryRequest& request,
                TextEntryDone done)
        : conn_(conn), screen_(screen), request_(request), done_(std::move(done)),
          width_(std::max(1, request.width)), height_(std::max(1, request.height)),
          text_(request.text, request.maxBytes), keysyms_(xcb_key_symbols_alloc(conn)),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_))
    {
        const EntryColor& back = request.backColor;
        const uint32_t values[] = {
            (uint32_t{back.red} << 16) | (uint32_t{back.green} << 8) | back.blue, 1,
            XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS |
                XCB_EVENT_MASK_FOCUS_CHANGE};
        window_ = xcb_generate_id(conn);
        xcb_create_window(conn, screen->root_depth, window_, screen->root,
                          static_cast<int16_t>(request.left), static_cast<int16_t>(request.top),
                          static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        gc_ = xcb_generate_id(conn);
        xcb_create_gc(conn, gc_, window_, 0, nullptr);
        xcb_map_window(conn, window_);
        xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        takeInput();
        VSTGUI::RunLoop::addClient(this);
    }

    // The pointer and the keyboard, as soon as the server hands them over. The press that
    // opened the entry usually still holds the pointer for the window it went to, until its
    // release: the grab is tried again on each pass until it is ours.
    void takeInput()
    {
        if (!holdsPointer_) {
            // Without owner events every click is reported relative to the entry, inside or not.
            holdsPointer_ = granted(xcb_grab_pointer_reply(
                conn_,
                xcb_grab_pointer(conn_, 0, window_, XCB_EVENT_MASK_BUTTON_PRESS,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE,
                                 XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                nullptr));
        }
        if (!holdsKeyboard_) {
            holdsKeyboard_ = granted(
                xcb_grab_keyboard_reply(conn_,
                                        xcb_grab_keyboard(conn_, 1, window_, XCB_CURRENT_TIME,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                        nullptr));
        }
    }

    template <typename Reply>
    static bool granted(Reply* reply)
    {
        const bool success = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return success;
    }

    // Frees everything the entry holds on the server and leaves the run loop; once only.
    void close()
    {
        if (!conn_) return;
        VSTGUI::RunLoop::removeClient(this);
        cairo_surface_destroy(surface_);
        xcb_key_symbols_free(keysyms_);
        xcb_ungrab_pointer(conn_, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(conn_, XCB_CURRENT_TIME);
        xcb_free_gc(conn_, gc_);
        xcb_destroy_window(conn_, window_);
        xcb_disconnect(conn_);  // flushes what is still queued
        conn_ = nullptr;
    }

    // The answer may destroy this entry: only what is on the stack is used after it.
    void finish(const TextEntryResult& result)
    {
        close();
        TextEntryDone done = std::move(done_);
        done_ = nullptr;
        if (done) done(result);
    }

    // What the event does to the entry: confirm, cancel, or nothing that ends it.
    EntryKeyAction handle(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7F) {
        case XCB_EXPOSE:
            dirty_ = true;
            return EntryKeyAction::kIgnore;
        case XCB_KEY_PRESS:
            return onKey(*reinterpret_cast<const xcb_key_press_event_t*>(event));
        case XCB_BUTTON_PRESS: {
            const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
            const bool inside = e->event == window_ && e->event_x >= 0 && e->event_y >= 0 &&
                                e->event_x < width_ && e->event_y < height_;
            return inside ? EntryKeyAction::kIgnore : EntryKeyAction::kConfirm;
        }
        case XCB_FOCUS_OUT:
            return losesFocus(*reinterpret_cast<const xcb_focus_out_event_t*>(event))
                       ? EntryKeyAction::kConfirm
                       : EntryKeyAction::kIgnore;
        default:
            return EntryKeyAction::kIgnore;
        }
    }

    EntryKeyAction onKey(const xcb_key_press_event_t& e)
    {
        const bool shifted = (e.state & XCB_MOD_MASK_SHIFT) != 0;
        xcb_keysym_t keysym = xcb_key_symbols_get_keysym(keysyms_, e.detail, shifted ? 1 : 0);
        if (keysym == XCB_NO_SYMBOL && shifted)
            keysym = xcb_key_symbols_get_keysym(keysyms_, e.detail, 0);
        const EntryKey key = entryKeyOf(keysym, (e.state & XCB_MOD_MASK_CONTROL) != 0);
        if (key.action == EntryKeyAction::kInsert) {
            if (text_.insert(key.codePoint)) dirty_ = true;
            return EntryKeyAction::kIgnore;
        }
        if (key.action == EntryKeyAction::kErase) {
            text_.erase();
            dirty_ = true;
            return EntryKeyAction::kIgnore;
        }
        return key.action;
    }

    // Sends the painted image in bands that each fit one request.
    void repaint()
    {
        dirty_ = false;
        paintEntry(surface_, request_, text_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const uint32_t maxBytes = xcb_get_maximum_request_length(conn_) * 4 - 64;
        const int rowsPerBand =
            std::max(1, static_cast<int>(maxBytes / static_cast<uint32_t>(stride)));
        for (int top = 0; top < height_; top += rowsPerBand) {
            const int rows = std::min(rowsPerBand, height_ - top);
            xcb_put_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                          static_cast<uint16_t>(width_), static_cast<uint16_t>(rows), 0,
                          static_cast<int16_t>(top), 0, screen_->root_depth,
                          static_cast<uint32_t>(stride * rows),
                          data + static_cast<size_t>(top) * static_cast<size_t>(stride));
        }
        xcb_flush(conn_);
    }

    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    const TextEntryRequest request_;
    TextEntryDone done_;
    int width_;
    int height_;
    EntryText text_;
    xcb_key_symbols_t* keysyms_;
    cairo_surface_t* surface_;
    xcb_window_t window_ = 0;
    xcb_gcontext_t gc_ = 0;
    bool holdsPointer_ = false;
    bool holdsKeyboard_ = false;
    bool dirty_ = true;
};

}  // namespace

std::unique_ptr<ITextEntry> X11TextEntry::open(const TextEntryRequest& request, TextEntryDone done)
{
    return EntryWindow::open(request, std::move(done));
}

}  // namespace Korventon
