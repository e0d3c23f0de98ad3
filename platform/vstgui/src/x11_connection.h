#pragma once
// The process's one connection to the X server, shared by the open X11 windows and closed
// with the last of them. It reads the server's events in the run loop and hands each to the
// window it belongs to.

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "vstgui/geometry.h"
#include "vstgui/runloop.h"

namespace VSTGUI {

class IX11EventHandler
{
public:
    virtual ~IX11EventHandler() = default;
    virtual xcb_window_t getWindow() const = 0;
    virtual void handleEvent(const xcb_generic_event_t* event) = 0;
    virtual void paint() = 0;
};

class X11Connection : public IRunLoopClient
{
public:
    // The shared connection, opened when needed; nullptr without a display.
    static X11Connection* acquire();
    void release();

    xcb_connection_t* get() const { return connection_; }
    xcb_screen_t* getScreen() const { return screen_; }
    // The keysym of a key code (level 0 plain, 1 shifted); 0 when unknown.
    uint32_t keysym(xcb_keycode_t code, bool shifted) const;
    // The largest image request, in bytes.
    uint32_t maxRequestBytes() const { return maxRequestBytes_; }

    // Copies an area of a 32-bit xRGB image onto a window of the root visual.
    void putImage(xcb_window_t window, xcb_gcontext_t gc, const unsigned char* data, int stride,
                  int left, int top, int width, int height);
    // Hands an event to the window it belongs to; pointer and key events go to the input
    // owner instead while there is one.
    void dispatch(const xcb_generic_event_t* event);

    void addHandler(IX11EventHandler* handler);
    void removeHandler(IX11EventHandler* handler);
    // A popup takes every pointer and key event of our windows while it is open; nullptr
    // gives them back to their windows.
    void setInputOwner(IX11EventHandler* handler) { inputOwner_ = handler; }

    // The monitors of the screen in screen coordinates; empty when the server does not name
    // them.
    std::vector<CRect> monitors() const;

    void onIdle() override;

private:
    X11Connection(xcb_connection_t* connection, xcb_screen_t* screen);
    ~X11Connection() override;
    void loadKeyboardMapping();

    xcb_connection_t* connection_;
    xcb_screen_t* screen_;
    int32_t users_ = 0;
    uint32_t maxRequestBytes_ = 0;
    xcb_keycode_t minKeycode_ = 0;
    uint8_t keysymsPerKeycode_ = 0;
    std::vector<uint32_t> keysyms_;
    std::vector<IX11EventHandler*> handlers_;
    IX11EventHandler* inputOwner_ = nullptr;
};

}  // namespace VSTGUI
