#pragma once
// Small drawing helpers the art families share.

#include "art_types.h"

namespace Korventon {

void setColor(cairo_t* cr, const Rgb& c);
Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb scaled(const Rgb& c, double brightness);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Fills the current path with a top-to-bottom gradient over y .. y + h.
void fillVertical(cairo_t* cr, double y, double h, const Rgb& top, const Rgb& bottom);

// A rounded plate with a light top edge and a dark bottom edge, like moulded bakelite.
void plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& face);

// A recessed window: darker inside, with a highlight along its lower edge.
void well(cairo_t* cr, double x, double y, double w, double h, const Rgb& inside);

// A round lamp; lit lamps glow beyond their glass.
void lamp(cairo_t* cr, double cx, double cy, double radius, const Rgb& colour, bool lit);

// Clock angle in degrees, 0 at 12 o'clock and growing clockwise, as a unit vector.
double clockX(double degrees);
double clockY(double degrees);

}  // namespace Korventon
