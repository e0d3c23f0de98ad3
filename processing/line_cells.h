#pragma once

// The chain of 18 cells that the B3 and High Resolution lines share, for one
// channel or for both channels side by side (one channel per vector lane).

#include "fasttanh.h"
#include "hot_path.h"
#include "vibrato_records.h"

#include <algorithm>
#include <cstring>

namespace Korventon {

typedef double v2d __attribute__((vector_size(16)));
typedef double v4d __attribute__((vector_size(32)));
// Four-lane values only pass between functions that are inlined into one
// per-sample function, so the calling convention they would have without AVX
// never comes into play.
#pragma GCC diagnostic ignored "-Wpsabi"

// The saturated stored values of a cell's first section: FASTTANH(drive v) /
// drive for its stored input and output.
// With u = v^2 and D = drive^2 that is v N(u) / M(u), the approximant's
// polynomials in (D u) with the powers of D taken into the coefficients
// (cell_chain_derive), in Horner form.
template <typename V>
struct SaturationCoefs {
    V n3, n2, n1, m3, m2, m1;
};

template <typename V, typename K>
KVT_INLINE V saturated(const SaturationCoefs<K>& k, V v)
{
    const V u = v * v;
    const V n = (u * (u * (u * k.n3 + k.n2) + k.n1) + 135135.0);
    const V m = (u * (u * (u * k.m3 + k.m2) + k.m1) + 135135.0);
    return v * n / m;
}

// Each section is y = m x + (1 - m) a with a = c (stored output - x) + stored
// input, that is y = k x + d with k = m - (1 - m) c and d = (1 - m) (c stored
// output + stored input), where d does not depend on this sample's input. A
// whole cell is then s3 = k1 k2 k3 x + (k2 k3 d1 + k3 d2 + d3): the next cell
// waits for one multiply-add only, and s1 and s2 are worked out beside it.
inline void cell_chain_derive(vibrato_state* s)
{
    cell_chain_constants& cc = s->cellChain;
    for (int j = 0; j < 3; ++j) {
        cc.q[j] = 1.0 - s->cellMix[j];
        cc.k[j] = s->cellMix[j] - cc.q[j] * s->cellCoef[j];
    }
    cc.k23 = cc.k[1] * cc.k[2];
    cc.k123 = cc.k[0] * cc.k23;
    const double D = s->drive * s->drive;
    const double n[6] = {D * D * D, 378.0 * D * D, 17325.0 * D,
                         28.0 * D * D * D, 3150.0 * D * D, 62370.0 * D};
    std::copy(n, n + 6, cc.saturation);
}

template <typename V>
struct CellCoefs {
    V c[3], k[3], q[3], k23, k123;
};

// Which section outputs a line reads: every one, or only each cell's last.
enum class TapUse { AllSections, CellOutputs };

template <TapUse Use, typename V>
KVT_INLINE V cell_step(const CellCoefs<V>& cc, V x, V t1, V t2, V& in1, V& ap1, V& in2, V& ap2,
                       V& in3, V& ap3, V* taps)
{
    const V b1 = cc.c[0] * t2 + t1;
    const V b2 = cc.c[1] * ap2 + in2;
    const V b3 = cc.c[2] * ap3 + in3;
    const V d1 = cc.q[0] * b1, d2 = cc.q[1] * b2, d3 = cc.q[2] * b3;
    const V s3 = cc.k123 * x + (cc.k23 * d1 + cc.k[2] * d2 + d3);
    const V s1 = cc.k[0] * x + d1;
    const V s2 = cc.k[1] * s1 + d2;
    in1 = x;
    ap1 = b1 - cc.c[0] * x;
    in2 = s1;
    ap2 = b2 - cc.c[1] * s1;
    in3 = s2;
    ap3 = b3 - cc.c[2] * s2;
    if (Use == TapUse::AllSections) {
        taps[0] = s1;
        taps[1] = s2;
    }
    taps[2] = s3;
    return s3;
}

KVT_INLINE CellCoefs<double> cell_coefs(const vibrato_state* s)
{
    const cell_chain_constants& k = s->cellChain;
    CellCoefs<double> cc;
    for (int j = 0; j < 3; ++j) {
        cc.c[j] = s->cellCoef[j];
        cc.q[j] = k.q[j];
        cc.k[j] = k.k[j];
    }
    cc.k23 = k.k23;
    cc.k123 = k.k123;
    return cc;
}

KVT_INLINE SaturationCoefs<double> saturation_coefs(const vibrato_state* s)
{
    const double* n = s->cellChain.saturation;
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

// Lanes left, right, left, right: both stored values of both channels.
KVT_INLINE SaturationCoefs<v4d> saturation_coefs(const vibrato_state* L, const vibrato_state* R)
{
    const double* l = L->cellChain.saturation;
    const double* r = R->cellChain.saturation;
    SaturationCoefs<v4d> k;
    v4d* lanes[6] = {&k.n3, &k.n2, &k.n1, &k.m3, &k.m2, &k.m1};
    for (int i = 0; i < 6; ++i) *lanes[i] = v4d{l[i], r[i], l[i], r[i]};
    return k;
}

KVT_INLINE v2d load2(const double* p)
{
    v2d v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

KVT_INLINE void store2(double* p, v2d v) { std::memcpy(p, &v, sizeof v); }

// Taps 0..54 of one channel: tap 0 is the line input, tap 3c + j the output of
// section j of cell c.
struct MonoTaps {
    double t[kLineSections + 1];
    KVT_INLINE double operator[](int i) const { return t[i]; }
};

// Taps of both channels, read one lane at a time.
struct PairTaps {
    v2d t[kLineSections + 1];
};

struct PairLane {
    const PairTaps* taps;
    int lane;
    KVT_INLINE double operator[](int i) const { return taps->t[i][lane]; }
};

// Runs the chain of one channel on taps.t[0].
template <TapUse Use>
KVT_INLINE void run_cells(vibrato_state* s, MonoTaps& taps)
{
    const CellCoefs<double> cc = cell_coefs(s);
    const SaturationCoefs<double> sat = saturation_coefs(s);
    double* hin = s->cellInputs;
    double* hap = s->cellAllpassOutputs;
    double v = taps.t[0];
    for (int cell = 0; cell < kLineCells; ++cell) {
        double* i3 = hin + kCellStride * 3 * cell;
        double* a3 = hap + kCellStride * 3 * cell;
        const double t1 = saturated(sat, i3[0]), t2 = saturated(sat, a3[0]);
        v = cell_step<Use>(cc, v, t1, t2, i3[0], a3[0], i3[kCellStride], a3[kCellStride],
                           i3[2 * kCellStride], a3[2 * kCellStride], taps.t + 3 * cell + 1);
    }
}

// Both channels' cell constants side by side, left and right.
KVT_INLINE CellCoefs<v2d> pair_cell_coefs(const vibrato_state* L, const vibrato_state* R)
{
    const CellCoefs<double> cl = cell_coefs(L), cr = cell_coefs(R);
    CellCoefs<v2d> cc;
    for (int j = 0; j < 3; ++j) {
        cc.c[j] = v2d{cl.c[j], cr.c[j]};
        cc.k[j] = v2d{cl.k[j], cr.k[j]};
        cc.q[j] = v2d{cl.q[j], cr.q[j]};
    }
    cc.k23 = v2d{cl.k23, cr.k23};
    cc.k123 = v2d{cl.k123, cr.k123};
    return cc;
}

KVT_INLINE v4d join(v2d a, v2d b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3); }
KVT_INLINE v2d low(v4d v) { return __builtin_shufflevector(v, v, 0, 1); }
KVT_INLINE v2d high(v4d v) { return __builtin_shufflevector(v, v, 2, 3); }

// The six stored values of one cell of both channels.
struct CellHistory {
    v2d in1, ap1, in2, ap2, in3, ap3;
};

KVT_INLINE CellHistory load_history(const double* hin, const double* hap, int cell)
{
    const double* i3 = hin + kCellStride * 3 * cell;
    const double* a3 = hap + kCellStride * 3 * cell;
    return {load2(i3), load2(a3), load2(i3 + 2), load2(a3 + 2), load2(i3 + 4), load2(a3 + 4)};
}

KVT_INLINE void store_history(double* hin, double* hap, int cell, const CellHistory& h)
{
    double* i3 = hin + kCellStride * 3 * cell;
    double* a3 = hap + kCellStride * 3 * cell;
    store2(i3, h.in1);
    store2(i3 + 2, h.in2);
    store2(i3 + 4, h.in3);
    store2(a3, h.ap1);
    store2(a3 + 2, h.ap2);
    store2(a3 + 4, h.ap3);
}

// One cell of both channels: the saturation of both stored values of both
// channels is one four-lane vector.
template <TapUse Use>
KVT_INLINE v2d pair_cell(const CellCoefs<v2d>& cc, const SaturationCoefs<v4d>& sat, v2d x,
                         CellHistory& h, v2d* taps)
{
    const v4d t = saturated(sat, join(h.in1, h.ap1));
    return cell_step<Use>(cc, x, low(t), high(t), h.in1, h.ap1, h.in2, h.ap2, h.in3, h.ap3, taps);
}

// Runs both channels' chains on taps.t[0]; their histories are interleaved,
// so each pair of values is one load.
template <TapUse Use>
KVT_INLINE void run_cells_pair(vibrato_state* L, vibrato_state* R, PairTaps& taps)
{
    const CellCoefs<v2d> cc = pair_cell_coefs(L, R);
    const SaturationCoefs<v4d> sat = saturation_coefs(L, R);
    double* hin = L->cellInputs;
    double* hap = L->cellAllpassOutputs;
    v2d v = taps.t[0];
    for (int cell = 0; cell < kLineCells; ++cell) {
        CellHistory h = load_history(hin, hap, cell);
        v = pair_cell<Use>(cc, sat, v, h, taps.t + 3 * cell + 1);
        store_history(hin, hap, cell, h);
    }
}

// How many cells the second of two consecutive line samples runs behind the
// first. The second sample's cell reads what the first sample's cell left,
// through the saturation and its division: that many cells of the first
// sample's chain give it time to be ready.
constexpr int kCellLag = 4;

// Two consecutive line samples of both channels through the chains, each lane
// computing what run_cells_pair computes: while the first sample runs cell c,
// the second runs cell c - kCellLag, both samples and both channels in one
// four-lane vector.
template <TapUse Use>
KVT_INLINE void run_cells_two(vibrato_state* L, vibrato_state* R, PairTaps& first,
                              PairTaps& second)
{
    const CellCoefs<v2d> c2 = pair_cell_coefs(L, R);
    CellCoefs<v4d> c4;
    for (int j = 0; j < 3; ++j) {
        c4.c[j] = join(c2.c[j], c2.c[j]);
        c4.k[j] = join(c2.k[j], c2.k[j]);
        c4.q[j] = join(c2.q[j], c2.q[j]);
    }
    c4.k23 = join(c2.k23, c2.k23);
    c4.k123 = join(c2.k123, c2.k123);
    const SaturationCoefs<v4d> sat = saturation_coefs(L, R);
    double* hin = L->cellInputs;
    double* hap = L->cellAllpassOutputs;

    // What the first sample leaves in each cell, for the second.
    CellHistory between[kLineCells];
    v2d xFirst = first.t[0], xSecond = second.t[0];
    for (int cell = 0; cell < kCellLag; ++cell) {
        between[cell] = load_history(hin, hap, cell);
        xFirst = pair_cell<Use>(c2, sat, xFirst, between[cell], first.t + 3 * cell + 1);
    }
    for (int cell = kCellLag; cell < kLineCells; ++cell) {
        const int behind = cell - kCellLag;
        const CellHistory a = load_history(hin, hap, cell);
        const CellHistory& b = between[behind];
        v4d in1 = join(a.in1, b.in1), ap1 = join(a.ap1, b.ap1);
        v4d in2 = join(a.in2, b.in2), ap2 = join(a.ap2, b.ap2);
        v4d in3 = join(a.in3, b.in3), ap3 = join(a.ap3, b.ap3);
        const v4d t1 = saturated(sat, in1), t2 = saturated(sat, ap1);
        v4d taps[3];
        const v4d x = cell_step<Use>(c4, join(xFirst, xSecond), t1, t2, in1, ap1, in2, ap2, in3,
                                     ap3, taps);
        xFirst = low(x);
        xSecond = high(x);
        for (int j = Use == TapUse::AllSections ? 0 : 2; j < 3; ++j) {
            first.t[3 * cell + 1 + j] = low(taps[j]);
            second.t[3 * behind + 1 + j] = high(taps[j]);
        }
        between[cell] = {low(in1), low(ap1), low(in2), low(ap2), low(in3), low(ap3)};
        store_history(hin, hap, behind,
                      {high(in1), high(ap1), high(in2), high(ap2), high(in3), high(ap3)});
    }
    for (int cell = kLineCells - kCellLag; cell < kLineCells; ++cell) {
        xSecond = pair_cell<Use>(c2, sat, xSecond, between[cell], second.t + 3 * cell + 1);
        store_history(hin, hap, cell, between[cell]);
    }
}

// Both channels side by side is only possible on interleaved histories.
inline bool cells_interleaved(const vibrato_state* L, const vibrato_state* R)
{
    return R->cellInputs == L->cellInputs + 1 && R->cellAllpassOutputs == L->cellAllpassOutputs + 1;
}

}  // namespace Korventon
