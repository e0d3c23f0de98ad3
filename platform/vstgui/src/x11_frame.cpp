// The window of a frame embedded in a host's X11 window: a child window that the frame
// paints through a backing image and that turns the server's events into frame input.

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform_frames.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/iplatformframe.h"
#include "x11_connection.h"
#include "x11_keys.h"
#include "x11_popup.h"

namespace VSTGUI {
namespace {

// Two presses of one button closer than this in time and space make a double-click.
constexpr uint32_t kDoubleClickMs = 400;
// Measured on each axis by itself and inclusive: a press at (54, 54) still counts as near one at
// (50, 50).
constexpr int kDoubleClickPixels = 4;

// Takes the state field of an X event, which describes the moment just before the event. Mod1
// counts as Alt; lock bits such as Caps Lock match no test and drop out.
CButtonState modifiersOf(uint16_t state)
{
    int32_t buttons = 0;
    if (state & XCB_MOD_MASK_SHIFT) buttons |= kShift;
    if (state & XCB_MOD_MASK_CONTROL) buttons |= kControl;
    if (state & XCB_MOD_MASK_1) buttons |= kAlt;
    return buttons;
}

CButtonState heldButtonsOf(uint16_t state)
{
    int32_t buttons = 0;
    if (state & XCB_BUTTON_MASK_1) buttons |= kLButton;
    if (state & XCB_BUTTON_MASK_2) buttons |= kMButton;
    if (state & XCB_BUTTON_MASK_3) buttons |= kRButton;
    return buttons;
}

// Returns 0 for the wheel buttons 4 to 7 and for numbers above 9, and callers drop the event on 0.
// A wheel step sends a release as well as a press, so without this the frame would see a button
// come up that never went down.
int32_t buttonOf(xcb_button_t detail)
{
    switch (detail) {
    case 1:
        return kLButton;
    case 2:
        return kMButton;
    case 3:
        return kRButton;
    case 8:
        return kButton4;
    case 9:
        return kButton5;
    default:
        return 0;
    }
}

// Input goes straight from handleEvent to the frame, while drawing is deferred: invalidRect only
// collects an area, and paint later draws it into the backing image and copies it to the window.
// The object owns the window, its graphics context and the backing image, plus one use of the
// shared connection.
class X11PlatformFrame : public IPlatformFrame, public IX11EventHandler
{
public:
    X11PlatformFrame(CFrame* frame, X11Connection* connection, xcb_window_t window,
                     const CRect& size)
        : frame_(frame), connection_(connection), window_(window)
    {
        gc_ = xcb_generate_id(conn());
        xcb_create_gc(conn(), gc_, window_, 0, nullptr);
        createBacking(size);
        connection_->addHandler(this);
        xcb_map_window(conn(), window_);
        xcb_flush(conn());
    }

    ~X11PlatformFrame() override
    {
        // The popup goes first, because closing it still needs the connection. The connection's
        // release comes last, since the requests above it go through that connection.
        popup_.reset();
        connection_->removeHandler(this);
        xcb_free_gc(conn(), gc_);
        xcb_destroy_window(conn(), window_);
        xcb_flush(conn());
        cairo_surface_destroy(backing_);
        connection_->release();
    }

    X11PlatformFrame(const X11PlatformFrame&) = delete;
    X11PlatformFrame& operator=(const X11PlatformFrame&) = delete;

    xcb_window_t getWindow() const override { return window_; }

    void invalidRect(const CRect& rect) override
    {
        // Clipping comes before uniting, so an area wholly outside the window adds nothing. Areas
        // merge into their bounding box: two small corners far apart make one large repaint.
        CRect r(rect);
        r.bound(CRect(0, 0, width_, height_));
        if (r.isEmpty()) return;
        if (invalid_.isEmpty())
            invalid_ = r;
        else
            invalid_.unite(r);
    }

    bool getCurrentMousePosition(CPoint& where) const override
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(conn(), xcb_query_pointer(conn(), window_), nullptr);
        // No reply means the request failed, and where keeps its value. xcb allocates a reply with
        // malloc, so its fields are copied out first and it is then freed here.
        if (!reply) return false;
        const bool sameScreen = reply->same_screen != 0;
        where = CPoint(reply->win_x, reply->win_y);
        std::free(reply);
        return sameScreen;
    }

    bool getCurrentMouseButtons(CButtonState& buttons) const override
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(conn(), xcb_query_pointer(conn(), window_), nullptr);
        if (!reply) return false;
        buttons = heldButtonsOf(reply->mask) | modifiersOf(reply->mask)();
        std::free(reply);
        return true;
    }

