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
typedef double v8d __attribute__((vector_size(64)));
// Four-lane values only pass between functions that are inlined into one
// block function, so the calling convention they would have without AVX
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
    const double n[6] = {D * D * D,        378.0 * D * D,  17325.0 * D,
                         28.0 * D * D * D, 3150.0 * D * D, 62370.0 * D};
    std::copy(n, n + 6, cc.saturation);
}

// Empties the channel's cell histories (its own slots of the interleaved ones).
inline void cell_chain_clear(vibrato_state* s)
{
    for (int i = 0; i < kLineSections; ++i) {
        s->cellInputs[kCellStride * i] = 0.0;
        s->cellAllpassOutputs[kCellStride * i] = 0.0;
    }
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

// The input and the taps of one line sample of a line with cells.
struct CellFront {
    PairTaps taps;
    v2d x;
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

// The cells of a run of consecutive line samples, both channels, as a
// wavefront: while one sample runs its first nine cells on the low two lanes
// of a vector, the sample before it runs its last nine on the high two, each
// cell nine cells behind the sample after it. A sample's cell reads what the
// sample before left in it nine cells earlier, which gives the saturation
// and its division time to be ready. Each lane computes what run_cells_pair
// computes.
constexpr int kHalfCells = kLineCells / 2;

// The constants of the four-lane steps: both channels twice.
struct StreamCoefs {
    CellCoefs<v2d> pair;
    CellCoefs<v4d> both;
    SaturationCoefs<v4d> sat;
    SaturationCoefs<v8d> sat8;  // both stored values of both samples
};

KVT_INLINE StreamCoefs stream_coefs(const vibrato_state* L, const vibrato_state* R)
{
    StreamCoefs k;
    k.pair = pair_cell_coefs(L, R);
    for (int j = 0; j < 3; ++j) {
        k.both.c[j] = join(k.pair.c[j], k.pair.c[j]);
        k.both.k[j] = join(k.pair.k[j], k.pair.k[j]);
        k.both.q[j] = join(k.pair.q[j], k.pair.q[j]);
    }
    k.both.k23 = join(k.pair.k23, k.pair.k23);
    k.both.k123 = join(k.pair.k123, k.pair.k123);
    k.sat = saturation_coefs(L, R);
    const v4d* from[6] = {&k.sat.n3, &k.sat.n2, &k.sat.n1, &k.sat.m3, &k.sat.m2, &k.sat.m1};
    v8d* to[6] = {&k.sat8.n3, &k.sat8.n2, &k.sat8.n1, &k.sat8.m3, &k.sat8.m2, &k.sat8.m1};
    for (int i = 0; i < 6; ++i)
        *to[i] = __builtin_shufflevector(*from[i], *from[i], 0, 1, 2, 3, 0, 1, 2, 3);
    return k;
}

// Where the wavefront keeps the cells' values: cell c < 9 in the low half of
// slot c, cell c + 9 in the high half, both channels. A sample entering runs
// cell c on the low lanes at the step at which the sample finishing runs cell
// c + 9 on the high lanes, so each step reads and writes one slot in place
// and no value ever changes lanes.
struct alignas(64) CellSlot {
    v4d v[6];  // in1, ap1 (side by side: the saturation's eight lanes), in2, ap2, in3, ap3
};

KVT_INLINE v2d slot_half(const CellSlot& s, int value, int half)
{
    return load2(reinterpret_cast<const double*>(&s.v[value]) + 2 * half);
}

KVT_INLINE void set_slot_half(CellSlot& s, int value, int half, v2d x)
{
    store2(reinterpret_cast<double*>(&s.v[value]) + 2 * half, x);
}

KVT_INLINE CellHistory slot_history(const CellSlot& s, int half)
{
    return {slot_half(s, 0, half), slot_half(s, 1, half), slot_half(s, 2, half),
            slot_half(s, 3, half), slot_half(s, 4, half), slot_half(s, 5, half)};
}

KVT_INLINE void set_slot_history(CellSlot& s, int half, const CellHistory& h)
{
    const v2d* values[6] = {&h.in1, &h.ap1, &h.in2, &h.ap2, &h.in3, &h.ap3};
    for (int i = 0; i < 6; ++i) set_slot_half(s, i, half, *values[i]);
}

constexpr int kEntering = 0, kFinishing = 1;

// Cell `step` of an entering sample, or cell `step` + 9 of a finishing one,
// with no sample beside it.
template <TapUse Use, int Half>
KVT_INLINE v2d cell_alone(const StreamCoefs& k, CellSlot& slot, PairTaps& t, int step, v2d x)
{
    CellHistory h = slot_history(slot, Half);
    x = pair_cell<Use>(k.pair, k.sat, x, h, t.t + 3 * (step + Half * kHalfCells) + 1);
    set_slot_history(slot, Half, h);
    return x;
}

// Both samples at `step`: the entering one at cell `step` of te, the
// finishing one at cell `step` + 9 of tf. x holds both running values.
template <TapUse Use>
KVT_INLINE void cell_pair_step(const StreamCoefs& k, CellSlot& slot, PairTaps& te, PairTaps& tf,
                               int step, v4d& x)
{
    v8d stored;
    std::memcpy(&stored, &slot.v[0], sizeof stored);
    const v8d t = saturated(k.sat8, stored);
    const v4d t1 = __builtin_shufflevector(t, t, 0, 1, 2, 3);
    const v4d t2 = __builtin_shufflevector(t, t, 4, 5, 6, 7);
    v4d in1, ap1, in2 = slot.v[2], ap2 = slot.v[3], in3 = slot.v[4], ap3 = slot.v[5];
    v4d out[3];
    x = cell_step<Use>(k.both, x, t1, t2, in1, ap1, in2, ap2, in3, ap3, out);
    for (int j = Use == TapUse::AllSections ? 0 : 2; j < 3; ++j) {
        te.t[3 * step + 1 + j] = low(out[j]);
        tf.t[3 * (step + kHalfCells) + 1 + j] = high(out[j]);
    }
    const v4d results[6] = {in1, ap1, in2, ap2, in3, ap3};
    for (int i = 0; i < 6; ++i) slot.v[i] = results[i];
}

// The wavefront's own values between calls: the slots, the running value
// of the sample that has run only its first nine cells (the low half of x),
// and whether there is one.
struct CellWavefront {
    CellSlot slots[kHalfCells];
    v4d x;
    int32_t inFlight;
};

// Nine steps: `enter` (if any) runs its first nine cells and `finish` (if
// any) its last nine; the low half of x holds the running value of the
// sample that has run its first nine, and receives enter's.
template <TapUse Use>
KVT_INLINE void wavefront_half(const StreamCoefs& k, CellSlot* slots, PairTaps* enter,
                               PairTaps* finish, v4d& x)
{
    if (enter && finish) {
        x = join(enter->t[0], low(x));
#pragma GCC unroll 9
        for (int step = 0; step < kHalfCells; ++step)
            cell_pair_step<Use>(k, slots[step], *enter, *finish, step, x);
    } else if (enter) {
        v2d v = enter->t[0];
#pragma GCC unroll 9
        for (int step = 0; step < kHalfCells; ++step)
            v = cell_alone<Use, kEntering>(k, slots[step], *enter, step, v);
        x = join(v, v);
    } else if (finish) {
        v2d v = low(x);
#pragma GCC unroll 9
        for (int step = 0; step < kHalfCells; ++step)
            v = cell_alone<Use, kFinishing>(k, slots[step], *finish, step, v);
    }
}

// The wavefront takes over the cells' values as the channel records keep
// them (interleaved left and right), with no sample in flight.
KVT_INLINE void wavefront_load(CellWavefront& w, const double* hin, const double* hap)
{
    for (int cell = 0; cell < kLineCells; ++cell)
        set_slot_history(w.slots[cell % kHalfCells], cell / kHalfCells,
                         load_history(hin, hap, cell));
    w.x = v4d{0.0, 0.0, 0.0, 0.0};
    w.inFlight = 0;
}

// And hands them back; no sample may be in flight.
KVT_INLINE void wavefront_store(const CellWavefront& w, double* hin, double* hap)
{
    for (int cell = 0; cell < kLineCells; ++cell)
        store_history(hin, hap, cell, slot_history(w.slots[cell % kHalfCells], cell / kHalfCells));
}

// Both channels side by side is only possible on interleaved histories.
inline bool cells_interleaved(const vibrato_state* L, const vibrato_state* R)
{
    return R->cellInputs == L->cellInputs + 1 && R->cellAllpassOutputs == L->cellAllpassOutputs + 1;
}

}  // namespace Korventon
