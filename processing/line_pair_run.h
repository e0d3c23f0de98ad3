#pragma once

// The line state that every model shares, for both channels at once, held in
// registers over a run of line samples (left and right as the two lanes of a
// vector) and written back at its end; and the shared steps on it, each lane
// computing exactly what the per-channel steps of line_common.h compute.

#include "biquad.h"
#include "flush.h"
#include "hot_path.h"
#include "line_cells.h"
#include "line_common.h"
#include "stereo_steps.h"
#include "vibrato_records.h"

#include <cmath>

namespace Korventon {

typedef long long v2i __attribute__((vector_size(16)));

KVT_INLINE v2d pair_of(double l, double r) { return v2d{l, r}; }

KVT_INLINE v2d trunc2(v2d v) { return v2d{std::trunc(v[0]), std::trunc(v[1])}; }

KVT_INLINE v2d scanner_frac2(v2d y) { return y - trunc2(y + 4.0) + 4.0; }

// A biquad of both channels in its one-pass form with fixed coefficients.
struct PairBiquad {
    v2d b0, b1, b2, a1, a2;
    v2d x1, x2, y1, y2;

    KVT_INLINE void load(const biquad_coefs& l, const biquad_coefs& r, const biquad_history& hl,
                         const biquad_history& hr)
    {
        b0 = pair_of(l.b0, r.b0);
        b1 = pair_of(l.b1, r.b1);
        b2 = pair_of(l.b2, r.b2);
        a1 = pair_of(l.a1, r.a1);
        a2 = pair_of(l.a2, r.a2);
        x1 = pair_of(hl.x1, hr.x1);
        x2 = pair_of(hl.x2, hr.x2);
        y1 = pair_of(hl.y1, hr.y1);
        y2 = pair_of(hl.y2, hr.y2);
    }
    KVT_INLINE void save(biquad_history& hl, biquad_history& hr) const
    {
        hl = {x1[0], x2[0], y1[0], y2[0]};
        hr = {x1[1], x2[1], y1[1], y2[1]};
    }
    // biquad_step
    KVT_INLINE v2d step(v2d x)
    {
        v2d y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        y += 1e-12;
        y -= 1e-12;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    // biquad_process_simple
    KVT_INLINE v2d simple(v2d x)
    {
        x += 1e-12;
        x -= 1e-12;
        return step(x);
    }
};

struct PairRun {
    vibrato_state* L;
    vibrato_state* R;
    v2d modeWeight[3], modeTarget[3], wetGain, dryGain, wetTarget, dryTarget, crossfadeCoef;
    PairBiquad inputShelf, outputLp, dryShelf;
    v2d inputOnePole, inputOnePoleCoef, outputOnePole, outputOnePoleCoef;
    v2d increment, incrementGlide, incrementTarget, accelCoef, decelCoef, oneMinusAccel,
        oneMinusDecel, accelGlide, decelGlide, glideWeight, spread, spreadTarget;
    v2d phase, effectiveIncrement, rndFactor;
    v2d handoverOffset, handoverDecay;
    RandomBlends blends;

