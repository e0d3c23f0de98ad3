/*
 * Draws small round lamps and hands each kind out as a frame drawer that captures just the lamp's
 * size. The frame number sets the colour of the stator lamp, while the phase lamp uses it to
 * choose between lit glass and the plain socket.
 */
#include "led_art.h"

#include <cairo.h>

#include <cmath>

#include "paint.h"
#include "palette.h"

namespace Korventon {

namespace {

constexpr Rgb kEqualWeights{1.0, 0.93, 0.75};

Rgb channelColour(double t)
{
    return t < 0.5 ? mix(kAmber, kEqualWeights, t * 2) : mix(kEqualWeights, kGreen, t * 2 - 1);
}

// The glass fills the frame; its own glow would be cut by the 8-pixel frame anyway.
void glass(cairo_t* cr, int size, const Rgb& colour)
{
    const double c = size / 2.0;
    // The hot spot lies one pixel up and left of the centre, and the alpha falls to 0 at the rim
    // for a soft edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 1, c - 1, 0, c, c, c);
    const Rgb hot = mix(colour, Rgb{1, 1, 1}, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, hot.r, hot.g, hot.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, colour.r, colour.g, colour.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

FrameDrawer statorLed(int size)
{
    return [size](cairo_t* cr, int frame, int frames) {
        glass(cr, size, channelColour(framePosition(frame, frames)));
    };
}

FrameDrawer ledSocket(int size)
{
    return [size](cairo_t* cr, int, int) {
        const double c = size / 2.0;
        cairo_arc(cr, c, c, c - 0.3, 0, 2 * M_PI);
        setColor(cr, Rgb{0, 0, 0, 1});
        cairo_fill(cr);
        cairo_arc(cr, c, c, c - 1.5, 0, 2 * M_PI);
        setColor(cr, kLampOff);
        cairo_fill(cr);
    };
}

FrameDrawer phaseLamp(int size)
{
    return [size](cairo_t* cr, int frame, int frames) {
        // In a strip of one frame that frame is lit, since frame 0 is then also the last.
        if (frame == frames - 1)
            glass(cr, size, kRed);
        else
            ledSocket(size)(cr, frame, frames);
    };
}

}  // namespace Korventon
