#pragma once

// The High Resolution plate map, shared by the lines that scan 48 positions.

#include "hot_path.h"
#include "line_cells.h"
#include "line_common.h"
#include "vibrato_records.h"

namespace Korventon {

constexpr int kHiResPlates = 25;
constexpr int kHiResPositions = 48;

// Each plate is w0 (first column) + w1 (second) + w2 (third): a tap and a
// tremolo slot per depth, slot kNoFactor meaning no tremolo. The first four
// plates are the same for every depth and use the first column only.
struct HiResPlate {
    unsigned char tap[3];
    unsigned char slot[3];
};

constexpr unsigned char kNoFactor = kTremoloSlots;
constexpr int kHiResSharedPlates = 4;

constexpr HiResPlate kHiResPlateMap[kHiResPlates] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{1, 1, 1}, {6, 6, 6}},
    {{2, 2, 2}, {7, 7, 7}},
    {{3, 3, 3}, {1, 1, 1}},
    {{4, 4, 5}, {8, 8, 10}},
    {{5, 5, 7}, {9, 9, 11}},
    {{6, 6, 9}, {2, 2, 3}},
    {{7, 8, 12}, {12, 14, 16}},
    {{8, 10, 15}, {13, 15, 17}},
    {{9, 12, 18}, {3, 4, kNoFactor}},
    {{10, 14, 21}, {18, 20, kNoFactor}},
    {{11, 16, 24}, {19, 21, kNoFactor}},
    {{12, 18, 27}, {4, kNoFactor, kNoFactor}},
    {{13, 20, 30}, {22, kNoFactor, kNoFactor}},
    {{14, 22, 33}, {23, kNoFactor, kNoFactor}},
    {{15, 24, 36}, {5, kNoFactor, kNoFactor}},
    {{16, 26, 39}, {24, kNoFactor, kNoFactor}},
    {{17, 28, 42}, {25, kNoFactor, kNoFactor}},
    {{18, 30, 45}, {kNoFactor, kNoFactor, kNoFactor}},
    {{19, 31, 47}, {kNoFactor, kNoFactor, kNoFactor}},
    {{20, 32, 49}, {kNoFactor, kNoFactor, kNoFactor}},
    {{21, 33, 51}, {kNoFactor, kNoFactor, kNoFactor}},
    {{22, 34, 52}, {kNoFactor, kNoFactor, kNoFactor}},
    {{23, 35, 53}, {kNoFactor, kNoFactor, kNoFactor}},
    {{24, 36, 54}, {kNoFactor, kNoFactor, kNoFactor}},
};

// The state's tremolo factors, with the trailing 1 for the plates without
// tremolo.
struct StateFactors {
    const double* f;
};

KVT_INLINE StateFactors state_factors(const vibrato_state* s) { return {s->tremoloFactors}; }

// The value of stator position k (0..48): positions beyond 24 read the plates
// backwards, so that position 48 is plate 0 again. Only the two positions
// around the scanner are ever needed, so only their plates are summed.
template <typename Factors, typename Taps>
KVT_INLINE double hires_position(const double* modeWeight, const Factors& h, const Taps& tp, int k)
{
    const int plate = k < kHiResPlates ? k : kHiResPositions - k;
    const HiResPlate& q = kHiResPlateMap[plate];
    const double first = h.f[q.slot[0]] * tp[q.tap[0]];
    if (plate < kHiResSharedPlates) return first;
    return modeWeight[0] * first + modeWeight[1] * (h.f[q.slot[1]] * tp[q.tap[1]]) +
           modeWeight[2] * (h.f[q.slot[2]] * tp[q.tap[2]]);
}

template <typename Factors, typename Taps>
KVT_INLINE double hires_position(const vibrato_state* s, const Factors& h, const Taps& tp, int k)
{
    return hires_position(s->modeWeight, h, tp, k);
}

// The value between the two stator positions around u, linearly blended.
template <typename Taps>
KVT_INLINE double hires_scanned(const vibrato_state* s, const Taps& tp, double u)
{
    double frac;
    const int i = line_index(u, kHiResPositions, &frac);
    const StateFactors h = state_factors(s);
    return hires_position(s, h, tp, i) * (1.0 - frac) + hires_position(s, h, tp, i + 1) * frac;
}

// How a 48-position line takes its input and weights the two positions
// around the scanner: the High Resolution line keeps the history ring
// current and blends linearly.
struct LinearBlend {
    static KVT_INLINE double input(vibrato_state* s, double x) { return line_input(s, x); }
    static KVT_INLINE void weights(double frac, double* lower, double* upper)
    {
        *lower = 1.0 - frac;
        *upper = frac;
    }
};

// 48 stator positions over 25 plates; the scanner reads between two of them
// with the weights of Blend. The display still shows 16 positions, read from
// the same scanner position.
template <typename Blend, typename Taps>
KVT_INLINE double hires_scan_and_output(vibrato_state* st, const Taps& tp, double x)
{
    line_inertia_and_spread(st);
    const double u = line_position(st);
    double frac;
    const int i = line_index(u, kHiResPositions, &frac);
    const StateFactors h = state_factors(st);
    double lower, upper;
    Blend::weights(frac, &lower, &upper);
    const double scanned =
        hires_position(st, h, tp, i) * lower + hires_position(st, h, tp, i + 1) * upper;
    double displayFrac;
    const int j = line_index(u, kStatorCount, &displayFrac);
    line_stator_weights(st, j, displayFrac);
    return line_output(st, scanned, x);
}

// One channel's line sample through the cell chain.
template <typename Blend>
KVT_INLINE void hires_line(vibrato_state* s, const double* in, double* out)
{
    line_crossfade(s);
    const double x = flush(*in);
    MonoTaps taps;
    taps.t[0] = Blend::input(s, x);
    run_cells<TapUse::AllSections>(s, taps);
    *out = hires_scan_and_output<Blend>(s, taps, x);
}

// Both channels' line samples, the chains side by side; the same arithmetic
// as two calls of hires_line.
template <typename Blend>
KVT_INLINE void hires_line_pair(vibrato_state* L, vibrato_state* R, const double* in, double* out)
{
    line_crossfade(L);
    line_crossfade(R);
    const double xL = flush(in[0]), xR = flush(in[1]);
    PairTaps taps;
    taps.t[0] = v2d{Blend::input(L, xL), Blend::input(R, xR)};
    run_cells_pair<TapUse::AllSections>(L, R, taps);
    out[0] = hires_scan_and_output<Blend>(L, PairLane{&taps, 0}, xL);
    out[1] = hires_scan_and_output<Blend>(R, PairLane{&taps, 1}, xR);
}

}  // namespace Korventon
