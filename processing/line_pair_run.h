#pragma once

// The line state that every model shares, for both channels at once (left
// and right as the two lanes of a vector), worked on where the lanes keep it;
// and the shared steps on it, each lane computing exactly what the
// per-channel steps of line_common.h compute. Taking the values into a copy
// for a run and putting them back at its end cost a block of one frame more
// than it saved a long one.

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

// The line's running values over a stretch of line samples, where the lanes
// keep them, with the designs they read and the control values of the stretch.
struct PairRun {
    pair_line& v;
    const pair_designs& d;
    vibrato_state* L;
    vibrato_state* R;
    ControlRun control;

    KVT_INLINE PairRun(vibrato_pair& p, vibrato_state* l, vibrato_state* r)
        : v(p.line), d(p.designs), L(l), R(r), control(p)
    {}

    // line_crossfade
    KVT_INLINE void crossfade()
    {
        const v2d c = d.crossfadeCoef;
        for (int k = 0; k < 3; ++k)
            v.modeWeight[k] =
                flush(v.modeWeight[k] + (d.modeWeightTarget[k] - v.modeWeight[k]) * c);
        v.wetGain = flush(v.wetGain + (d.wetGainTarget - v.wetGain) * c);
        v.dryGain = flush(v.dryGain + (d.dryGainTarget - v.dryGain) * c);
    }

    // line_input
    KVT_INLINE v2d input(v2d x)
    {
        const v2d h = biquad_simple(d.inputShelf, v.inputShelf, x);
        const v2d tap0 = flush(v.inputOnePole + (h - v.inputOnePole) * d.inputOnePoleCoef);
        v.inputOnePole = tap0;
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
        const v2i decelerating = v.increment > d.incrementTarget;
        const v2d c = decelerating ? d.decelCoef : d.accelCoef;
        const v2d oneMinusC = decelerating ? d.oneMinusDecelCoef : d.oneMinusAccelCoef;
        const v2d glide = decelerating ? d.decelGlide : d.accelGlide;
        v.incrementGlide = flush(v.incrementGlide * oneMinusC + d.incrementTarget * c);
        v.increment = flush(v.increment * oneMinusC + c * v.incrementGlide);
        v.glideWeight = 1.0 - glide;
        v.spread = flush(v.spread + (d.spreadTarget - v.spread) * (1.0 - glide));
    }

    // line_position
    KVT_INLINE v2d position() const
    {
        const v2d u = scanner_frac2(v.phase + v.spread + 1.0);
        return (u >= 0.0 && u < 1.0) ? u : v2d{0.0, 0.0};
    }

    // The scanned value through the hand-over offset, the output low-pass and
    // the one-pole (line_output's wet path).
    KVT_INLINE v2d wet(v2d scanned)
    {
        const v2i offset = v.handoverOffset != 0.0;
        scanned = offset ? scanned + v.handoverOffset : scanned;
        v.handoverOffset = offset ? flush(v.handoverOffset * d.handoverDecay) : v.handoverOffset;
        const v2d y = biquad_step(d.outputLp, v.outputLp, scanned);
        v.outputOnePole = flush(v.outputOnePole + (y - v.outputOnePole) * d.outputOnePoleCoef);
        return v.outputOnePole;
    }

    // The v.phase advance of line_output.
    KVT_INLINE void advance()
    {
        v.effectiveIncrement = v.rndFactor * v.increment;
        v.phase = scanner_frac2(v.phase + v.effectiveIncrement);
    }

    // The dry path of line_output, with its gain.
    KVT_INLINE v2d dry(v2d x) { return v.dryGain * biquad_simple(d.dryShelf, v.dryShelf, x); }

    // line_output
    KVT_INLINE v2d output(v2d scanned, v2d x)
    {
        const v2d w = wet(scanned);
        advance();
        return dry(x) + v.wetGain * w;
    }
};

// The control and lock steps on a run's lanes.
KVT_INLINE double control_step(PairRun& run)
{
    double g;
    run.v.rndFactor = control_step(run.control, run.v.glideWeight, &g);
    return g;
}

KVT_INLINE void lock_step(PairRun& run, double g)
{
    run.v.phase = lock_step(run.control, g, run.v.effectiveIncrement, run.v.phase);
}

KVT_INLINE double phase_distance(const PairRun& run)
{
    return phase_distance(run.v.phase, run.v.spread);
}

