#pragma once

#include "hot_path.h"

// The steps every line model shares, carried inline by each of them.

#include "biquad.h"
#include "flush.h"
#include "vibrato_records.h"

#include <cstring>

namespace Korventon {

// The 50 ms glides of the depth selector and of the wet and dry gains.
KVT_INLINE void line_crossfade(vibrato_state* s)
{
    const double c = s->crossfadeCoef;
    for (int k = 0; k < 3; ++k)
        s->modeWeight[k] =
            flush(s->modeWeight[k] + (s->modeWeightTarget[k] - s->modeWeight[k]) * c);
    s->wetGain = flush(s->wetGain + (s->wetGainTarget - s->wetGain) * c);
    s->dryGain = flush(s->dryGain + (s->dryGainTarget - s->dryGain) * c);
}

// Input shelf and one-pole: returns the line input (tap 0) and keeps the
// history ring current so that a switch to the SMOOTH line reads recent input.
KVT_INLINE double line_input(vibrato_state* s, double x)
{
    const double h = biquad_process_simple(s->inputShelf, x);
    const double tap0 = flush(s->inputOnePole + (h - s->inputOnePole) * s->inputOnePoleCoef);
    s->inputOnePole = tap0;
    s->historyRing[s->historyIndex & (kHistoryRingSize - 1)] = tap0;
    s->historyIndex = (s->historyIndex + 1) & (kHistoryRingSize - 1);
    return tap0;
}

// Two inertia stages towards the target increment, then the stereo spread.
KVT_INLINE void line_inertia_and_spread(vibrato_state* s)
{
    const bool decelerating = s->increment > s->incrementTarget;
    const double c = decelerating ? s->decelCoef : s->accelCoef;
    const double oneMinusC = decelerating ? s->oneMinusDecelCoef : s->oneMinusAccelCoef;
    const double glide = decelerating ? s->decelGlide : s->accelGlide;
    s->incrementGlide = flush(s->incrementGlide * oneMinusC + s->incrementTarget * c);
    s->increment = flush(s->increment * oneMinusC + c * s->incrementGlide);
    s->glideWeight = 1.0 - glide;
    s->spread = flush(s->spread + (s->spreadTarget - s->spread) * (1.0 - glide));
}

// The scanner position in cycles, 0 <= u < 1, from the phase before this
// sample's advance. Anything that is not a finite position reads position 0,
// so that no table is ever indexed out of range.
KVT_INLINE double line_position(const vibrato_state* s)
{
    const double u = scannerFrac(s->phase + s->spread + 1.0);
    return (u >= 0.0 && u < 1.0) ? u : 0.0;
}

// Splits positions * u into a table index 0..positions-1 and its fraction.
KVT_INLINE int line_index(double u, int positions, double* fraction)
{
    const double p = positions * u;
    int i = static_cast<int>(p);
    if (i >= positions) i = positions - 1;
    *fraction = p - i;
    return i;
}

// Every fourth line sample: the two stator positions around the scanner get
// the weights (1 - f)^2 and f^2, smoothed by a 3 Hz low-pass for the display.
// The sixteen smoothers run four at a time as vector lanes.
KVT_INLINE void line_stator_weights(vibrato_state* s, int i, double f)
{
    typedef double v4 __attribute__((vector_size(32)));
    typedef long long v4i __attribute__((vector_size(32)));
    if ((s->sampleCounter & 3u) == 0) {
        const biquad_coefs& c = s->statorSmootherCoefs;
        const long long lower = i & (kStatorCount - 1), upper = (i + 1) & (kStatorCount - 1);
        const double lowerWeight = (1.0 - f) * (1.0 - f), upperWeight = f * f;
        stator_weights& sw = s->statorWeights;
        for (int k = 0; k < kStatorCount; k += 4) {
            const v4i position = {k, k + 1, k + 2, k + 3};
            const v4 zero = {0.0, 0.0, 0.0, 0.0};
            const v4 w = position == lower ? zero + lowerWeight
                                           : (position == upper ? zero + upperWeight : zero);
            v4 h1, h2;
            std::memcpy(&h1, sw.h1 + k, sizeof h1);
            std::memcpy(&h2, sw.h2 + k, sizeof h2);
            const v4 v = flush(w - c.a1 * h1 - c.a2 * h2);
            const v4 y = flush(c.b0 * v + c.b1 * h1 + c.b2 * h2);
            std::memcpy(sw.weight + k, &y, sizeof y);
            std::memcpy(sw.h2 + k, &h1, sizeof h1);
            std::memcpy(sw.h1 + k, &v, sizeof v);
        }
    }
    ++s->sampleCounter;
}

// Output low-pass and one-pole on the scanned value, phase advance, dry shelf
// and the wet/dry mix.
KVT_INLINE double line_output(vibrato_state* s, double scanned, double x)
{
    if (s->handoverOffset != 0.0) {
        scanned += s->handoverOffset;
        s->handoverOffset = flush(s->handoverOffset * s->handoverDecay);
    }
    const double y = biquad_step(s->outputLpCoefs, s->outputLpHistory, scanned);
    s->outputOnePole = flush(s->outputOnePole + (y - s->outputOnePole) * s->outputOnePoleCoef);
    s->effectiveIncrement = s->rndFactor * s->increment;
    s->phase = scannerFrac(s->phase + s->effectiveIncrement);
    const double d = biquad_process_simple(s->dryShelf, x);
    return s->dryGain * d + s->wetGain * s->outputOnePole;
}

}  // namespace Korventon
