/*
 * Lays an option menu out as a grid, draws it into an image and turns pointer and key events into
 * one answer. show builds the layout first, because its size decides the placement, the window and
 * the image. Events only change the hovered entry and the dirty flag or end the popup; paint then
 * redraws the whole image and uploads it. Each way out runs through close, which takes the window
 * down before it calls the callback.
 */
#include "x11_popup.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "popup_placement.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/coptionmenu.h"
#include "x11_keys.h"

namespace VSTGUI {
namespace {

constexpr int kItemHeight = 18;
constexpr int kTextInset = 18;  // room for the check mark
const CColor kMenuBack(240, 240, 240), kMenuText(20, 20, 20), kMenuHover(70, 120, 200),
    kMenuDisabled(150, 150, 150);

}  // namespace

// The entries in columns of a fixed number of rows, each column as wide as the widest title.
class PopupLayout
{
public:
    // The menu must have entries, or the division fails when it sets no column length;
    // X11Popup::open turns empty menus away. With 7 entries and 3 rows to a column, (7 + 2) / 3
    // gives 3 columns.
    PopupLayout(COptionMenu* menu, CCoord minWidth) : menu_(menu)
    {
        const int count = menu->getNbEntries();
        perColumn_ = menu->getNbItemsPerColumn() > 0 ? menu->getNbItemsPerColumn() : count;
        columns_ = (count + perColumn_ - 1) / perColumn_;
        // Text is measured through a drawing context, so a one-pixel image supplies one. The inner
        // block ends the context before its cairo_t is destroyed.
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* cr = cairo_create(probe);
        CCoord widest = 0;
        {
            CDrawContext context(cr, CRect(0, 0, 1, 1));
            context.setFont(gNormalFont);
            for (int i = 0; i < count; ++i)
                widest = std::max(widest, context.getStringWidth(menu->getEntry(i)->getTitle()));
        }
        cairo_destroy(cr);
        cairo_surface_destroy(probe);
        columnWidth_ = static_cast<int>(widest) + 2 * kTextInset;
        // A single column is at least as wide as the control it opens from.
        if (columns_ == 1) columnWidth_ = std::max(columnWidth_, static_cast<int>(minWidth));
    }

    int width() const { return std::max(1, columns_ * columnWidth_); }
    int height() const
    {
        return std::max(1, std::min(perColumn_, menu_->getNbEntries()) * kItemHeight);
    }

    // The entry under a point of the popup window, or -1.
    int entryAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
        // With 7 entries, 3 rows and columns 100 wide, the point (120, 20) is in column 1, row 1:
        // 1 * 3 + 1 = entry 4. The same row of column 2 gives 7, a blank cell past the last entry,
        // and so -1.
        const int index = (x / columnWidth_) * perColumn_ + y / kItemHeight;
        return index < menu_->getNbEntries() ? index : -1;
    }

