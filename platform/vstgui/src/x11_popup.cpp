// The popup of an option menu on X11: an override-redirect window below the control that
// holds the pointer and keyboard until an entry is released on, or the user clicks outside
// or presses Escape.

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vstgui/cdrawcontext.h"
#include "vstgui/coptionmenu.h"
#include "x11_connection.h"
#include "x11_keys.h"

namespace VSTGUI {
namespace {

constexpr int kItemHeight = 18;
constexpr int kTextInset = 18;  // room for the check mark
const CColor kMenuBack(240, 240, 240), kMenuText(20, 20, 20), kMenuHover(70, 120, 200),
    kMenuDisabled(150, 150, 150);

// Geometry and painting of the menu. Entries run down a column before the next one starts, and
// draw and entryAt both rely on that order, so their index arithmetic must change together.
class PopupLayout {
 public:
  // Needs at least one entry: with none, and no column length set by the menu, perColumn_ would be
  // 0 and the division below would fail. The caller returns early for an empty menu.
  PopupLayout(COptionMenu* menu, CCoord minWidth) : menu_(menu) {
    const int count = menu->getNbEntries();
    perColumn_ = menu->getNbItemsPerColumn() > 0 ? menu->getNbItemsPerColumn() : count;
    // Rounds up, so 7 entries at 3 per column give (7 + 2) / 3 = 3 columns.
    columns_ = (count + perColumn_ - 1) / perColumn_;
    // Text can only be measured through a cairo context, so a one-pixel image stands in before the
    // real surface has a size.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(probe);
    CCoord widest = 0;
    {
      // The inner scope ends the drawing context before the cairo context it draws through is
      // destroyed; draw does the same.
      CDrawContext context(cr, CRect(0, 0, 1, 1));
      context.setFont(gNormalFont);
      for (int i = 0; i < count; ++i)
        widest = std::max(widest, context.getStringWidth(menu->getEntry(i)->getTitle()));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(probe);
    // One inset on the left for the check mark and one on the right as margin. This also keeps the
    // width above zero for the division in entryAt.
    columnWidth_ = static_cast<int>(widest) + 2 * kTextInset;
    // A single column is at least as wide as the control it drops from; several columns keep their
    // text width.
    if (columns_ == 1) columnWidth_ = std::max(columnWidth_, static_cast<int>(minWidth));
  }

  // X refuses windows with a zero side, hence the lower bound of 1 here and in height.
  int width() const { return std::max(1, columns_ * columnWidth_); }
  // A column length above the entry count leaves no blank rows: 3 entries at 20 per column are 3 *
  // 18 = 54 pixels high.
  int height() const { return std::max(1, std::min(perColumn_, menu_->getNbEntries()) * kItemHeight); }

  // The entry under a point of the popup window, or -1.
  int entryAt(int x, int y) const {
    // Negative points must be rejected before dividing, because integer division truncates toward
    // zero and x = -5 would count as column 0.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return -1;
    // With columns 100 wide and 5 entries each, the point (130, 40) gives 1 * 5 + 2 = entry 7.
    const int index = (x / columnWidth_) * perColumn_ + y / kItemHeight;
    // The last column may be partly filled; its blank cells belong to no entry.
    return index < menu_->getNbEntries() ? index : -1;
  }

  void draw(cairo_surface_t* surface, int hovered) const {
    cairo_t* cr = cairo_create(surface);
    {
      CDrawContext context(cr, CRect(0, 0, width(), height()));
      context.setFillColor(kMenuBack);
      context.drawRect(CRect(0, 0, width(), height()), kDrawFilled);
      context.setFont(gNormalFont);
      for (int i = 0; i < menu_->getNbEntries(); ++i) {
        const CMenuItem* item = menu_->getEntry(i);
        const CRect cell(CPoint((i / perColumn_) * columnWidth_, (i % perColumn_) * kItemHeight),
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
        context.setFontColor(!item->isEnabled() ? kMenuDisabled : hover ? kWhiteCColor : kMenuText);
        if (item->isChecked())
          context.drawString("\xE2\x9C\x93", CRect(cell).setWidth(kTextInset), kCenterText);
        CRect text(cell);
        text.left += kTextInset;
        context.drawString(item->getTitle(), text, kLeftText);
      }
    }
    cairo_destroy(cr);
    // Completes pending drawing so that the caller can read the pixels straight from the image's
    // memory.
    cairo_surface_flush(surface);
  }

 private:
  COptionMenu* menu_;
  int perColumn_ = 1;
  int columns_ = 0;
  int columnWidth_ = 0;
};

}  // namespace

// Runs its own event loop and returns only when the menu closes, so the caller is blocked
// meanwhile. The result stays -1 unless an entry was chosen.
int32_t runX11PopupMenu(X11Connection* connection, xcb_window_t parent, COptionMenu* menu,
                        const CRect& where) {
  if (!menu || menu->getNbEntries() == 0) return -1;
  xcb_connection_t* conn = connection->get();
  xcb_screen_t* screen = connection->getScreen();
  // Window positions are relative to the root, so the control's lower left corner is translated
  // first. The reply is allocated by xcb and must be freed here.
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      conn,
      xcb_translate_coordinates(conn, parent, screen->root, static_cast<int16_t>(where.left),
                                static_cast<int16_t>(where.bottom)),
      nullptr);
  if (!origin) return -1;
  const PopupLayout layout(menu, where.getWidth());
  const xcb_window_t window = xcb_generate_id(conn);
  // xcb reads the values in ascending order of the mask bits: override-redirect first, then the
  // event mask.
  const uint32_t values[] = {1, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                    XCB_EVENT_MASK_BUTTON_RELEASE |
                                    XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_KEY_PRESS};
  xcb_create_window(conn, screen->root_depth, window, screen->root, origin->dst_x, origin->dst_y,
                    static_cast<uint16_t>(layout.width()), static_cast<uint16_t>(layout.height()),
                    0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  std::free(origin);
  const xcb_gcontext_t gc = xcb_generate_id(conn);
  xcb_create_gc(conn, gc, window, 0, nullptr);
  xcb_map_window(conn, window);
  // With owner events on, clicks on this client's other windows are reported against those
  // windows, which is why the handlers compare e->event. Clicks on foreign windows arrive relative
  // to the popup, with coordinates outside it.
  xcb_grab_pointer(conn, 1, window,
                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                       XCB_EVENT_MASK_POINTER_MOTION,
                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_WINDOW_NONE, XCB_CURSOR_NONE,
                   XCB_CURRENT_TIME);
  xcb_grab_keyboard(conn, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  // Requests are only buffered until now; the loop's wait does not send them, so the popup might
  // otherwise never appear.
  xcb_flush(conn);

  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width(), layout.height());
  int hovered = -1;
  int32_t chosen = -1;
  bool open = true;
  auto repaint = [&] {
    layout.draw(surface, hovered);
    connection->putImage(window, gc, cairo_image_surface_get_data(surface),
                         cairo_image_surface_get_stride(surface), 0, 0, layout.width(),
                         layout.height());
    xcb_flush(conn);
  };
  while (open) {
    xcb_generic_event_t* event = xcb_wait_for_event(conn);
    if (!event) break;  // the connection broke
    // The top bit marks events sent by another client; masking it lets them match the same cases.
    switch (event->response_type & 0x7F) {
      case XCB_EXPOSE:
        if (reinterpret_cast<xcb_expose_event_t*>(event)->window == window)
          repaint();
        else
          connection->dispatch(event);  // other windows keep their content
        break;
      case XCB_MOTION_NOTIFY: {
        auto* e = reinterpret_cast<xcb_motion_notify_event_t*>(event);
        const int entry = e->event == window ? layout.entryAt(e->event_x, e->event_y) : -1;
        // Movement inside one entry draws nothing; only a change of entry repaints the image.
        if (entry != hovered) {
          hovered = entry;
          repaint();
        }
        break;
      }
      case XCB_BUTTON_PRESS: {
        auto* e = reinterpret_cast<xcb_button_press_event_t*>(event);
        // A press on an entry only keeps the menu open; the choice is made on release.
        if (e->event != window || layout.entryAt(e->event_x, e->event_y) < 0) open = false;
        break;
      }
      case XCB_BUTTON_RELEASE: {
        auto* e = reinterpret_cast<xcb_button_release_event_t*>(event);
        const int entry = e->event == window ? layout.entryAt(e->event_x, e->event_y) : -1;
        const CMenuItem* item = menu->getEntry(entry);
        // Releasing on a disabled entry or a separator leaves the menu open.
        if (item && item->isEnabled() && !item->isSeparator()) {
          chosen = entry;
          open = false;
        }
        break;
      }
      case XCB_KEY_PRESS: {
        auto* e = reinterpret_cast<xcb_key_press_event_t*>(event);
        const VstKeyCode key = keyCodeOf(connection->keysym(e->detail, false), e->state);
        if (key.virt == VKEY_ESCAPE) open = false;
        if (key.virt == VKEY_RETURN && hovered >= 0) {
          chosen = hovered;
          open = false;
        }
        break;
      }
      default:
        break;
    }
    // Each event is allocated by xcb, so the cases above end in break rather than return to reach
    // this call.
    std::free(event);
  }
  cairo_surface_destroy(surface);
  xcb_ungrab_pointer(conn, XCB_CURRENT_TIME);
  xcb_ungrab_keyboard(conn, XCB_CURRENT_TIME);
  xcb_free_gc(conn, gc);
  xcb_destroy_window(conn, window);
  // Sends the ungrab requests at once; left in the buffer, they would keep pointer and keyboard
  // held.
  xcb_flush(conn);
  return chosen;
}

}  // namespace VSTGUI