    KVT_INLINE PairRun(vibrato_state* l, vibrato_state* r) : L(l), R(r), blends(l, r)
    {
        for (int k = 0; k < 3; ++k) {
            modeWeight[k] = pair_of(L->modeWeight[k], R->modeWeight[k]);
            modeTarget[k] = pair_of(L->modeWeightTarget[k], R->modeWeightTarget[k]);
        }
        wetGain = pair_of(L->wetGain, R->wetGain);
        dryGain = pair_of(L->dryGain, R->dryGain);
        wetTarget = pair_of(L->wetGainTarget, R->wetGainTarget);
        dryTarget = pair_of(L->dryGainTarget, R->dryGainTarget);
        crossfadeCoef = pair_of(L->crossfadeCoef, R->crossfadeCoef);
        inputShelf.load(L->inputShelf->target, R->inputShelf->target, L->inputShelf->first,
                        R->inputShelf->first);
        outputLp.load(L->outputLpCoefs, R->outputLpCoefs, L->outputLpHistory, R->outputLpHistory);
        dryShelf.load(L->dryShelf->target, R->dryShelf->target, L->dryShelf->first,
                      R->dryShelf->first);
        inputOnePole = pair_of(L->inputOnePole, R->inputOnePole);
        inputOnePoleCoef = pair_of(L->inputOnePoleCoef, R->inputOnePoleCoef);
        outputOnePole = pair_of(L->outputOnePole, R->outputOnePole);
        outputOnePoleCoef = pair_of(L->outputOnePoleCoef, R->outputOnePoleCoef);
        increment = pair_of(L->increment, R->increment);
        incrementGlide = pair_of(L->incrementGlide, R->incrementGlide);
        incrementTarget = pair_of(L->incrementTarget, R->incrementTarget);
        accelCoef = pair_of(L->accelCoef, R->accelCoef);
        decelCoef = pair_of(L->decelCoef, R->decelCoef);
        oneMinusAccel = pair_of(L->oneMinusAccelCoef, R->oneMinusAccelCoef);
        oneMinusDecel = pair_of(L->oneMinusDecelCoef, R->oneMinusDecelCoef);
        accelGlide = pair_of(L->accelGlide, R->accelGlide);
        decelGlide = pair_of(L->decelGlide, R->decelGlide);
        glideWeight = pair_of(L->glideWeight, R->glideWeight);
        spread = pair_of(L->spread, R->spread);
        spreadTarget = pair_of(L->spreadTarget, R->spreadTarget);
        phase = pair_of(L->phase, R->phase);
        effectiveIncrement = pair_of(L->effectiveIncrement, R->effectiveIncrement);
        rndFactor = pair_of(L->rndFactor, R->rndFactor);
        handoverOffset = pair_of(L->handoverOffset, R->handoverOffset);
        handoverDecay = pair_of(L->handoverDecay, R->handoverDecay);
    }

    KVT_INLINE ~PairRun()
    {
        vibrato_state* s[2] = {L, R};
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k < 3; ++k) s[c]->modeWeight[k] = modeWeight[k][c];
            s[c]->wetGain = wetGain[c];
            s[c]->dryGain = dryGain[c];
            s[c]->inputOnePole = inputOnePole[c];
            s[c]->outputOnePole = outputOnePole[c];
            s[c]->increment = increment[c];
            s[c]->incrementGlide = incrementGlide[c];
            s[c]->glideWeight = glideWeight[c];
            s[c]->spread = spread[c];
            s[c]->phase = phase[c];
            s[c]->effectiveIncrement = effectiveIncrement[c];
            s[c]->rndFactor = rndFactor[c];
            s[c]->handoverOffset = handoverOffset[c];
        }
        inputShelf.save(L->inputShelf->first, R->inputShelf->first);
        outputLp.save(L->outputLpHistory, R->outputLpHistory);
        dryShelf.save(L->dryShelf->first, R->dryShelf->first);
    }

    // line_crossfade
    KVT_INLINE void crossfade()
    {
        const v2d c = crossfadeCoef;
        for (int k = 0; k < 3; ++k)
            modeWeight[k] = flush(modeWeight[k] + (modeTarget[k] - modeWeight[k]) * c);
        wetGain = flush(wetGain + (wetTarget - wetGain) * c);
        dryGain = flush(dryGain + (dryTarget - dryGain) * c);
    }

    // line_input
    KVT_INLINE v2d input(v2d x)
    {
        const v2d h = inputShelf.simple(x);
        const v2d tap0 = flush(inputOnePole + (h - inputOnePole) * inputOnePoleCoef);
        inputOnePole = tap0;
        vibrato_state* s[2] = {L, R};
        for (int c = 0; c < 2; ++c) {
            s[c]->historyRing[s[c]->historyIndex & (kHistoryRingSize - 1)] = tap0[c];
            s[c]->historyIndex = (s[c]->historyIndex + 1) & (kHistoryRingSize - 1);
        }
        return tap0;
    }