    void draw(cairo_surface_t* surface, int hovered) const
    {
        cairo_t* cr = cairo_create(surface);
        {
            CDrawContext context(cr, CRect(0, 0, width(), height()));
            context.setFillColor(kMenuBack);
            context.drawRect(CRect(0, 0, width(), height()), kDrawFilled);
            context.setFont(gNormalFont);
            for (int i = 0; i < menu_->getNbEntries(); ++i) {
                const CMenuItem* item = menu_->getEntry(i);
                const CRect cell(
                    CPoint((i / perColumn_) * columnWidth_, (i % perColumn_) * kItemHeight),
                    CPoint(columnWidth_, kItemHeight));
                if (item->isSeparator()) {
                    context.setFrameColor(kMenuDisabled);
                    context.drawLine(CPoint(cell.left + 4, cell.top + kItemHeight / 2),
                                     CPoint(cell.right - 4, cell.top + kItemHeight / 2));
                    continue;
                }
                const bool hover = i == hovered && item->isEnabled();
                if (hover) {
                    context.setFillColor(kMenuHover);
                    context.drawRect(cell, kDrawFilled);
                }
                context.setFontColor(!item->isEnabled() ? kMenuDisabled
                                     : hover            ? kWhiteCColor
                                                        : kMenuText);
                if (item->isChecked())
                    context.drawString("\xE2\x9C\x93", CRect(cell).setWidth(kTextInset),
                                       kCenterText);
                CRect text(cell);
                text.left += kTextInset;
                context.drawString(item->getTitle(), text, kLeftText);
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

private:
    // Not counted here: X11Popup holds the reference that keeps the menu alive until it closes.
    COptionMenu* menu_;
    int perColumn_ = 1;
    int columns_ = 0;
    int columnWidth_ = 0;
};

std::unique_ptr<X11Popup> X11Popup::open(X11Connection* connection, COptionMenu* menu,
                                         const CRect& anchor, const CRect& window, Done done)
{
    if (!menu || menu->getNbEntries() == 0) return nullptr;
    std::unique_ptr<X11Popup> popup(new X11Popup(connection, menu, std::move(done)));
    popup->show(anchor, window);
    return popup;
}

X11Popup::X11Popup(X11Connection* connection, COptionMenu* menu, Done done)
    : connection_(connection), menu_(menu), done_(std::move(done))
{
    // Balanced by the forget at the end of close, which the destructor also reaches for a popup
    // still open.
    menu_->remember();
}

X11Popup::~X11Popup()
{
    // Does nothing when the popup has closed already; otherwise done gets -1. The image is freed
    // here and not in close.
    close(-1);
    if (surface_) cairo_surface_destroy(surface_);
}

void X11Popup::show(const CRect& anchor, const CRect& window)
{
    layout_.reset(new PopupLayout(menu_, anchor.getWidth()));
    xcb_connection_t* conn = connection_->get();
    xcb_screen_t* screen = connection_->getScreen();
    const CRect monitor =
        monitorShowing(window, connection_->monitors(),
                       CRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    const CPoint corner = placePopup(anchor, CPoint(layout_->width(), layout_->height()), monitor);
    window_ = xcb_generate_id(conn);
    // Override-redirect keeps the window manager from placing or decorating the window. The values
    // follow the order of the mask bits, this flag before the event mask.
    const uint32_t values[] = {1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                      XCB_EVENT_MASK_BUTTON_RELEASE |
                                      XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(conn, screen->root_depth, window_, screen->root,
                      static_cast<int16_t>(corner.x), static_cast<int16_t>(corner.y),
                      static_cast<uint16_t>(layout_->width()),
                      static_cast<uint16_t>(layout_->height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    gc_ = xcb_generate_id(conn);
    xcb_create_gc(conn, gc_, window_, 0, nullptr);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout_->width(), layout_->height());
    connection_->addHandler(this);
    connection_->setInputOwner(this);
    xcb_map_window(conn, window_);
    // Clicks anywhere else must close the popup, so it takes the pointer and the keyboard.
    xcb_grab_pointer(conn, 1, window_,
                     XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                         XCB_EVENT_MASK_POINTER_MOTION,
                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE, XCB_CURSOR_NONE,
                     XCB_CURRENT_TIME);
    // owner_events is 1 in both grabs, so events over the process's own windows can still name
    // those windows; that is why entryAt compares window ids.
    xcb_grab_keyboard(conn, 1, window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_flush(conn);
}

int X11Popup::entryAt(xcb_window_t window, int x, int y) const
{
    // Without the test, a press at (5, 5) in the frame's window would pass for the first entry.
    return window == window_ ? layout_->entryAt(x, y) : -1;
}

void X11Popup::hover(int entry)
{
    if (entry == hovered_) return;
    hovered_ = entry;
    // Only marks the change; drawing waits for paint, so several moves between two paints cost one
    // redraw.
    dirty_ = true;
}

void X11Popup::handleEvent(const xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7F) {
    case XCB_EXPOSE:
        dirty_ = true;
        break;
    case XCB_MOTION_NOTIFY: {
        auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
        hover(entryAt(e->event, e->event_x, e->event_y));
        break;
    }
    case XCB_BUTTON_PRESS: {
        auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
        // A press inside does nothing yet, since the choice is made on release; this lets the user
        // press, drag to an entry and let go.
        if (entryAt(e->event, e->event_x, e->event_y) < 0) close(-1);
        break;
    }
    case XCB_BUTTON_RELEASE: {
        auto* e = reinterpret_cast<const xcb_button_release_event_t*>(event);
        const int entry = entryAt(e->event, e->event_x, e->event_y);
        const CMenuItem* item = menu_->getEntry(entry);
        // Letting go over a separator or a disabled entry leaves the popup open. close may delete
        // this object, so nothing here may touch a member after it.
        if (item && item->isEnabled() && !item->isSeparator()) close(entry);
        break;
    }
    case XCB_KEY_PRESS: {
        auto* e = reinterpret_cast<const xcb_key_press_event_t*>(event);
        const VstKeyCode key = keyCodeOf(connection_->keysym(e->detail, false), e->state);
        if (key.virt == VKEY_ESCAPE)
            close(-1);
        else if (key.virt == VKEY_RETURN && hovered_ >= 0)
            close(hovered_);
        break;
    }
    default:
        break;
    }
}

void X11Popup::paint()
{
    if (!isOpen() || !dirty_) return;
    dirty_ = false;
    layout_->draw(surface_, hovered_);
    connection_->putImage(window_, gc_, cairo_image_surface_get_data(surface_),
                          cairo_image_surface_get_stride(surface_), 0, 0, layout_->width(),
                          layout_->height());
}

void X11Popup::close(int32_t chosen)
{
    if (!isOpen()) return;
    xcb_connection_t* conn = connection_->get();
    connection_->removeHandler(this);
    xcb_ungrab_pointer(conn, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(conn, XCB_CURRENT_TIME);
    xcb_free_gc(conn, gc_);
    xcb_destroy_window(conn, window_);
    xcb_flush(conn);
    // From here isOpen is false, so a second close returns at once, also the one from the
    // destructor when done deletes the popup.
    window_ = XCB_WINDOW_NONE;
    // The answer may delete this popup: only what is on the stack is used after it.
    COptionMenu* menu = menu_;
    menu_ = nullptr;
    // Moved to the stack because deleting the popup would otherwise destroy the function while it
    // runs.
    Done done = std::move(done_);
    if (done) done(chosen);
    // Given back only after the answer, so the menu stays alive while done runs.
    menu->forget();
}

}  // namespace VSTGUI
