#pragma once

// A block of host frames through both channels' scanner in stages: the up
// filter over the whole stretch, then the line samples with their control
// and lock steps, then the down filter. Each stage keeps its histories in
// registers, left and right as the two lanes of a vector. The stages follow
// the order of the per-sample wrappers wherever one depends on another, so
// the results are the same, sample for sample.
//
// Line is the line policy: Line::run(L, R, in, out) runs one line sample of
// both channels (in and out hold left and right).

#include "hot_path.h"
#include "stereo_steps.h"
#include "vibrato_records.h"

namespace Korventon {

// How the line rate relates to the host rate (the stereo functions of the
// rate table).
enum class RateBand { Oversampled, Native, Downsampled };

KVT_INLINE RateBand rate_band_of(const vibrato_state* L)
{
    if (L->rateBand == 0) return RateBand::Oversampled;
    if (L->rateBand == 1) return RateBand::Native;
    return RateBand::Downsampled;
}

// Host frames per stage pass: the stages' buffers stay in the first-level cache.
constexpr int kScannerChunk = 64;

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

// `count` line samples of both channels (in and out hold left and right of
// each), each between its control and its lock step; unless distance is
// nullptr, distance[m / every] receives the scanners' phase distance after
// every every-th sample m (the last line sample of each host frame).
template <typename Line>
KVT_INLINE void line_samples(vibrato_state* L, vibrato_state* R, const v2d* in, v2d* out,
                             double* distance, int count, int every = 1)
{
    auto finish = [&](int m, double g) {
        lock_step(L, R, g);
        if (distance && (m + 1) % every == 0) distance[m / every] = phase_distance(L, R);
    };
    if constexpr (RunsItself<Line>::value) {
        Line::samples(L, R, in, out, distance, count, every);
    } else {
        const RandomBlends blends(L, R);
        for (int m = 0; m < count; ++m) {
            const double g = control_step(L, R, blends);
            double o[2];
            const double i2[2] = {in[m][0], in[m][1]};
            Line::run(L, R, i2, o);
            out[m] = v2d{o[0], o[1]};
            finish(m, g);
        }
    }
}

// Two line samples per host frame; the second one's input is the zero of
// the zero-stuffing, and its down-filtered output is dropped.
template <typename Line>
KVT_INLINE void oversampled_chunk(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                  double* distance, int n)
{
    v2d lineIn[2 * kScannerChunk], lineOut[2 * kScannerChunk];
    {
        UpFilters up(L, R);
        for (int i = 0; i < n; ++i) {
            lineIn[2 * i] = up(v2d{2.0 * l[i], 2.0 * r[i]});
            lineIn[2 * i + 1] = up(v2d{0.0, 0.0});
        }
    }
    line_samples<Line>(L, R, lineIn, lineOut, distance, 2 * n, 2);
    DownFilters down(L, R);
    for (int i = 0; i < n; ++i) {
        const v2d z = down.step(lineOut[2 * i]);
        down.advance(lineOut[2 * i + 1]);
        l[i] = z[0];
        r[i] = z[1];
    }
}

// One line sample per host frame, the anti-alias filter before the line only.
template <typename Line>
KVT_INLINE void native_chunk(vibrato_state* L, vibrato_state* R, double* l, double* r,
                             double* distance, int n)
{
    v2d lineIn[kScannerChunk], lineOut[kScannerChunk];
    {
        UpFilters up(L, R);
        for (int i = 0; i < n; ++i) lineIn[i] = up(v2d{2.0 * l[i], 2.0 * r[i]});
    }
    line_samples<Line>(L, R, lineIn, lineOut, distance, n);
    for (int i = 0; i < n; ++i) {
        l[i] = 0.5 * lineOut[i][0];
        r[i] = 0.5 * lineOut[i][1];
    }
}

// A line sample on every second or fourth host frame; the down filter sees
// zeros in between.
template <typename Line>
KVT_INLINE void downsampled_chunk(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                  double* distance, int n)
{
    v2d lineIn[kScannerChunk];
    // Cleared, though only the entries the lines write are read, so that no
    // build's analysis sees a value read before it is set.
    v2d lineOut[kScannerChunk] = {};
    double after[kScannerChunk];
    int at[kScannerChunk];
    const uint32_t mask = static_cast<uint32_t>(L->downsampleMask);
    int count = 0;
    {
        UpFilters up(L, R);
        for (int i = 0; i < n; ++i) {
            const v2d u = up(v2d{2.0 * l[i], 2.0 * r[i]});
            if ((mask & (L->downsampleCounter + uint32_t(i))) == 0) {
                at[count] = i;
                lineIn[count++] = u;
            }
        }
    }
    L->downsampleCounter += uint32_t(n);
    const double before = distance ? phase_distance(L, R) : 0.0;
    line_samples<Line>(L, R, lineIn, lineOut, distance ? after : nullptr, count);
    const double gain = L->downsampleGain;
    DownFilters down(L, R);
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
KVT_INLINE void scanner_block_in_band(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                      double* distance, int frames)
{
    for (int pos = 0; pos < frames; pos += kScannerChunk) {
        const int n = frames - pos < kScannerChunk ? frames - pos : kScannerChunk;
        double* d = distance ? distance + pos : nullptr;
        if (Band == RateBand::Oversampled)
            oversampled_chunk<Line>(L, R, l + pos, r + pos, d, n);
        else if (Band == RateBand::Native)
            native_chunk<Line>(L, R, l + pos, r + pos, d, n);
        else
            downsampled_chunk<Line>(L, R, l + pos, r + pos, d, n);
    }
}

template <typename Line>
KVT_INLINE void scanner_block(vibrato_state* L, vibrato_state* R, double* l, double* r,
                              double* distance, int frames)
{
    switch (rate_band_of(L)) {
    case RateBand::Oversampled:
        scanner_block_in_band<RateBand::Oversampled, Line>(L, R, l, r, distance, frames);
        break;
    case RateBand::Native:
        scanner_block_in_band<RateBand::Native, Line>(L, R, l, r, distance, frames);
        break;
    case RateBand::Downsampled:
        scanner_block_in_band<RateBand::Downsampled, Line>(L, R, l, r, distance, frames);
        break;
    }
}

}  // namespace Korventon
