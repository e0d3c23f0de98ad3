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
#include "vibrato_pair.h"
#include "vibrato_records.h"

#include <cmath>

namespace Korventon {

typedef long long v2i __attribute__((vector_size(16)));

KVT_INLINE v2d pair_of(double l, double r) { return v2d{l, r}; }

KVT_INLINE v2d trunc2(v2d v) { return v2d{std::trunc(v[0]), std::trunc(v[1])}; }

KVT_INLINE v2d scanner_frac2(v2d y) { return y - trunc2(y + 4.0) + 4.0; }

// Value by value, for the reason ControlRun gives.
KVT_INLINE void copy_history(pair_biquad_history& to, const pair_biquad_history& from)
{
    to.x1 = from.x1;
    to.x2 = from.x2;
    to.y1 = from.y1;
    to.y2 = from.y2;
}

KVT_INLINE void copy_line_values(pair_line& to, const pair_line& from)
{
    for (int k = 0; k < 3; ++k) to.modeWeight[k] = from.modeWeight[k];
    to.wetGain = from.wetGain;
    to.dryGain = from.dryGain;
    copy_history(to.inputShelf, from.inputShelf);
    copy_history(to.outputLp, from.outputLp);
    copy_history(to.dryShelf, from.dryShelf);
    to.inputOnePole = from.inputOnePole;
    to.outputOnePole = from.outputOnePole;
    to.increment = from.increment;
    to.incrementGlide = from.incrementGlide;
    to.glideWeight = from.glideWeight;
    to.spread = from.spread;
    to.phase = from.phase;
    to.effectiveIncrement = from.effectiveIncrement;
    to.rndFactor = from.rndFactor;
    to.handoverOffset = from.handoverOffset;
}

// The line's running values over a stretch of line samples, in registers,
// with the designs they read and the control values of the stretch.
struct PairRun : pair_line {
    vibrato_pair& lanes;
    const pair_designs& d;
    vibrato_state* L;
    vibrato_state* R;
    ControlRun control;

    KVT_INLINE PairRun(vibrato_pair& p, vibrato_state* l, vibrato_state* r)
        : lanes(p), d(p.designs), L(l), R(r), control(p)
    {
        copy_line_values(*this, p.line);
    }
    KVT_INLINE ~PairRun() { copy_line_values(lanes.line, *this); }

    // line_crossfade
    KVT_INLINE void crossfade()
    {
        const v2d c = d.crossfadeCoef;
        for (int k = 0; k < 3; ++k)
            modeWeight[k] = flush(modeWeight[k] + (d.modeWeightTarget[k] - modeWeight[k]) * c);
        wetGain = flush(wetGain + (d.wetGainTarget - wetGain) * c);
        dryGain = flush(dryGain + (d.dryGainTarget - dryGain) * c);
    }

    // line_input
    KVT_INLINE v2d input(v2d x)
    {
        const v2d h = biquad_simple(d.inputShelf, inputShelf, x);
        const v2d tap0 = flush(inputOnePole + (h - inputOnePole) * d.inputOnePoleCoef);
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
        const v2i decelerating = increment > d.incrementTarget;
        const v2d c = decelerating ? d.decelCoef : d.accelCoef;
        const v2d oneMinusC = decelerating ? d.oneMinusDecelCoef : d.oneMinusAccelCoef;
        const v2d glide = decelerating ? d.decelGlide : d.accelGlide;
        incrementGlide = flush(incrementGlide * oneMinusC + d.incrementTarget * c);
        increment = flush(increment * oneMinusC + c * incrementGlide);
        glideWeight = 1.0 - glide;
        spread = flush(spread + (d.spreadTarget - spread) * (1.0 - glide));
    }

    // line_position
    KVT_INLINE v2d position() const
    {
        const v2d u = scanner_frac2(phase + spread + 1.0);
        return (u >= 0.0 && u < 1.0) ? u : v2d{0.0, 0.0};
    }

    // The scanned value through the hand-over offset, the output low-pass and
    // the one-pole (line_output's wet path).
    KVT_INLINE v2d wet(v2d scanned)
    {
        const v2i offset = handoverOffset != 0.0;
        scanned = offset ? scanned + handoverOffset : scanned;
        handoverOffset = offset ? flush(handoverOffset * d.handoverDecay) : handoverOffset;
        const v2d y = biquad_step(d.outputLp, outputLp, scanned);
        outputOnePole = flush(outputOnePole + (y - outputOnePole) * d.outputOnePoleCoef);
        return outputOnePole;
    }

    // The phase advance of line_output.
    KVT_INLINE void advance()
    {
        effectiveIncrement = rndFactor * increment;
        phase = scanner_frac2(phase + effectiveIncrement);
    }

    // The dry path of line_output, with its gain.
    KVT_INLINE v2d dry(v2d x) { return dryGain * biquad_simple(d.dryShelf, dryShelf, x); }

