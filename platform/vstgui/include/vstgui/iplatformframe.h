#pragma once
// What a frame needs from the window it is shown in.

#include <functional>

#include "vstgui/cbuttonstate.h"
#include "vstgui/geometry.h"

namespace VSTGUI {

class COptionMenu;

class IPlatformFrame
{
public:
    virtual ~IPlatformFrame() = default;
    // Schedules a repaint of the area (frame coordinates).
    virtual void invalidRect(const CRect& rect) = 0;
    virtual bool getCurrentMousePosition(CPoint& where) const = 0;
    virtual bool getCurrentMouseButtons(CButtonState& buttons) const = 0;
    virtual bool getGlobalPosition(CPoint& where) const = 0;
    virtual bool setSize(const CRect& size) = 0;
    // Shows the menu's entries by where (frame coordinates) and returns without waiting;
    // false when no popup opened. Otherwise done gets the chosen entry, or -1, once the popup
    // closes: at once where the window answers at once, else later from the run loop.
    virtual bool popupMenu(COptionMenu* menu, const CRect& where,
                           std::function<void(int32_t chosen)> done) = 0;
};

}  // namespace VSTGUI
