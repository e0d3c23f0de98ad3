/*
 * Turns one button message into a Lever target. The two Fast modes follow the button directly,
 * while Trigger relies on held, which carries the last button state from one call to the next.
 */
#include "speed_button.h"

namespace Korventon {

namespace {

constexpr double kSlow = 0.0;
constexpr double kFast = 1.0;
constexpr double kLeverStays = -1.0;

}  // namespace

double speedButtonLever(int speedMode, double buttonValue, double lever, Steinberg::int32& held)
{
    bool press = buttonValue >= 0.5;
    switch (speedMode) {
    case kFastDown:
        return press ? kFast : kSlow;
    case kFastUp:
        return press ? kSlow : kFast;
    case kTrigger: {
        if (!press) {
            held = kSpeedButtonReleased;
            return kLeverStays;
        }
        // A repeated press, or one after kNeither, leaves the Lever alone. A toggle from 0.3
        // truncates 1.2 to 1.0; from 0.7 it truncates 0.8 to 0.0.
        bool toggles = held == kSpeedButtonReleased;
        held = kSpeedButtonPressed;
        // The far end opposite the one the Lever is nearer to.
        return toggles ? static_cast<double>(static_cast<int>(1.0 - lever + 0.5)) : kLeverStays;
    }
    default:
        return kLeverStays;
    }
}

}  // namespace Korventon
