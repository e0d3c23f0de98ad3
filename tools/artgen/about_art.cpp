/*
 * Paints the about picture as a single still image. The returned drawer lays down the cabinet
 * first and then the captions and the wheel over it, all centred on the width. Heights are fixed
 * from the top, except for the closing hint, which is measured from the bottom edge.
 */
#include "about_art.h"

#include <cairo.h>

#include <cmath>

#include "paint.h"
#include "palette.h"
#include "panel_art.h"
#include "text.h"

namespace Korventon {

namespace {

// A tonewheel: a steel disc whose bumps pass a pickup to make the tone.
void tonewheel(cairo_t* cr, double cx, double cy, double radius, int teeth)
{
    cairo_new_path(cr);
    // Eight points per tooth: 12 teeth give steps of 3.75 degrees, and the last point falls on the
    // first.
    for (int i = 0; i <= teeth * 8; ++i) {
        const double a = 360.0 * i / (teeth * 8);
        // The sine completes one wave per tooth; with 12 teeth it peaks at 7.5 degrees, where
        // radius 80 becomes 84.
        const double r = radius + 4 * std::sin(a * teeth * M_PI / 180);
        cairo_line_to(cr, cx + clockX(a) * r, cy + clockY(a) * r);
    }
    cairo_close_path(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.4, 0, cx, cy, radius * 1.2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.84, 0.80);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.30, 0.29);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, radius * 0.18, 0, 2 * M_PI);
    setColor(cr, kBakelite);
    cairo_fill(cr);
}

}  // namespace

FrameDrawer aboutImage(int width, int height)
{
    // The sizes are captured by value because the drawer runs after this function has returned.
    return [width, height](cairo_t* cr, int, int) {
        cabinet(cr, width, height);
        const double cx = width / 2.0;
        engravedText(cr, "KVT Lumivar", cx, 150, width - 60, TextStyle{30, kCream, true});
        centredText(cr, "scanner vibrato and chorus", cx, 215, width - 60,
                    TextStyle{11, kCreamDim});
        tonewheel(cr, cx, 340, 80, 12);
        centredText(cr, "VST 2.4 effect for Linux", cx, 470, width - 60, TextStyle{10, kCreamDim});
        centredText(cr, "click to close", cx, height - 30, width - 60,
                    TextStyle{9, kCreamDim, false, true});
    };
}

}  // namespace Korventon
