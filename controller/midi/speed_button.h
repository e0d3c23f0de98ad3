#pragma once

// A MIDI switch or pedal on the Speed button moves the Lever as the editor's
// Speed button does, according to the Speed Mode.

#include "pluginterfaces/base/ftypes.h"

namespace Korventon {

// What the Speed button last saw; Lever Mode values return it to kNeither.
enum SpeedButtonHold : Steinberg::int32 {
    kSpeedButtonReleased = -1,
    kNeither = 0,
    kSpeedButtonPressed = 1
};

// Speed Mode indices.
enum SpeedMode { kFastDown = 0, kFastUp = 1, kTrigger = 2 };

// The Lever value a Speed-button message with buttonValue asks for, or a
// negative value when the Lever stays; held is updated. A value of at least
// 0.5 is a press. Trigger toggles only on a press that follows a release.
double speedButtonLever(int speedMode, double buttonValue, double lever, Steinberg::int32& held);

}  // namespace Korventon
