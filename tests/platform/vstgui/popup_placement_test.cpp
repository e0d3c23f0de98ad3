// Where a popup opens: on the monitor that shows its window, below its control or, without
// room there, above it.
#include "popup_placement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VSTGUI;

namespace {

// The two monitors side by side make up this screen. The screen itself counts only in the case
// that names no monitors.
const CRect kScreen(0, 0, 2048, 768);
const CRect kLeft(0, 0, 1024, 768);
const CRect kRight(1024, 0, 2048, 768);
const std::vector<CRect> kTwoMonitors{kLeft, kRight};
// Three columns of twelve rows, as the preset menu.
const CPoint kMenu(420, 216);

// One case: the input rectangles, all in screen coordinates, and the expected top-left corner of
// the popup.
struct Placement {
    const char* name;
    CRect window;  // the editor's, on the screen
    CRect anchor;  // the control's
    std::vector<CRect> monitors;
    CPoint corner;
};

TEST(PopupPlacement, StaysWholeOnTheMonitorOfItsWindow)
{
    // With a menu of 420 by 216, a control ending at 297 leaves room, as 297 + 216 = 513 stays
    // within 768. One ending at 597 does not (813), so the popup ends at the control's top, 583.
    // Sideways, 822 + 420 = 1242 passes 1024, so x becomes 604. The window across both monitors
    // has 124 px on the left one and 324 on the right.
    const Placement cases[] = {
        {"room below", CRect(0, 0, 448, 301), CRect(262, 283, 274, 297), kTwoMonitors,
         CPoint(262, 297)},
        {"at the foot, above", CRect(0, 0, 448, 601), CRect(262, 583, 274, 597), kTwoMonitors,
         CPoint(262, 583 - 216)},
        {"at the right edge, moved left", CRect(560, 0, 1008, 601), CRect(822, 583, 834, 597),
         kTwoMonitors, CPoint(1024 - 420, 583 - 216)},
        {"on the right monitor", CRect(1500, 100, 1948, 401), CRect(1762, 383, 1774, 397),
         kTwoMonitors, CPoint(1628, 397)},
        {"across both, on the one with more of it", CRect(900, 0, 1348, 301),
         CRect(1162, 283, 1174, 297), kTwoMonitors, CPoint(1162, 297)},
        {"on no monitor: the first", CRect(3000, 0, 3448, 301), CRect(3262, 283, 3274, 297),
         kTwoMonitors, CPoint(1024 - 420, 297)},
        {"no monitors named: the screen",
         CRect(1500, 0, 1948, 601),
         CRect(1762, 583, 1774, 597),
         {},
         CPoint(1628, 583 - 216)},
        {"room on neither side: over the control",
         CRect(0, 0, 448, 301),
         CRect(262, 100, 274, 114),
         {CRect(0, 0, 1024, 300)},
         CPoint(262, 300 - 216)},
        {"taller than the monitor: its top rows",
         CRect(0, 0, 448, 150),
         CRect(262, 100, 274, 114),
         {CRect(0, 0, 1024, 150)},
         CPoint(262, 0)},
    };
    for (const Placement& c : cases) {
        // Names the case in a failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.name);
        // The monitor is chosen by the window, not by the control; the placement then works within
        // that monitor alone.
        const CRect monitor = monitorShowing(c.window, c.monitors, kScreen);
        const CPoint corner = placePopup(c.anchor, kMenu, monitor);
        EXPECT_EQ(corner.x, c.corner.x);
        EXPECT_EQ(corner.y, c.corner.y);
    }
}

}  // namespace
