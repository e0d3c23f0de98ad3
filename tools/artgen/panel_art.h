#pragma once
// The window's backgrounds and the bar's display plate, drawn in window coordinates.

#include "art_types.h"

namespace Korventon {

enum class CaptionSet { LeftRight, BaseDeviation };

// Lacquered panel in a wooden cabinet, with the ivory preset and MIDI bar at the bottom.
FrameDrawer windowBackground(CaptionSet captions);

// Transparent but for the bar's two display windows, which the displays paint from.
FrameDrawer barDisplayPlate();

// The cabinet alone: wooden frame, black lacquer, no controls. Shared with the about image.
void cabinet(cairo_t* cr, int width, int height);

}  // namespace Korventon
