/*
 * Paints the window background in layers, from the wooden cabinet up to the fields of the bar,
 * taking positions from the tables in panel_layout.h. Both caption sets share this path and differ
 * just in the text above some knobs. The display plate reuses ivoryWell with the same boxes, so
 * its two windows match those in the background.
 */
#include "panel_art.h"

#include <cairo.h>

#include <cmath>

#include "art_sizes.h"
#include "paint.h"
#include "palette.h"
#include "panel_layout.h"
#include "text.h"

namespace Korventon {

namespace {

// Thickness of the side boards in pixels; the top board is twice as thick.
constexpr int kWood = 9;

// Grain: thin lines of slowly varying brightness, the same every run.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, bool horizontal)
{
    // The clip keeps the wavy lines inside the board, and the matching restore lifts it again for
    // whatever is drawn next.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, kWoodDark);
    cairo_paint(cr);
    const double length = horizontal ? w : h;
    const double across = horizontal ? h : w;
    cairo_set_line_width(cr, 1);
    // Two lines per pixel across the grain: a board 18 pixels thick gets 36 lines, 0.5 apart.
    for (int i = 0; i < static_cast<int>(across) * 2; ++i) {
        // The nested sine makes the brightness look irregular without random numbers; t stays
        // within 0..1.
        const double t = 0.5 + 0.5 * std::sin(i * 1.7 + std::sin(i * 0.37) * 2);
        setColor(cr, mix(kWoodDark, kWoodLight, t * 0.8));
        const double off = i * 0.5;
        for (double s = 0; s < length; s += 4) {
            const double wave = std::sin(s * 0.02 + i * 0.9) * 0.6;
            const double a = off + wave;
            if (horizontal)
                s == 0 ? cairo_move_to(cr, x + s, y + a) : cairo_line_to(cr, x + s, y + a);
            else
                s == 0 ? cairo_move_to(cr, x + a, y + s) : cairo_line_to(cr, x + a, y + s);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void lacquer(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_rectangle(cr, x, y, w, h);
    fillVertical(cr, y, h, kPanelLight, kPanel);
    // Inset by half a pixel so that the one-pixel stroke falls wholly on the outermost pixels.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    setColor(cr, Rgb{0, 0, 0, 0.8});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void groupOutline(cairo_t* cr, const Box& box)
{
    const TextStyle style{8, kCreamDim, true};
    double gapLeft = 0, gapRight = 0;
    if (box.title) {
        cairo_text_extents_t ext;
        // Must select the same face, weight and size that engravedText uses for this style, or the
        // gap no longer fits the title.
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, style.size);
        cairo_text_extents(cr, box.title, &ext);
        gapLeft = box.left + 10;
        // Leaves 4 pixels on both sides of the title: with left = 28 and a text 24 wide, the gap
        // runs from 38 to 70 and the title is centred at 54.
        gapRight = gapLeft + ext.width + 8;
    }
    setColor(cr, Rgb{0.62, 0.58, 0.48, 0.55});
    cairo_set_line_width(cr, 1);
    const double l = box.left + 0.5, t = box.top + 0.5, r = box.right - 0.5, b = box.bottom - 0.5;
    // With a title the line starts at the gap's right end and runs clockwise to its left end;
    // without one it starts and ends at the top left corner.
    cairo_move_to(cr, box.title ? gapRight : l, t);
    cairo_line_to(cr, r, t);
    cairo_line_to(cr, r, b);
    cairo_line_to(cr, l, b);
    cairo_line_to(cr, l, t);
    if (box.title) cairo_line_to(cr, gapLeft, t);
    cairo_stroke(cr);
    if (box.title) engravedText(cr, box.title, (gapLeft + gapRight) / 2, t, 200, style);
}

void knobLabels(cairo_t* cr, CaptionSet captions)
{
    const TextStyle style{8, kCream, false, true};
    for (const auto& k : kKnobs) {
        // displayWiden may be negative: -4 makes the display just 4 pixels wider than the knob.
        // The caption is centred over the display, not over the knob.
        const int width = kKnobSize + 8 + k.displayWiden;
        const double cx = k.displayLeft + width / 2.0;
        // A null captionBD falls back to the ordinary caption, so knobs with the same name in both
        // modes need one text.
        const char* text =
            captions == CaptionSet::BaseDeviation && k.captionBD ? k.captionBD : k.caption;
        engravedText(cr, text, cx, k.top - 6, width, style);
        well(cr, k.displayLeft, k.top + kKnobSize + kDisplayGap, width, kDisplayHeight, kWellDark);
    }
}

void logo(cairo_t* cr)
{
    const auto& b = kLogo;
    engravedText(cr, b.title, (b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0,
                 b.right - b.left - 10, TextStyle{17, kCream, true});
}

void ivoryWell(cairo_t* cr, const Box& b)
{
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
    setColor(cr, kBarText);
    cairo_fill(cr);
    // The inner fill leaves a one-pixel dark frame. Its gradient runs opposite to the bar's,
    // darker at the top, which makes the field look sunken.
    cairo_rectangle(cr, b.left + 1, b.top + 1, b.right - b.left - 2, b.bottom - b.top - 2);
    fillVertical(cr, b.top + 1, b.bottom - b.top - 2, kIvory, kIvoryLight);
}

void menuArrow(cairo_t* cr)
{
    const auto& b = kMenuArrow;
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    cairo_move_to(cr, cx - 3.5, cy - 1.5);
    cairo_line_to(cr, cx + 3.5, cy - 1.5);
    cairo_line_to(cr, cx, cy + 2.5);
    cairo_close_path(cr);
    setColor(cr, kBarText);
    cairo_fill(cr);
}

void hintStrip(cairo_t* cr)
{
    const auto& b = kHintStrip;
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
    fillVertical(cr, b.top, b.bottom - b.top, Rgb{0, 0, 0}, kWellDark);
}

void bar(cairo_t* cr)
{
    const auto& b = kBar;
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
    fillVertical(cr, b.top, b.bottom - b.top, kIvoryLight, kIvory);
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, 1);
    setColor(cr, kWoodDark);
    cairo_fill(cr);
    // The fields must follow the bar's gradient, which would otherwise paint over them.
    ivoryWell(cr, kNameField);
    menuArrow(cr);
    for (const auto& letter : kMemoryLetters)
        centredText(cr, letter.text, letter.cx, letter.cy, 10, TextStyle{9, kBarText, true});
    ivoryWell(cr, kChannelDisplay);
    ivoryWell(cr, kCCDisplay);
}

}  // namespace

void cabinet(cairo_t* cr, int width, int height)
{
    woodGrain(cr, 0, 0, width, kWood * 2, true);
    woodGrain(cr, 0, kWood * 2, kWood, height, false);
    woodGrain(cr, width - kWood, kWood * 2, kWood, height, false);
    // Starts below the top board and ends exactly at height, between the two side boards.
    lacquer(cr, kWood, kWood * 2, width - 2 * kWood, height - kWood * 2);
}

FrameDrawer windowBackground(CaptionSet captions)
{
    return [captions](cairo_t* cr, int, int) {
        cabinet(cr, kWindowWidth, kHintStrip.top);
        for (const auto& g : kGroups) groupOutline(cr, g);
        knobLabels(cr, captions);
        logo(cr);
        // Must come after the cabinet, whose side boards run on 18 pixels below the height it is
        // given, here to 558; the strip from 540 to 560 covers that part.
        hintStrip(cr);
        bar(cr);
    };
}

FrameDrawer barDisplayPlate()
{
    return [](cairo_t* cr, int, int) {
        ivoryWell(cr, kChannelDisplay);
        ivoryWell(cr, kCCDisplay);
    };
}

}  // namespace Korventon
