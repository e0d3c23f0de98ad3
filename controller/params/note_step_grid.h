#pragma once

// Tempo-synced values: a normalized value stands for one of the 32 note steps.

#include "note_steps.h"

#include <cmath>

namespace KVT {

using Korventon::kLastNoteStep;

// The step a normalized value stands for, int(31 v + 0.5) in single precision;
// -1 for a value that is not normalized.
inline int noteStepIndex(double value)
{
    if (!(value >= 0.0 && value <= 1.0)) return -1;
    return static_cast<int>(31.0f * static_cast<float>(value) + 0.5f);
}

// The normalized value of step i.
inline double noteStepValue(int step) { return step / static_cast<double>(kLastNoteStep); }

// A tempo the synced steps can be computed from; 0 or below, or not a
// number, would make every step infinite.
inline bool isUsableTempo(double bpm) { return std::isfinite(bpm) && bpm > 0.0; }

// The step whose value candidate(i) is nearest to target, for candidates that
// grow with i; of two equally near steps the lower one.
template <class Candidate>
int nearestNoteStep(Candidate candidate, double target)
{
    int best = 0;
    for (int i = 1; i <= kLastNoteStep; ++i) {
        if (std::fabs(candidate(best) - target) > candidate(i) - target) best = i;
    }
    return best;
}

}  // namespace KVT
