/*
 * Draws the round knobs, one picture per frame. rotaryKnob turns the frame into an angle within a
 * limited sweep and surrounds the body with either a value arc or detent dots; endlessKnob spreads
 * its frames over the full circle. Both take their geometry from a Dial and finish with knobBody.
 * Angles are in degrees, clockwise from 12 o'clock, and may run past 360 so that they keep rising
 * along the sweep.
 */
#include "knob_art.h"

#include <cairo.h>

#include <cmath>

#include "paint.h"
#include "palette.h"

namespace Korventon {

namespace {

constexpr double kMinimumAngle = 210;  // 7 o'clock
// The sweep ends at 510, which is 150 on the clock face; leaving it unwrapped lets angles be
// compared directly.
constexpr double kSweep = 300;         // to 5 o'clock

struct Dial {
    double cx, cy, radius;
};

// The margin leaves room for the ring around the body: a 36 pixel knob with margin 5.5 gets radius
// 12.5, and its dots reach to 17.4 of the 18 available.
Dial dialFor(int width, int height, double margin)
{
    return {width / 2.0, height / 2.0, std::fmin(width, height) / 2.0 - margin};
}

// Cairo measures from 3 o'clock, hence the 90 degrees taken off. The new sub-path prevents a line
// from the current point to the start of the arc. Pass from no greater than to, since cairo would
// otherwise go on round to the next turn.
void clockArc(cairo_t* cr, const Dial& d, double radius, double from, double to)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, d.cx, d.cy, radius, (from - 90) * M_PI / 180, (to - 90) * M_PI / 180);
}

void skirt(cairo_t* cr, const Dial& d)
{
    // The shadow is slightly larger than the skirt and 1.5 pixels lower, so it shows mostly
    // beneath; it has to be painted first.
    cairo_arc(cr, d.cx, d.cy + 1.5, d.radius + 0.5, 0, 2 * M_PI);
    setColor(cr, Rgb{0, 0, 0, 0.55});
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, d.cy - d.radius, 0, d.cy + d.radius);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.30, 0.29, 0.27);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.04, 0.04, 0.04);
    cairo_set_source(cr, p);
    cairo_arc(cr, d.cx, d.cy, d.radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Knurling on the skirt's edge catches the light.
    setColor(cr, Rgb{1, 1, 1, 0.10});
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 36; ++i) {
        const double a = i * 10.0;
        cairo_move_to(cr, d.cx + clockX(a) * (d.radius - 2), d.cy + clockY(a) * (d.radius - 2));
        cairo_line_to(cr, d.cx + clockX(a) * d.radius, d.cy + clockY(a) * d.radius);
    }
    cairo_stroke(cr);
}

void chromeCap(cairo_t* cr, const Dial& d, double radius)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(d.cx - radius * 0.4, d.cy - radius * 0.5, 0,
                                                     d.cx, d.cy, radius * 1.1);
    cairo_pattern_add_color_stop_rgb(p, 0, kChromeLight.r, kChromeLight.g, kChromeLight.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.70, 0.70, 0.68);
    cairo_pattern_add_color_stop_rgb(p, 1, kChromeDark.r, kChromeDark.g, kChromeDark.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, d.cx, d.cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The cream line runs from the cap's rim to just inside the skirt's edge, 7.5 to 11.3 on a radius
// of 12.5.
void pointer(cairo_t* cr, const Dial& d, double angle, double capRadius)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.0);
    setColor(cr, kCream);
    cairo_move_to(cr, d.cx + clockX(angle) * capRadius, d.cy + clockY(angle) * capRadius);
    cairo_line_to(cr, d.cx + clockX(angle) * (d.radius - 1.2),
                  d.cy + clockY(angle) * (d.radius - 1.2));
    cairo_stroke(cr);
    // The cap's engraved line continues the pointer, as on a cast knob.
    cairo_set_line_width(cr, 1.2);
    setColor(cr, Rgb{0.12, 0.12, 0.12, 0.8});
    cairo_move_to(cr, d.cx + clockX(angle) * capRadius * 0.25,
                  d.cy + clockY(angle) * capRadius * 0.25);
    cairo_line_to(cr, d.cx + clockX(angle) * capRadius * 0.9,
                  d.cy + clockY(angle) * capRadius * 0.9);
    cairo_stroke(cr);
}

void valueArc(cairo_t* cr, const Dial& d, const KnobLook& look, double angle)
{
    const double r = d.radius + 3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 2.0);
    setColor(cr, kWellDark);
    clockArc(cr, d, r, kMinimumAngle, kMinimumAngle + kSweep);
    cairo_stroke(cr);
    // The centre is 360 and not 0 because the sweep runs from 210 to 510.
    const double start = look.fromCentre ? 360.0 : kMinimumAngle;
    setColor(cr, look.accent);
    // The ends are swapped below the centre to keep the arc rising: frame 25 of 101 stands at 285
    // and lights 285 to 360, while frame 50 lights nothing.
    if (angle >= start)
        clockArc(cr, d, r, start, angle);
    else
        clockArc(cr, d, r, angle, start);
    cairo_stroke(cr);
}

void detentDots(cairo_t* cr, const Dial& d, const Rgb& accent, int count, double first, double step,
                int lit)
{
    for (int i = 0; i < count; ++i) {
        const double a = first + i * step;
        const double x = d.cx + clockX(a) * (d.radius + 3.5);
        const double y = d.cy + clockY(a) * (d.radius + 3.5);
        cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
        setColor(cr, i == lit ? accent : kCreamDim);
        cairo_fill(cr);
    }
}

// The order matters: the cap covers the middle of the skirt, and the pointer's engraved part lies
// on the cap.
void knobBody(cairo_t* cr, const Dial& d, double angle)
{
    const double cap = d.radius * 0.6;
    skirt(cr, d);
    chromeCap(cr, d, cap);
    pointer(cr, d, angle, cap);
}

}  // namespace

FrameDrawer rotaryKnob(const KnobLook& look, int width, int height)
{
    return [look, width, height](cairo_t* cr, int frame, int frames) {
        const Dial d = dialFor(width, height, 5.5);
        const double angle = kMinimumAngle + kSweep * framePosition(frame, frames);
        // Requiring more than one detent keeps the step's division from being by zero. The lit dot
        // uses integer division, so with more frames than detents it changes only once the pointer
        // arrives. The strip needs at least two frames here.
        if (look.detents > 1)
            detentDots(cr, d, look.accent, look.detents, kMinimumAngle, kSweep / (look.detents - 1),
                       frame * (look.detents - 1) / (frames - 1));
        else
            valueArc(cr, d, look, angle);
        knobBody(cr, d, angle);
    };
}

FrameDrawer endlessKnob(double firstAngle, int width, int height)
{
    return [firstAngle, width, height](cairo_t* cr, int frame, int frames) {
        const Dial d = dialFor(width, height, 9.5);
        // Dividing by the frame count, not one less, leaves the last frame a step short of the
        // first, so the turn closes evenly. Six frames from 150 step by 60, and frame 2 points to
        // 270, 9 o'clock.
        const double step = 360.0 / frames;
        detentDots(cr, d, kAmber, frames, firstAngle, step, frame);
        knobBody(cr, d, firstAngle + step * frame);
    };
}

}  // namespace Korventon
