#pragma once

// A block of host frames through both channels' scanner in stages: the up
// filter over the whole stretch, then the line samples with their control
// and lock steps, then the down filter. The filters keep their histories in
// registers over the stretch, left and right as the two lanes of a vector,
// and take them from the lanes (vibrato_pair); the line samples work on the
// lanes' values where they are. The stages follow the order of the
// per-sample wrappers wherever one depends on another, so the results are
// the same, sample for sample.
//
// Line is the line policy. A paired line model runs a whole stretch of line
// samples on the lanes itself (see RunsItself); otherwise Line::run(L, R, in,
// out) runs one line sample of both channels (in and out hold left and right)
// on the channel records.

#include "hot_path.h"
#include "stereo_steps.h"
#include "vibrato_pair.h"
#include "vibrato_records.h"

namespace Korventon {

// Host frames per pass of the scanner's own stages, within a pass of the
// block's: shorter, since a frame here holds up to two line samples of both
// channels, so that these buffers too stay in the first-level cache.
constexpr int kScannerStageFrames = 64;

// A line policy that runs a whole stretch of line samples itself, control and
// lock steps included, declares kRuns and has samples() with the arguments
// of line_samples.
template <typename Line, typename = void>
struct RunsItself {
    static constexpr bool value = false;
};
template <typename Line>
struct RunsItself<Line, decltype(void(Line::kRuns))> {
    static constexpr bool value = Line::kRuns;
};

// The scanners' distance as the last line sample left it.
template <typename Line>
KVT_INLINE double current_phase_distance(const vibrato_pair& P, const vibrato_state* L,
                                         const vibrato_state* R)
{
    if constexpr (!RunsItself<Line>::value) return phase_distance(L, R);
    return phase_distance(P.line.phase, P.line.spread);
}

// `count` line samples of both channels (in and out hold left and right of
// each), each between its control and its lock step; unless distance is
// nullptr, distance[m / every] receives the scanners' phase distance after
// every every-th sample m (the last line sample of each host frame). A line
// that runs itself may leave the last sample's output to the next call when
// mayLeaveOne is set, and writes the output the last call left first.
// Returns how many outputs were written.
template <typename Line>
KVT_INLINE int line_samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R, const v2d* in,
                            v2d* out, double* distance, int count, int every, bool mayLeaveOne)
{
    if constexpr (RunsItself<Line>::value) {
        return Line::samples(P, L, R, in, out, distance, count, every, mayLeaveOne);
    } else {
        // Each channel's line runs on its own record; the control and lock
        // steps exchange their values with it.
        ControlRun control(P);
        for (int m = 0; m < count; ++m) {
            double g;
            const v2d factors = control_step(control, v2d{L->glideWeight, R->glideWeight}, &g);
            L->rndFactor = factors[0];
            R->rndFactor = factors[1];
            double o[2];
            const double i2[2] = {in[m][0], in[m][1]};
            Line::run(L, R, i2, o);
            out[m] = v2d{o[0], o[1]};
            const v2d phase =
                lock_step(control, g, v2d{L->effectiveIncrement, R->effectiveIncrement},
                          v2d{L->phase, R->phase});
            L->phase = phase[0];
            R->phase = phase[1];
            if (distance && (m + 1) % every == 0) distance[m / every] = phase_distance(L, R);
        }
        return count;
    }
}

// Two line samples per host frame; the second one's input is the zero of
// the zero-stuffing, and its down-filtered output only advances the filter.
// The line may keep the last frame's second output back for the next call,
// where it enters the down filter first.
template <typename Line>
KVT_INLINE void oversampled_chunk(vibrato_pair& P, vibrato_state* L, vibrato_state* R, double* l,
                                  double* r, double* distance, int n)
{
    v2d lineIn[2 * kScannerStageFrames], lineOut[2 * kScannerStageFrames + 1];
    {
        UpFilters up(P);
        for (int i = 0; i < n; ++i) {
            lineIn[2 * i] = up(v2d{2.0 * l[i], 2.0 * r[i]});
            lineIn[2 * i + 1] = up(v2d{0.0, 0.0});
        }
    }
    const bool waited = P.cells.inFlight;
    const int written = line_samples<Line>(P, L, R, lineIn, lineOut, distance, 2 * n, 2, true);
    DownFilters down(P);
    int k = 0;
    if (waited) down.advance(lineOut[k++]);
    for (int i = 0; i < n; ++i) {
        const v2d z = down.step(lineOut[k++]);
        if (k < written) down.advance(lineOut[k++]);
        l[i] = z[0];
        r[i] = z[1];
    }
}