    // line_output
    KVT_INLINE v2d output(v2d scanned, v2d x)
    {
        const v2d w = wet(scanned);
        advance();
        return dry(x) + wetGain * w;
    }
};

// The control and lock steps on a run's lanes.
KVT_INLINE double control_step(PairRun& run)
{
    double g;
    run.rndFactor = control_step(run.control, run.glideWeight, &g);
    return g;
}

KVT_INLINE void lock_step(PairRun& run, double g)
{
    double pL = run.phase[0], pR = run.phase[1];
    lock_step(run.control, g, run.effectiveIncrement[0], run.effectiveIncrement[1], pL, pR);
    run.phase = v2d{pL, pR};
}

KVT_INLINE double phase_distance(const PairRun& run)
{
    return phase_distance(run.phase[0], run.spread[0], run.phase[1], run.spread[1]);
}

// The fronts of a run: on the stack, but for the last one where it waits for
// the next run when it is left in flight (lastIndex, else -1).
struct RunFronts {
    CellFront* f;
    CellFront* last;
    int lastIndex;
    KVT_INLINE CellFront& operator[](int m) const { return m == lastIndex ? *last : f[m]; }
    KVT_INLINE PairTaps& operator()(int m) const { return (*this)[m].taps; }
};

// The output of a sample whose scan waited for its last cells.
template <typename Scan>
KVT_INLINE v2d deferred_output(PairRun& run, const DeferredSample& s, const Scan& scan)
{
    return s.dry + s.wetGain * run.wet(scan.scanned(s.point, s.front.taps));
}

// A run of line samples of a line with cells: the input filters of up to
// kFrontRun samples, then their cells (Line::cells), then the samples are
// scanned one by one between their control and lock steps, the shared state
// in registers throughout. The cells of one run go on into the next without
// a pause: the last sample of a run is left halfway through its cells, and
// only what depends on them (the plates and the output path) waits for the
// next run; the control and lock steps, the display weights and the dry path
// are done in sample order all the same. With mayLeaveOne the last sample of
// all may wait for the next call too (then its output is the first of the
// next call's outputs); otherwise every sample's output is written. Returns
// how many outputs were written. Scan has point(run) and scanned(point, taps).
template <typename Line, typename Scan>
KVT_INLINE int scanned_samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R, const v2d* in,
                               v2d* out, double* distance, int count, int every, bool mayLeaveOne,
                               const Scan& scan)
{
    constexpr int kFrontRun = 32;  // their taps stay in the first-level cache
    PairRun run(P, L, R);
    int written = 0;
    for (int start = 0; start < count; start += kFrontRun) {
        const int n = count - start < kFrontRun ? count - start : kFrontRun;
        const bool leaveLast = mayLeaveOne || start + n < count;
        DeferredSample* waiting = P.cells.inFlight ? &P.deferred[P.deferredNow] : nullptr;
        DeferredSample& next = P.deferred[P.deferredNow ^ 1];
        CellFront f[kFrontRun];
        RunFronts front{f, &next.front, leaveLast ? n - 1 : -1};
        for (int m = 0; m < n; ++m) {
            CellFront& fm = front[m];
            fm.x = flush(in[start + m]);
            fm.taps.t[0] = run.input(fm.x);
        }
        Line::cells(P, waiting ? &waiting->front.taps : nullptr, front, n, !leaveLast);
        if (waiting) out[written++] = deferred_output(run, *waiting, scan);
        for (int m = 0; m < n; ++m) {
            const double g = control_step(run);
            run.crossfade();
            const ScanPoint point = scan.point(run);
            if (leaveLast && m == n - 1) {
                next.point = point;
                run.advance();
                next.dry = run.dry(next.front.x);
                next.wetGain = run.wetGain;
            } else {
                out[written++] = run.output(scan.scanned(point, f[m].taps), f[m].x);
            }
            lock_step(run, g);
            const int done = start + m + 1;
            if (distance && done % every == 0) distance[done / every - 1] = phase_distance(run);
        }
        if (leaveLast) P.deferredNow ^= 1;
    }
    return written;
}

// What a block left waiting: the last cells and the output of the last
// frame's second line sample, which then enters the down filter.
template <typename Line, typename Scan>
KVT_INLINE void settle_waiting(vibrato_pair& P, vibrato_state* L, vibrato_state* R, const Scan& scan)
{
    if (!P.cells.inFlight) return;
    DeferredSample& s = P.deferred[P.deferredNow];
    RunFronts none{nullptr, nullptr, -1};
    Line::cells(P, &s.front.taps, none, 0, true);
    v2d y;
    {
        PairRun run(P, L, R);
        y = deferred_output(run, s, scan);
    }
    DownFilters down(P);
    down.advance(y);
}

}  // namespace Korventon
