/*
 * Passes pointer moves to trackPointer and paints one frame of the strip.
 */
#include "switches/ckvt_horizontal_switch_scan.h"

#include "strips/strip_frame.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CMouseEventResult CKVTHorizontalSwitchScan::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return trackPointer(where, true);
}

void CKVTHorizontalSwitchScan::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        const int32_t n = getNumSubPixmaps();
        // With n = 3, frames 0 to 2 are the positions and frame 3 the scan.
        const int32_t frame = scanMode ? n : Korventon::nearestFrame(getValueNormalized(), n);
        strip->draw(context, size, CPoint(0, frame * getHeightOfOneImage()));
    }
    setDirty(false);
}
