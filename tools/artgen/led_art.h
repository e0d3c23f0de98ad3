#pragma once
// The small lamps: the stator LEDs, the socket under them and the phase indicator.

#include "art_types.h"

namespace Korventon {

// Frame 0 amber (left channel dominant), the middle frame warm white (equal weights), the
// last frame green (right channel dominant).
FrameDrawer statorLed(int size);

// The dark socket drawn under every LED at full opacity, so a dim LED still shows its place.
FrameDrawer ledSocket(int size);

// Frame 0 dark, the last frame lit; only the lit one is shown, its opacity animated.
FrameDrawer phaseLamp(int size);

}  // namespace Korventon
