#pragma once
// What a frame needs from the window it is shown in.

#include "vstgui/cbuttonstate.h"
#include "vstgui/geometry.h"

namespace VSTGUI {

class COptionMenu;

class IPlatformFrame {
 public:
  virtual ~IPlatformFrame() = default;
  // Schedules a repaint of the area (frame coordinates).
  virtual void invalidRect(const CRect& rect) = 0;
  virtual bool getCurrentMousePosition(CPoint& where) const = 0;
  virtual bool getCurrentMouseButtons(CButtonState& buttons) const = 0;
  virtual bool getGlobalPosition(CPoint& where) const = 0;
  virtual bool setSize(const CRect& size) = 0;
  virtual int32_t popupMenu(COptionMenu* menu, const CRect& where) = 0;
};

}  // namespace VSTGUI
