#pragma once
// Where a popup opens: below the control it belongs to, or above it where the monitor has
// no room below, and always whole on the monitor that shows the window it came from.

#include <vector>

#include "vstgui/geometry.h"

namespace VSTGUI {

// The monitor that shows the largest part of the window, the first one when none shows any
// of it, or the whole screen when the server names no monitors (all in screen coordinates).
CRect monitorShowing(const CRect& window, const std::vector<CRect>& monitors, const CRect& screen);

// The top-left corner of a popup of that size for the control at anchor, on the monitor.
CPoint placePopup(const CRect& anchor, const CPoint& size, const CRect& monitor);

}  // namespace VSTGUI
