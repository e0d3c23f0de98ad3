/*
 * Picks the monitor a window is mostly on, then a corner that keeps a popup on that monitor as far
 * as it fits.
 */
#include "popup_placement.h"

#include <algorithm>

namespace VSTGUI {

CRect monitorShowing(const CRect& window, const std::vector<CRect>& monitors, const CRect& screen)
{
    if (monitors.empty()) return screen;
    const CRect* best = &monitors.front();
    CCoord bestArea = 0;
    for (const CRect& monitor : monitors) {
        CRect shown(window);
        shown.bound(monitor);
        const CCoord area = shown.getWidth() * shown.getHeight();
        // Strictly greater, so the first monitor wins ties.
        if (area > bestArea) {
            bestArea = area;
            best = &monitor;
        }
    }
    return *best;
}

CPoint placePopup(const CRect& anchor, const CPoint& size, const CRect& monitor)
{
    CPoint corner(anchor.left, anchor.bottom);
    corner.x = std::max(monitor.left, std::min(corner.x, monitor.right - size.x));
    if (corner.y + size.y > monitor.bottom) {
        // With an anchor from 1000 to 1020, height 200 and monitor bottom 1080, 1220 does not fit,
        // so the popup opens at 800.
        const CCoord above = anchor.top - size.y;
        // Neither side has room: as much of it as the monitor holds, its top rows first.
        corner.y = above >= monitor.top ? above : monitor.bottom - size.y;
    }
    // Holds the top edge when the popup is taller than the monitor.
    corner.y = std::max(corner.y, monitor.top);
    return corner;
}

}  // namespace VSTGUI
