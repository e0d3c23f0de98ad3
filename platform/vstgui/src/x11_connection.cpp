/*
 * Shares one X server connection between its users: acquire opens it on first use and counts them,
 * and the last release deletes it. The run loop drives it through onIdle, which hands waiting
 * events to the registered handlers, lets them paint and flushes the requests. It also looks up
 * keysyms, lists monitors and sends images in pieces.
 */
#include "x11_connection.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace VSTGUI {
namespace {

X11Connection* gConnection = nullptr;

}  // namespace

X11Connection* X11Connection::acquire()
{
    if (!gConnection) {
        if (!std::getenv("DISPLAY")) return nullptr;
        int screenNumber = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
        // xcb_connect does not return null on failure; it returns a connection in an error state
        // that still has to be disconnected.
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(connection);
            return nullptr;
        }
        gConnection = new X11Connection(connection, it.data);
    }
    ++gConnection->users_;
    return gConnection;
}

void X11Connection::release()
{
    if (--users_ > 0) return;
    // Cleared before the delete, so a later acquire opens a new connection.
    gConnection = nullptr;
    delete this;
}

X11Connection::X11Connection(xcb_connection_t* connection, xcb_screen_t* screen)
    : connection_(connection), screen_(screen)
{
    // The server's limit is counted in units of four bytes.
    maxRequestBytes_ = xcb_get_maximum_request_length(connection_) * 4;
    loadKeyboardMapping();
    RunLoop::addClient(this);
}

X11Connection::~X11Connection()
{
    RunLoop::removeClient(this);
    xcb_disconnect(connection_);
}

void X11Connection::loadKeyboardMapping()
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    minKeycode_ = setup->min_keycode;
    // Both ends count: keycodes 8 to 255 make 248.
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, minKeycode_, count), nullptr);
    if (!reply) return;
    keysymsPerKeycode_ = reply->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
    std::free(reply);
}

// The table holds keysymsPerKeycode_ entries per key. With 7 per key and minKeycode_ 8, code 38
// starts at 30 * 7 = 210 and its shifted symbol is at 211; an empty shifted entry falls back to
// the plain one. 0 means no symbol.
uint32_t X11Connection::keysym(xcb_keycode_t code, bool shifted) const
{
    if (code < minKeycode_ || keysymsPerKeycode_ == 0) return 0;
    const size_t base = static_cast<size_t>(code - minKeycode_) * keysymsPerKeycode_;
    const size_t level = (shifted && keysymsPerKeycode_ > 1) ? 1 : 0;
    if (base + level >= keysyms_.size()) return 0;
    const uint32_t sym = keysyms_[base + level];
    return sym ? sym : keysyms_[base];
}

void X11Connection::addHandler(IX11EventHandler* handler) { handlers_.push_back(handler); }

void X11Connection::removeHandler(IX11EventHandler* handler)
{
    handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
    // A removed handler must not stay the input owner, or dispatch would still call it.
    if (inputOwner_ == handler) inputOwner_ = nullptr;
}

std::vector<CRect> X11Connection::monitors() const
{
    std::vector<CRect> found;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    // An empty list makes monitorShowing fall back to the whole screen.
    if (!randr || !randr->present) return found;
    xcb_randr_query_version_reply_t* version = xcb_randr_query_version_reply(
        connection_, xcb_randr_query_version(connection_, 1, 5), nullptr);
    // Monitors came with version 1.5.
    const bool named = version && (version->major_version > 1 || version->minor_version >= 5);
    std::free(version);
    if (!named) return found;
    xcb_randr_get_monitors_reply_t* reply = xcb_randr_get_monitors_reply(
        connection_, xcb_randr_get_monitors(connection_, screen_->root, 1), nullptr);
    if (!reply) return found;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem;
         xcb_randr_monitor_info_next(&it))
        found.emplace_back(CPoint(it.data->x, it.data->y), CPoint(it.data->width, it.data->height));
    std::free(reply);
    return found;
}

namespace {

bool isInputEvent(const xcb_generic_event_t* event)
{
    // The top bit only marks events that came through SendEvent, so it is masked off.
    switch (event->response_type & 0x7F) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        return true;
    default:
        return false;
    }
}

xcb_window_t eventWindow(const xcb_generic_event_t* event)
{
    // An expose event keeps its window at a different offset from the input events, so it is read
    // through its own type.
    if ((event->response_type & 0x7F) == XCB_EXPOSE)
        return reinterpret_cast<const xcb_expose_event_t*>(event)->window;
    // The input events share the layout of the button event up to the event window.
    if (isInputEvent(event)) return reinterpret_cast<const xcb_button_press_event_t*>(event)->event;
    return XCB_WINDOW_NONE;
}

}  // namespace

void X11Connection::dispatch(const xcb_generic_event_t* event)
{
    // While an owner is set, it gets every input event, whatever window the event names; expose
    // events still go to their own window.
    if (inputOwner_ && isInputEvent(event)) {
        inputOwner_->handleEvent(event);
        return;
    }
    // Errors of our own requests arrive as events too; they belong to no window.
    const xcb_window_t window = eventWindow(event);
    for (IX11EventHandler* handler : std::vector<IX11EventHandler*>(handlers_)) {
        if (handler->getWindow() == window &&
            std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end())
            handler->handleEvent(event);
    }
}

void X11Connection::putImage(xcb_window_t window, xcb_gcontext_t gc, const unsigned char* data,
                             int stride, int left, int top, int width, int height)
{
    if (width <= 0 || height <= 0) return;
    const auto rowBytes = static_cast<uint32_t>(width) * 4;
    // As many rows per request as the server takes.
    const int rowsPerRequest = std::max(1, static_cast<int>((maxRequestBytes_ - 64) / rowBytes));
    std::vector<unsigned char> rows;
    for (int y = top; y < top + height; y += rowsPerRequest) {
        // With 262140 bytes per request and width 1000, 262076 / 4000 gives 65 rows, so 100 rows
        // go out as 65 and then 35.
        const int count = std::min(rowsPerRequest, top + height - y);
        // Rows are packed without gaps, because the request carries no stride.
        rows.resize(static_cast<size_t>(count) * rowBytes);
        for (int r = 0; r < count; ++r)
            std::memcpy(&rows[static_cast<size_t>(r) * rowBytes],
                        data + (y + r) * stride + left * 4, rowBytes);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc,
                      static_cast<uint16_t>(width), static_cast<uint16_t>(count),
                      static_cast<int16_t>(left), static_cast<int16_t>(y), 0, screen_->root_depth,
                      static_cast<uint32_t>(rows.size()), rows.data());
    }
}

void X11Connection::onIdle()
{
    // A window closed from one of its events may drop the last other use of the connection.
    ++users_;
    // Does not wait: it returns null once no event is queued. Each event is the caller's to free.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        dispatch(event);
        std::free(event);
    }
    // Painting comes after the events, so several exposures can share one paint. Handlers may be
    // removed while others paint, hence the copy and the check.
    for (IX11EventHandler* handler : std::vector<IX11EventHandler*>(handlers_)) {
        if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end())
            handler->paint();
    }
    xcb_flush(connection_);
    // May delete this object, so no member may be used after it.
    release();
}

}  // namespace VSTGUI
