#include "text.h"

#include <cairo.h>

#include "paint.h"

namespace Korventon {

namespace {

// The family the toolkit's fonts use; both come from fonts-dejavu-core.
const char* family(const TextStyle& style)
{
    return style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans";
}

void selectFont(cairo_t* cr, const TextStyle& style, double size)
{
    cairo_select_font_face(cr, family(style), CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

}  // namespace

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                 const TextStyle& style)
{
    cairo_text_extents_t ext;
    double size = style.size;
    for (;;) {
        selectFont(cr, style, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.width <= maxWidth || size <= 5) break;
        size -= 0.25;
    }
    // Horizontally the ink is centred, so short texts sit in the middle of small buttons;
    // vertically the capitals are, so texts with and without descenders share one baseline.
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "X", &capital);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy + capital.height / 2);
    setColor(cr, style.colour);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

void engravedText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                  const TextStyle& style)
{
    TextStyle shadow = style;
    shadow.colour = Rgb{0, 0, 0, 0.85};
    centredText(cr, text, cx, cy + 1, maxWidth, shadow);
    centredText(cr, text, cx, cy, maxWidth, style);
}

}  // namespace Korventon
