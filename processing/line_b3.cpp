#include "line_cells.h"
#include "line_common.h"
#include "line_models.h"

namespace Korventon {

namespace {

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

// Sixteen stator positions read the plates, k and 16 - k sharing a plate, and
// the scanner reads between two neighbouring positions.
template <typename Plates>
KVT_INLINE double b3_scan_and_output(vibrato_state* st, const Plates& P, double x)
{
    line_inertia_and_spread(st);
    double frac;
    const int i = line_index(line_position(st), kStatorCount, &frac);
    // Position p reads plate p up to 8 and plate 16 - p beyond.
    const int lower = i <= 8 ? i : kStatorCount - i;
    const int upper = i + 1 <= 8 ? i + 1 : kStatorCount - (i + 1);
    const double scanned = P[lower] * (1.0 - frac) + P[upper] * frac;
    line_stator_weights(st, i, frac);
    return line_output(st, scanned, x);
}

}  // namespace

KVT_HOT_PATH void vibrato_process_mono(vibrato_state* s, const double* in, double* out)
{
    line_crossfade(s);
    const double x = flush(*in);
    MonoTaps taps;
    taps.t[0] = line_input(s, x);
    run_cells<TapUse::CellOutputs>(s, taps);
    double P[9];
    b3_plates(s->modeWeight, s->tremoloFactors, taps, P);
    *out = b3_scan_and_output(s, P, x);
}

// The same arithmetic as two calls of vibrato_process_mono.
KVT_HOT_PATH void vibrato_process_pair_b3(vibrato_state* L, vibrato_state* R, const double* in,
                                          double* out)
{
    line_crossfade(L);
    line_crossfade(R);
    const double xL = flush(in[0]), xR = flush(in[1]);
    PairTaps taps;
    taps.t[0] = v2d{line_input(L, xL), line_input(R, xR)};
    run_cells_pair<TapUse::CellOutputs>(L, R, taps);
    v2d w[3], f[6], P[9];
    for (int k = 0; k < 3; ++k) w[k] = v2d{L->modeWeight[k], R->modeWeight[k]};
    for (int k = 0; k < 6; ++k) f[k] = v2d{L->tremoloFactors[k], R->tremoloFactors[k]};
    b3_plates(w, f, taps.t, P);
    out[0] = b3_scan_and_output(L, PairPlates{P, 0}, xL);
    out[1] = b3_scan_and_output(R, PairPlates{P, 1}, xR);
}

}  // namespace Korventon