// One line sample per host frame, the anti-alias filter before the line only.
template <typename Line>
KVT_INLINE void native_chunk(vibrato_pair& P, vibrato_state* L, vibrato_state* R, double* l,
                             double* r, double* distance, int n)
{
    v2d lineIn[kScannerStageFrames], lineOut[kScannerStageFrames];
    {
        UpFilters up(P);
        for (int i = 0; i < n; ++i) lineIn[i] = up(v2d{2.0 * l[i], 2.0 * r[i]});
    }
    line_samples<Line>(P, L, R, lineIn, lineOut, distance, n, 1, false);
    for (int i = 0; i < n; ++i) {
        l[i] = 0.5 * lineOut[i][0];
        r[i] = 0.5 * lineOut[i][1];
    }
}

// A line sample on every second or fourth host frame; the down filter sees
// zeros in between.
template <typename Line>
KVT_INLINE void downsampled_chunk(vibrato_pair& P, vibrato_state* L, vibrato_state* R, double* l,
                                  double* r, double* distance, int n)
{
    v2d lineIn[kScannerStageFrames];
    // Cleared, though only the entries the lines write are read, so that no
    // build's analysis sees a value read before it is set.
    v2d lineOut[kScannerStageFrames] = {};
    double after[kScannerStageFrames];
    int at[kScannerStageFrames];
    const uint32_t mask = static_cast<uint32_t>(L->downsampleMask);
    int count = 0;
    {
        UpFilters up(P);
        for (int i = 0; i < n; ++i) {
            const v2d u = up(v2d{2.0 * l[i], 2.0 * r[i]});
            if ((mask & (L->downsampleCounter + uint32_t(i))) == 0) {
                at[count] = i;
                lineIn[count++] = u;
            }
        }
    }
    L->downsampleCounter += uint32_t(n);
    const double before = distance ? current_phase_distance<Line>(P, L, R) : 0.0;
    line_samples<Line>(P, L, R, lineIn, lineOut, distance ? after : nullptr, count, 1, false);
    const double gain = L->downsampleGain;
    DownFilters down(P);
    double last = before;
    for (int i = 0, m = 0; i < n; ++i) {
        v2d y = {0.0, 0.0};
        if (m < count && at[m] == i) {
            y = lineOut[m];
            if (distance) last = after[m];
            ++m;
        }
        if (distance) distance[i] = last;
        const v2d z = down.step(y);
        l[i] = gain * z[0];
        r[i] = gain * z[1];
    }
}

template <RateBand Band, typename Line>
KVT_INLINE void scanner_block_in_band(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                                      double* l, double* r, double* distance, int frames)
{
    for (int pos = 0; pos < frames; pos += kScannerStageFrames) {
        const int n = frames - pos < kScannerStageFrames ? frames - pos : kScannerStageFrames;
        double* d = distance ? distance + pos : nullptr;
        if (Band == RateBand::Oversampled)
            oversampled_chunk<Line>(P, L, R, l + pos, r + pos, d, n);
        else if (Band == RateBand::Native)
            native_chunk<Line>(P, L, R, l + pos, r + pos, d, n);
        else
            downsampled_chunk<Line>(P, L, R, l + pos, r + pos, d, n);
    }
}

template <typename Line>
KVT_INLINE void scanner_block(vibrato_pair& P, vibrato_state* L, vibrato_state* R, double* l,
                              double* r, double* distance, int frames)
{
    switch (L->rateBand) {
    case RateBand::Oversampled:
        scanner_block_in_band<RateBand::Oversampled, Line>(P, L, R, l, r, distance, frames);
        break;
    case RateBand::Native:
        scanner_block_in_band<RateBand::Native, Line>(P, L, R, l, r, distance, frames);
        break;
    case RateBand::Downsampled:
        scanner_block_in_band<RateBand::Downsampled, Line>(P, L, R, l, r, distance, frames);
        break;
    }
}

}  // namespace Korventon