    bool getGlobalPosition(CPoint& where) const override
    {
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            conn(),
            xcb_translate_coordinates(conn(), window_, connection_->getScreen()->root, 0, 0),
            nullptr);
        if (!reply) return false;
        where = CPoint(reply->dst_x, reply->dst_y);
        std::free(reply);
        return true;
    }

    bool setSize(const CRect& size) override
    {
        const uint32_t values[] = {static_cast<uint32_t>(size.getWidth()),
                                   static_cast<uint32_t>(size.getHeight())};
        xcb_configure_window(conn(), window_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        // The image has a fixed size, so a new one replaces it; createBacking marks the full area
        // invalid and the next paint fills it.
        cairo_surface_destroy(backing_);
        createBacking(size);
        return true;
    }

    bool popupMenu(COptionMenu* menu, const CRect& where,
                   std::function<void(int32_t chosen)> done) override;

    void handleEvent(const xcb_generic_event_t* event) override
    {
        // The top bit only marks an event sent by a client through SendEvent; with it removed,
        // 0x8C is treated as the Expose event, 12.
        switch (event->response_type & 0x7F) {
        case XCB_EXPOSE: {
            auto* e = reinterpret_cast<const xcb_expose_event_t*>(event);
            invalidRect(CRect(e->x, e->y, e->x + e->width, e->y + e->height));
            break;
        }
        case XCB_BUTTON_PRESS:
            onButtonPress(reinterpret_cast<const xcb_button_press_event_t*>(event));
            break;
        case XCB_BUTTON_RELEASE: {
            auto* e = reinterpret_cast<const xcb_button_release_event_t*>(event);
            // The state still shows the released button as held, so the button is taken from
            // detail and only the modifiers from the state.
            const int32_t button = buttonOf(e->detail);
            if (!button) break;
            CPoint where(e->event_x, e->event_y);
            frame_->platformOnMouseUp(where, button | modifiersOf(e->state)());
            break;
        }
        case XCB_MOTION_NOTIFY: {
            auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
            CPoint where(e->event_x, e->event_y);
            frame_->platformOnMouseMoved(where, heldButtonsOf(e->state) | modifiersOf(e->state)());
            break;
        }
        case XCB_LEAVE_NOTIFY: {
            auto* e = reinterpret_cast<const xcb_leave_notify_event_t*>(event);
            // The exit is not reported while a button is down, because the server keeps sending
            // motion to this window until the button is released.
            if (heldButtonsOf(e->state)()) break;  // a drag keeps its view
            CPoint where(e->event_x, e->event_y);
            frame_->platformOnMouseExited(where, modifiersOf(e->state));
            break;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            auto* e = reinterpret_cast<const xcb_key_press_event_t*>(event);
            VstKeyCode key = keyCodeOf(
                connection_->keysym(e->detail, (e->state & XCB_MOD_MASK_SHIFT) != 0), e->state);
            // A key with neither code means nothing to the toolkit: Shift pressed alone ends here
            // and reaches the frame only as a modifier of other events.
            if (!key.virt && !key.character) break;
            if ((event->response_type & 0x7F) == XCB_KEY_PRESS)
                frame_->platformOnKeyDown(key);
            else
                frame_->platformOnKeyUp(key);
            break;
        }
        default:
            break;
        }
    }

    void paint() override
    {
        if (invalid_.isEmpty()) return;
        CRect area(invalid_);
        // Cleared before drawing, so an area that a view invalidates while it draws is kept for
        // the next paint and not wiped out.
        invalid_ = CRect();
        // Widens the area to whole pixels, down on the left and top and up on the right and
        // bottom: 10.2 to 20.2 becomes 10 to 21, while a right edge of exactly 20 stays 20.
        area.left = static_cast<int>(area.left);
        area.top = static_cast<int>(area.top);
        area.right = static_cast<int>(area.right + 0.999);
        area.bottom = static_cast<int>(area.bottom + 0.999);
        cairo_t* cr = cairo_create(backing_);
        auto* context = new CDrawContext(cr, CRect(0, 0, width_, height_));
        context->setClipRect(area);
        frame_->platformDrawRect(context, area);
        context->forget();
        cairo_destroy(cr);
        // Cairo may hold drawing back, so it must be flushed before upload reads the pixels
        // directly.
        cairo_surface_flush(backing_);
        upload(area);
    }

private:
    xcb_connection_t* conn() const { return connection_->get(); }

    void createBacking(const CRect& size)
    {
        // The size is set first because invalidRect clips to it. RGB24 still takes 32 bits a
        // pixel, the layout that visualFits checks for.
        width_ = static_cast<int>(size.getWidth());
        height_ = static_cast<int>(size.getHeight());
        backing_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
        invalidRect(CRect(0, 0, width_, height_));
    }

    void upload(const CRect& area)
    {
        connection_->putImage(window_, gc_, cairo_image_surface_get_data(backing_),
                              cairo_image_surface_get_stride(backing_), static_cast<int>(area.left),
                              static_cast<int>(area.top), static_cast<int>(area.getWidth()),
                              static_cast<int>(area.getHeight()));
    }

    void onButtonPress(const xcb_button_press_event_t* e)
    {
        CPoint where(e->event_x, e->event_y);
        const CButtonState modifiers = modifiersOf(e->state);
        // Buttons 4 to 7 are the wheel: up, down, left, right.
        if (e->detail >= 4 && e->detail <= 7) {
            const bool vertical = e->detail <= 5;
            // Up and right are positive: button 5 gives -1 on the Y axis and button 7 gives 1 on
            // the X axis. A wheel step returns before the double-click record and leaves it
            // untouched.
            const float distance = (e->detail == 4 || e->detail == 7) ? 1.f : -1.f;
            frame_->platformOnMouseWheel(where, vertical ? kMouseWheelAxisY : kMouseWheelAxisX,
                                         distance, modifiers | heldButtonsOf(e->state)());
            return;
        }
        const int32_t button = buttonOf(e->detail);
        if (!button) return;
        int32_t buttons = button | modifiers();
        const bool nearLast = std::abs(e->event_x - lastPressX_) <= kDoubleClickPixels &&
                              std::abs(e->event_y - lastPressY_) <= kDoubleClickPixels;
        // For example, left presses at 1000 and 1300 ms, 3 pixels apart, make a double-click; a
        // third at 1500 counts as a first press, since lastButton_ is 0 by then. The times are
        // unsigned 32-bit values, so the difference stays right when the server's clock wraps past
        // zero.
        if (button == lastButton_ && nearLast && e->time - lastPressTime_ < kDoubleClickMs) {
            buttons |= kDoubleClick;
            lastButton_ = 0;  // a third press starts again
        } else {
            lastButton_ = button;
        }
        lastPressTime_ = e->time;
        lastPressX_ = e->event_x;
        lastPressY_ = e->event_y;
        // Called last, when the press is already recorded, so nothing here touches a member after
        // the frame has reacted.
        frame_->platformOnMouseDown(where, buttons);
    }

    CFrame* frame_;
    X11Connection* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_ = 0;
    cairo_surface_t* backing_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // Area waiting for the next paint, in window coordinates; empty when nothing is due.
    CRect invalid_;
    // One popup at a time; a closed one stays until the next opens or the window goes.
    std::unique_ptr<X11Popup> popup_;
    int32_t lastButton_ = 0;
    xcb_timestamp_t lastPressTime_ = 0;
    int lastPressX_ = 0;
    int lastPressY_ = 0;
};

