#pragma once

// The B3 plate map, shared by the B3 line and the hand-over between models.

#include "hot_path.h"
#include "line_cells.h"
#include "vibrato_records.h"

namespace Korventon {

// Nine plates pick up fixed taps (each the output of a cell), weighted per
// depth and near the start of the line by the tremolo factors. V is one
// channel's value or both channels' side by side.
template <typename V, typename Taps>
KVT_INLINE void b3_plates(const V* w, const V* f, const Taps& tp, V* P)
{
    const V w0 = w[0], w1 = w[1], w2 = w[2];
    P[0] = f[0] * tp[0];
    P[1] = f[1] * tp[3];
    P[2] = w0 * f[2] * tp[6] + w1 * f[4] * tp[6] + w2 * f[4] * tp[9];
    P[3] = w0 * f[3] * tp[9] + w1 * tp[12] + w2 * tp[18];
    P[4] = w0 * f[4] * tp[12] + w1 * tp[18] + w2 * tp[27];
    P[5] = w0 * f[5] * tp[15] + w1 * tp[24] + w2 * tp[36];
    P[6] = w0 * tp[18] + w1 * tp[30] + w2 * tp[45];
    P[7] = w0 * tp[21] + w1 * tp[33] + w2 * tp[51];
    P[8] = w0 * tp[24] + w1 * tp[36] + w2 * tp[54];
}

struct PairPlates {
    const v2d* P;
    int lane;
    KVT_INLINE double operator[](int i) const { return P[i][lane]; }
};

// Sixteen stator positions read the plates, position p plate p up to 8 and
// plate 16 - p beyond; the scanner reads between positions i and i + 1.
template <typename Plates>
KVT_INLINE double b3_scanned(const Plates& P, int i, double frac)
{
    const int lower = i <= 8 ? i : kStatorCount - i;
    const int upper = i + 1 <= 8 ? i + 1 : kStatorCount - (i + 1);
    return P[lower] * (1.0 - frac) + P[upper] * frac;
}

}  // namespace Korventon
