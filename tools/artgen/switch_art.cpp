/*
 * Builds drawers for switch and label strips, where the frame number selects the state to paint.
 * Sizes and texts are copied into each drawer, so it stays usable after the caller's arguments are
 * gone. Pressed or selected states are told apart mainly by amber, with darker or dimmer colours
 * for the rest.
 */
#include "switch_art.h"

#include <cairo.h>

#include <cmath>

#include "paint.h"
#include "palette.h"
#include "text.h"

namespace Korventon {

namespace {

void segment(cairo_t* cr, double x, double w, double h, const std::string& text, bool lit,
             bool outlined)
{
    // The one-pixel inset lets the black backing show through as a two-pixel gap between
    // neighbouring segments.
    roundedRect(cr, x + 1, 1, w - 2, h - 2, 2);
    if (lit)
        fillVertical(cr, 1, h - 2, mix(kAmber, Rgb{1, 1, 0.9}, 0.35), scaled(kAmber, 0.75));
    else
        fillVertical(cr, 1, h - 2, kPanelLight, kBakelite);
    if (outlined) {
        roundedRect(cr, x + 1.5, 1.5, w - 3, h - 3, 2);
        setColor(cr, kAmber);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // A lit segment has bold dark text, which stays readable on amber; an unlit one has plain
    // cream text.
    const TextStyle style{8, lit ? kBarText : kCream, lit, true};
    centredText(cr, text, x + w / 2, h / 2.0, w - 4, style);
}

}  // namespace

FrameDrawer segmentSwitch(std::vector<std::string> texts, int width, int height)
{
    return [texts, width, height](cairo_t* cr, int frame, int) {
        const int n = static_cast<int>(texts.size());
        // Kept fractional so that the segments fill the whole width: 100 pixels for three texts
        // gives 33.33 each.
        const double w = static_cast<double>(width) / n;
        roundedRect(cr, 0, 0, width, height, 3);
        setColor(cr, Rgb{0, 0, 0, 1});
        cairo_fill(cr);
        // With three texts, frames 0 to 2 light one segment each; frame 3 matches no index, so all
        // three stay unlit and get the outline.
        for (int i = 0; i < n; ++i) segment(cr, i * w, w, height, texts[i], i == frame, frame >= n);
    };
}

FrameDrawer clickSwitch(std::vector<std::string> texts, int width, int height)
{
    return [texts, width, height](cairo_t* cr, int frame, int) {
        const int n = static_cast<int>(texts.size());
        plate(cr, 0.5, 0.5, width - 1, height - 1, 3, kBakelite);
        // Each dot takes 4 pixels: three texts reserve 14, with dot centres 12, 8 and 4 pixels
        // from the right edge. The text is centred in what remains.
        const double dotsWidth = 4.0 * n + 2;
        const TextStyle style{8, kCream, false, true};
        // The frame indexes the texts directly, so the strip may have no more frames than there
        // are texts.
        engravedText(cr, texts[frame], (width - dotsWidth) / 2 + 1, height / 2.0,
                     width - dotsWidth - 4, style);
        for (int i = 0; i < n; ++i) {
            cairo_arc(cr, width - dotsWidth + 4.0 * i + 2, height / 2.0, 1.3, 0, 2 * M_PI);
            setColor(cr, i == frame ? kAmber : kLampOff);
            cairo_fill(cr);
        }
    };
}

FrameDrawer hintSwitch(int width, int height)
{
    return [width, height](cairo_t* cr, int frame, int) {
        const double cx = width / 2.0, cy = height / 2.0;
        // The spare pixel holds the outer half of the 1.2-pixel ring, which would otherwise be cut
        // at the frame's edge.
        const double r = std::fmin(width, height) / 2.0 - 1;
        const Rgb ring = frame == 0 ? kCreamDim : frame == 1 ? kAmber : kIvoryLight;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        setColor(cr, frame == 2 ? kPanelLight : kBakelite);
        // Keeps the circle in the path so that the stroke below can draw the ring on it.
        cairo_fill_preserve(cr);
        setColor(cr, ring);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        centredText(cr, "i", cx, cy, width, TextStyle{9, ring, true});
    };
}

FrameDrawer litLabel(const std::string& text, int width, int height)
{
    // Captures a copy of the text, although the parameter is a reference, because the drawer runs
    // after this call returns.
    return [text, width, height](cairo_t* cr, int frame, int) {
        const bool selected = frame == 1;
        const TextStyle style{9, selected ? kAmber : kCreamDim, true, true};
        if (selected) {
            cairo_pattern_t* glow = cairo_pattern_create_radial(
                width / 2.0, height / 2.0, 0, width / 2.0, height / 2.0, width / 2.0);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.66, 0.16, 0.45);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.66, 0.16, 0);
            cairo_set_source(cr, glow);
            // Paints the whole surface, but the glow's alpha is 0 from half the width outward, so
            // the left and right edges stay clear.
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
        }
        engravedText(cr, text, width / 2.0, height / 2.0, width - 1, style);
    };
}

}  // namespace Korventon
