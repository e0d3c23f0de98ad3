#pragma once
// The popup of an option menu on X11: an override-redirect window by the control that takes
// every pointer and key event of the process's windows until an entry is released on, the
// user clicks elsewhere or presses Escape. It is driven by the run loop like any window, so
// timers and the host's idle calls go on while it is open.

#include <functional>
#include <memory>

#include "x11_connection.h"

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {

class COptionMenu;
class PopupLayout;

class X11Popup : public IX11EventHandler
{
public:
    using Done = std::function<void(int32_t chosen)>;

    // Shows the menu's entries by anchor (screen coordinates), whole on the monitor that shows
    // most of window; nullptr when there is nothing to show. done gets the chosen entry, or -1,
    // once when the popup closes, and may delete the popup.
    static std::unique_ptr<X11Popup> open(X11Connection* connection, COptionMenu* menu,
                                          const CRect& anchor, const CRect& window, Done done);
    // A popup still open closes as dismissed.
    ~X11Popup() override;
    X11Popup(const X11Popup&) = delete;
    X11Popup& operator=(const X11Popup&) = delete;

    bool isOpen() const { return window_ != XCB_WINDOW_NONE; }

    xcb_window_t getWindow() const override { return window_; }
    void handleEvent(const xcb_generic_event_t* event) override;
    void paint() override;

private:
    X11Popup(X11Connection* connection, COptionMenu* menu, Done done);
    void show(const CRect& anchor, const CRect& window);
    void hover(int entry);
    // The entry under a point of an event: only the popup's own window has entries.
    int entryAt(xcb_window_t window, int x, int y) const;
    void close(int32_t chosen);

    X11Connection* connection_;
    COptionMenu* menu_;
    Done done_;
    std::unique_ptr<PopupLayout> layout_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_gcontext_t gc_ = 0;
    cairo_surface_t* surface_ = nullptr;
    int hovered_ = -1;
    bool dirty_ = true;
};

}  // namespace VSTGUI
