/*
 * Paints each lever frame from back to front: a plate that fills the frame, the labels, the slot,
 * then the handle on top. The travel captured by the drawer places labels, slot and handle alike,
 * so they shift together when it changes.
 */
#include "lever_art.h"

#include <cairo.h>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace Korventon {

namespace {

void slot(cairo_t* cr, double cx, const LeverTravel& travel)
{
    // The slot runs 6 pixels past each end of the travel, which the 14-pixel handle just covers at
    // its end stops.
    roundedRect(cr, cx - 3, travel.topY - 6, 6, travel.bottomY - travel.topY + 12, 3);
    setColor(cr, Rgb{0, 0, 0, 1});
    cairo_fill(cr);
    // Tick marks at both ends and at the middle, where the three-way lever stops.
    setColor(cr, kCreamDim);
    cairo_set_line_width(cr, 1);
    for (double y : {travel.topY, (travel.topY + travel.bottomY) / 2, travel.bottomY}) {
        // The half pixel centres the line on a pixel row, which keeps it sharp when y is whole.
        cairo_move_to(cr, cx - 12, y + 0.5);
        cairo_line_to(cr, cx - 7, y + 0.5);
        cairo_move_to(cr, cx + 7, y + 0.5);
        cairo_line_to(cr, cx + 12, y + 0.5);
    }
    cairo_stroke(cr);
}

void handle(cairo_t* cr, double cx, double cy, double width)
{
    // The shadow is the handle's shape one pixel lower, so just a thin strip shows below the
    // handle painted over it.
    roundedRect(cr, cx - width / 2, cy - 6, width, 14, 3);
    setColor(cr, Rgb{0, 0, 0, 0.5});
    cairo_fill(cr);
    roundedRect(cr, cx - width / 2, cy - 7, width, 14, 3);
    fillVertical(cr, cy - 7, 14, kChromeLight, kChromeDark);
    setColor(cr, kBakelite);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, cx - width / 2 + 3, cy);
    cairo_line_to(cr, cx + width / 2 - 3, cy);
    cairo_stroke(cr);
}

}  // namespace

FrameDrawer speedLever(int width, int height, LeverTravel travel)
{
    return [width, height, travel](cairo_t* cr, int frame, int frames) {
        const double cx = width / 2.0;
        plate(cr, 0.5, 0.5, width - 1, height - 1, 4, kPanelLight);
        const TextStyle label{8, kCream, true};
        engravedText(cr, "Fast", cx, travel.topY - 17, width - 4, label);
        engravedText(cr, "Slow", cx, travel.bottomY + 17, width - 4, label);
        slot(cr, cx, travel);
        const double t = framePosition(frame, frames);
        // The difference is negative because y grows downward: with topY 40 and bottomY 140, t =
        // 0.25 puts the centre at 115.
        handle(cr, cx, travel.bottomY + (travel.topY - travel.bottomY) * t, width - 10);
    };
}

}  // namespace Korventon
