#pragma once
// Film strips of rotary knobs: a black skirt with a chrome cap and a cream pointer.

#include "art_types.h"

namespace Korventon {

struct KnobLook {
    Rgb accent;       // colour of the value arc or the lit detent
    bool fromCentre;  // the arc grows from 12 o'clock, for settings whose middle is neutral
    int detents;      // 0: a continuous arc; else one dot per position
};

// Frame 0 points at about 7 o'clock (minimum), the last frame at about 5 o'clock (maximum),
// and the angle moves linearly in between.
FrameDrawer rotaryKnob(const KnobLook& look, int width, int height);

// An endless knob whose frames point at evenly spaced detents all around, the first one at
// firstAngle (clock degrees, 0 at 12 o'clock, clockwise).
FrameDrawer endlessKnob(double firstAngle, int width, int height);

}  // namespace Korventon
