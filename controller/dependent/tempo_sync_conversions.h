#pragma once

// Between free speed and time values and tempo-synced note steps, at a tempo
// in beats per minute that isUsableTempo accepts. Results lie in [0, 1].

namespace Korventon {

// The step nearest to a free value's physical speed or time; of two equally
// near steps the lower one (the slower speed, the shorter time).
double freeSpeedToStep(double value, double bpm);
double freeTimeToStep(double value, double bpm);

// A step's speed or time as a free value, 0 or 1 where it lies outside the
// free range (0 .. 10 Hz, 0.1 .. 10 s).
double stepToFreeSpeed(double value, double bpm);
double stepToFreeTime(double value, double bpm);

}  // namespace Korventon