// Where one line sample of both channels reads, worked out with its control
// step: the mode weights it is scanned with, the scanner's move, and the
// place between two of `positions` positions; the display weights follow the
// stator positions, read again where the line has a finer count.
KVT_INLINE ScanPoint scan_point(PairRun& run, vibrato_state* const (&lane)[2], int positions)
{
    ScanPoint s;
    for (int k = 0; k < 3; ++k) s.modeWeight[k] = run.v.modeWeight[k];
    run.inertia_and_spread();
    const v2d u = run.position();
    for (int ch = 0; ch < 2; ++ch) {
        s.index[ch] = line_index(u[ch], positions, &s.frac[ch]);
        if (positions == kStatorCount) {
            line_stator_weights(lane[ch], s.index[ch], s.frac[ch]);
        } else {
            double displayFrac;
            const int j = line_index(u[ch], kStatorCount, &displayFrac);
            line_stator_weights(lane[ch], j, displayFrac);
        }
    }
    return s;
}

// One line sample's control step, scan and lock step, its cells done;
// returns its output.
template <typename Scan>
KVT_INLINE v2d scan_sample(PairRun& run, const Scan& scan, const CellFront& f)
{
    const double g = control_step(run);
    run.crossfade();
    const ScanPoint point = scan.point(run);
    const v2d y = run.output(scan.scanned(point, f.taps), f.x);
    lock_step(run, g);
    return y;
}

// The same for a sample whose last cells wait for the next call: all but
// what reads its taps (the plates and the output path), which `waiting`
// keeps for later.
template <typename Scan>
KVT_INLINE void begin_scan(PairRun& run, const Scan& scan, const CellFront& f, WaitingScan& waiting)
{
    const double g = control_step(run);
    run.crossfade();
    waiting.point = scan.point(run);
    run.advance();
    waiting.dry = run.dry(f.x);
    waiting.wetGain = run.v.wetGain;
    lock_step(run, g);
}

template <typename Scan>
KVT_INLINE v2d finish_scan(PairRun& run, const Scan& scan, const CellFront& f,
                           const WaitingScan& waiting)
{
    return waiting.dry + waiting.wetGain * run.wet(scan.scanned(waiting.point, f.taps));
}

// Line samples of a line with cells, on the shared state. Each sample takes its input filters and
// starts into the cells beside the one before it, which then has its cells done and is scanned
// between its control and its lock step. With mayLeaveOne the last sample
// may stay halfway through its cells until the next call: all of it but the
// plates and the output path is done now, in sample order, and its output
// is the first one the next call writes. Otherwise every sample's output is
// written. Returns how many outputs were written. Line::kTaps says which
// section outputs the plates read; Scan has point(run) and scanned(point,
// taps).
template <typename Line, typename Scan>
KVT_INLINE int scanned_samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R, const v2d* in,
                               v2d* out, double* distance, int count, int every, bool mayLeaveOne,
                               const Scan& scan)
{
    PairRun run(P, L, R);
    CellWavefront& w = P.cells;
    const StreamCoefs& k = P.designs.cells;
    v4d x = w.x;
    int now = P.frontNow;
    CellFront* finishing = w.inFlight ? &P.fronts[now] : nullptr;
    bool finishingWaited = w.inFlight;
    int written = 0, scanned = 0;
    for (int m = 0; m <= count; ++m) {
        CellFront* entering = nullptr;
        if (m < count) {
            now ^= 1;
            entering = &P.fronts[now];
            entering->x = flush(in[m]);
            entering->taps.t[0] = run.input(entering->x);
        } else if (mayLeaveOne || !finishing) {
            break;
        }
        wavefront_half<Line::kTaps>(k, w.slots, entering ? &entering->taps : nullptr,
                                    finishing ? &finishing->taps : nullptr, x);
        if (finishingWaited) {
            out[written++] = finish_scan(run, scan, *finishing, P.waiting);
        } else if (finishing) {
            out[written++] = scan_sample(run, scan, *finishing);
            ++scanned;
            if (distance && scanned % every == 0)
                distance[scanned / every - 1] = phase_distance(run);
        }
        finishing = entering;
        finishingWaited = false;
    }
    if (finishing) {
        begin_scan(run, scan, *finishing, P.waiting);
        ++scanned;
        if (distance && scanned % every == 0) distance[scanned / every - 1] = phase_distance(run);
    }
    w.x = x;
    w.inFlight = finishing != nullptr;
    P.frontNow = now;
    return written;
}

// What a block left waiting: the last cells and the output of the last
// frame's second line sample, which then enters the down filter.
template <typename Line, typename Scan>
KVT_INLINE void settle_waiting(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                               const Scan& scan)
{
    if (!P.cells.inFlight) return;
    v2d y;
    scanned_samples<Line>(P, L, R, nullptr, &y, nullptr, 0, 1, false, scan);
    DownFilters down(P);
    down.advance(y);
}

}  // namespace Korventon