    // line_inertia_and_spread
    KVT_INLINE void inertia_and_spread()
    {
        const v2i decelerating = increment > incrementTarget;
        const v2d c = decelerating ? decelCoef : accelCoef;
        const v2d oneMinusC = decelerating ? oneMinusDecel : oneMinusAccel;
        const v2d glide = decelerating ? decelGlide : accelGlide;
        incrementGlide = flush(incrementGlide * oneMinusC + incrementTarget * c);
        increment = flush(increment * oneMinusC + c * incrementGlide);
        glideWeight = 1.0 - glide;
        spread = flush(spread + (spreadTarget - spread) * (1.0 - glide));
    }

    // line_position
    KVT_INLINE v2d position() const
    {
        const v2d u = scanner_frac2(phase + spread + 1.0);
        return (u >= 0.0 && u < 1.0) ? u : v2d{0.0, 0.0};
    }

    // line_output
    KVT_INLINE v2d output(v2d scanned, v2d x)
    {
        const v2i offset = handoverOffset != 0.0;
        scanned = offset ? scanned + handoverOffset : scanned;
        handoverOffset = offset ? flush(handoverOffset * handoverDecay) : handoverOffset;
        const v2d y = outputLp.step(scanned);
        outputOnePole = flush(outputOnePole + (y - outputOnePole) * outputOnePoleCoef);
        effectiveIncrement = rndFactor * increment;
        phase = scanner_frac2(phase + effectiveIncrement);
        const v2d d = dryShelf.simple(x);
        return dryGain * d + wetGain * outputOnePole;
    }
};

// The control and lock steps on a run's lanes (the other values they need
// stay in the states).
KVT_INLINE double control_step(PairRun& run)
{
    double fL, fR;
    const double g = control_step(run.L, run.R, run.blends, run.glideWeight[0],
                                  run.glideWeight[1], &fL, &fR);
    run.rndFactor = v2d{fL, fR};
    return g;
}

KVT_INLINE void lock_step(PairRun& run, double g)
{
    double pL = run.phase[0], pR = run.phase[1];
    lock_step(run.L, run.R, g, run.effectiveIncrement[0], run.effectiveIncrement[1], pL, pR);
    run.phase = v2d{pL, pR};
}

KVT_INLINE double phase_distance(const PairRun& run)
{
    return phase_distance(run.phase[0], run.spread[0], run.phase[1], run.spread[1]);
}

// The input and the taps of one line sample of a line with cells.
struct CellFront {
    PairTaps taps;
    v2d x;
};

// A run of line samples of a line with cells: the input filters of up to
// kFrontRun samples, then their cells (Line::cells), then the samples are
// scanned one by one between their control and lock steps, the shared state
// in registers throughout. scan(run, front) returns both channels' output.
template <typename Line, typename Scan>
KVT_INLINE void scanned_samples(vibrato_state* L, vibrato_state* R, const v2d* in, v2d* out,
                                double* distance, int count, int every, Scan scan)
{
    constexpr int kFrontRun = 32;  // their taps stay in the first-level cache
    PairRun run(L, R);
    for (int start = 0; start < count; start += kFrontRun) {
        const int n = count - start < kFrontRun ? count - start : kFrontRun;
        CellFront f[kFrontRun];
        for (int m = 0; m < n; ++m) {
            f[m].x = flush(in[start + m]);
            f[m].taps.t[0] = run.input(f[m].x);
        }
        Line::cells(L, R, f, n);
        for (int m = 0; m < n; ++m) {
            const double g = control_step(run);
            run.crossfade();
            out[start + m] = scan(run, f[m]);
            lock_step(run, g);
            const int done = start + m + 1;
            if (distance && done % every == 0) distance[done / every - 1] = phase_distance(run);
        }
    }
}

}  // namespace Korventon