// The frame's window is created with the root visual, so that one entry decides. A visual with red
// in the low byte is refused, because the image would show with red and blue swapped; a root
// visual that is not listed is refused too.
bool visualFits(const xcb_screen_t* screen)
{
    if (screen->root_depth != 24 && screen->root_depth != 32) return false;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id != screen->root_visual) continue;
            // The backing image is 32-bit xRGB; the window must take it unchanged.
            return visuals.data->red_mask == 0xFF0000 && visuals.data->green_mask == 0xFF00 &&
                   visuals.data->blue_mask == 0xFF;
        }
    }
    return false;
}

}  // namespace

bool X11PlatformFrame::popupMenu(COptionMenu* menu, const CRect& where,
                                 std::function<void(int32_t chosen)> done)
{
    // False here and below means that done is never called, so the caller must not wait for an
    // answer.
    if (popup_ && popup_->isOpen()) return false;
    CPoint origin;
    if (!getGlobalPosition(origin)) return false;
    // The argument is relative to the frame but the popup is placed on the root window: with the
    // frame at (300, 200), a control at (10, 20) gets its anchor at (310, 220).
    CRect anchor(where);
    anchor.offset(origin.x, origin.y);
    const CRect window(origin, CPoint(width_, height_));
    popup_ = X11Popup::open(connection_, menu, anchor, window, std::move(done));
    return popup_ != nullptr;
}

IPlatformFrame* createX11PlatformFrame(CFrame* frame, const CRect& size, void* systemWindow)
{
    X11Connection* connection = X11Connection::acquire();
    if (!connection) return nullptr;
    xcb_screen_t* screen = connection->getScreen();
    xcb_connection_t* conn = connection->get();
    // Each early return gives back the use taken by acquire; on success the frame takes it over
    // and releases it in its destructor.
    if (!visualFits(screen) || !systemWindow) {
        connection->release();
        return nullptr;
    }
    const auto parent = static_cast<xcb_window_t>(reinterpret_cast<uintptr_t>(systemWindow));
    const xcb_window_t window = xcb_generate_id(conn);
    // Border pixel and colormap are named because their defaults come from the parent, and
    // creation would fail under a host window of another depth. The values must follow the order
    // of the mask bits: border, events, colormap.
    const uint32_t mask = XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP;
    const uint32_t values[] = {0,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                   XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                   XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW |
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                               screen->default_colormap};
    xcb_void_cookie_t cookie = xcb_create_window_checked(
        conn, screen->root_depth, window, parent, 0, 0, static_cast<uint16_t>(size.getWidth()),
        static_cast<uint16_t>(size.getHeight()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, mask, values);
    // A bad parent id fails here, as a reply to this request only.
    if (xcb_generic_error_t* error = xcb_request_check(conn, cookie)) {
        std::free(error);
        connection->release();
        return nullptr;
    }
    return new X11PlatformFrame(frame, connection, window, size);
}

}  // namespace VSTGUI
