/*
 * Colour arithmetic and layered shapes on a cairo context. roundedRect just adds to the path, so a
 * fill or stroke must follow; fillVertical consumes the path it paints. The drawing helpers leave
 * their own colour or gradient as the current source, so callers set theirs again before drawing
 * on.
 */
#include "paint.h"

#include <cairo.h>

#include <cmath>

#include "palette.h"

namespace Korventon {

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// t is not clamped, so values outside 0..1 extrapolate; alpha is blended as well.
Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Alpha stays as it is. A brightness above 1 can push a channel past 1, which cairo clamps when
// the colour is used.
Rgb scaled(const Rgb& c, double brightness)
{
    return {c.r * brightness, c.g * brightness, c.b * brightness, c.a};
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Limits the radius to half the shorter side, so the corner arcs never overlap: a width of 4
    // with radius 3 uses 2.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    // Without a new sub-path, cairo_arc would join its start to the current point with a stray
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y, double h, const Rgb& top, const Rgb& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the one taken at
    // creation.
    cairo_pattern_destroy(p);
}

void plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& face)
{
    // The outer shape shows just as a one-pixel rim around the inner one, so its stronger contrast
    // becomes the light and dark edges.
    roundedRect(cr, x, y, w, h, radius);
    fillVertical(cr, y, h, scaled(face, 1.6), scaled(face, 0.55));
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius - 0.5);
    fillVertical(cr, y + 1, h - 2, scaled(face, 1.15), scaled(face, 0.9));
}

void well(cairo_t* cr, double x, double y, double w, double h, const Rgb& inside)
{
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, Rgb{1, 1, 1, 0.10});
    cairo_fill(cr);
    // One pixel shorter than the rectangle before it, which leaves the faint white bottom row
    // uncovered.
    cairo_rectangle(cr, x, y, w, h - 1);
    setColor(cr, Rgb{0, 0, 0, 0.7});
    cairo_fill(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    setColor(cr, inside);
    cairo_fill(cr);
}

void lamp(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour, bool lit)
{
    if (lit) {
        // The glow reaches twice the radius and is painted first, so that the ring and the glass
        // cover its middle.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius * 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, cy, radius * 2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    const Rgb glass = lit ? colour : mix(kLampOff, colour, 0.15);
    cairo_arc(cr, cx, cy, radius + 0.6, 0, 2 * M_PI);
    setColor(cr, Rgb{0, 0, 0, 0.8});
    cairo_fill(cr);
    cairo_pattern_t* body =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.35, 0, cx, cy, radius);
    const Rgb hot = lit ? mix(colour, Rgb{1, 1, 0.92}, 0.6) : scaled(glass, 1.8);
    cairo_pattern_add_color_stop_rgba(body, 0, hot.r, hot.g, hot.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, glass.r * 0.7, glass.g * 0.7, glass.b * 0.7, 1);
    cairo_set_source(cr, body);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
}

double clockX(double degrees) { return std::sin(degrees * M_PI / 180); }
// Negated because cairo's y grows downward: 0 degrees gives (0, -1), 90 degrees gives (1, 0).
double clockY(double degrees) { return -std::cos(degrees * M_PI / 180); }

}  // namespace Korventon
