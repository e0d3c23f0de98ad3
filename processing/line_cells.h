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

// The cells of a run of consecutive line samples, both channels, as two
// streams: one takes the samples 0, 2, 4, ... cell after cell, the other the
// samples 1, 3, 5, ... kCellLag cells behind it, and both streams are the
// four lanes of one vector. A sample's cell reads what the sample before
// left in it: for the second stream that happened kCellLag cells ago, which
// gives the saturation and its division time to be ready, for the first
// 18 - kCellLag cells ago. Each lane computes what run_cells_pair computes.
constexpr int kCellLag = kLineCells / 2;

// The constants of the four-lane steps: both channels twice.
struct StreamCoefs {
    CellCoefs<v2d> pair;
    CellCoefs<v4d> both;
    SaturationCoefs<v4d> sat;
    SaturationCoefs<v8d> sat8;  // both stored values of both streams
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

// What one step of the two streams reads, both channels: in the low half the
// first stream's stored values of its cell, in the high half the second
// stream's of its cell. Each step leaves its results where the step that
// reads them next finds them, so no value is gathered from two places.
struct CellSlot {
    v4d v[6];  // in1, ap1, in2, ap2, in3, ap3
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

// The step at which the first stream runs cell c is c; the second stream
// runs cell c at step c + kCellLag (around the 18 steps of a round).
constexpr int kFirst = 0, kSecond = 1;
KVT_INLINE int second_step_of(int cell) { return (cell + kCellLag) % kLineCells; }

// Cell `step` of the first stream's sample alone.
template <TapUse Use>
KVT_INLINE v2d first_alone(const StreamCoefs& k, CellSlot* slots, PairTaps& t, int step, v2d x)
{
    CellHistory h = slot_history(slots[step], kFirst);
    x = pair_cell<Use>(k.pair, k.sat, x, h, t.t + 3 * step + 1);
    set_slot_history(slots[second_step_of(step)], kSecond, h);
    return x;
}

// The second stream's cell at `step` alone.
template <TapUse Use>
KVT_INLINE v2d second_alone(const StreamCoefs& k, CellSlot* slots, PairTaps& t, int step, v2d x)
{
    const int cell = (step + kLineCells - kCellLag) % kLineCells;
    CellHistory h = slot_history(slots[step], kSecond);
    x = pair_cell<Use>(k.pair, k.sat, x, h, t.t + 3 * cell + 1);
    set_slot_history(slots[cell], kFirst, h);
    return x;
}

// Both streams at `step`: the first at cell `step` of ta, the second at its
// own cell of tb. x holds both streams' cell inputs and receives their outputs.
template <TapUse Use>
KVT_INLINE void both_streams(const StreamCoefs& k, CellSlot* slots, PairTaps& ta, PairTaps& tb,
                             int step, v4d& x)
{
    const int cb = (step + kLineCells - kCellLag) % kLineCells;
    CellSlot& in = slots[step];
    v4d in1 = in.v[0], ap1 = in.v[1], in2 = in.v[2], ap2 = in.v[3], in3 = in.v[4], ap3 = in.v[5];
    const v8d t = saturated(k.sat8, __builtin_shufflevector(in1, ap1, 0, 1, 2, 3, 4, 5, 6, 7));
    const v4d t1 = __builtin_shufflevector(t, t, 0, 1, 2, 3);
    const v4d t2 = __builtin_shufflevector(t, t, 4, 5, 6, 7);
    v4d out[3];
    x = cell_step<Use>(k.both, x, t1, t2, in1, ap1, in2, ap2, in3, ap3, out);
    for (int j = Use == TapUse::AllSections ? 0 : 2; j < 3; ++j) {
        ta.t[3 * step + 1 + j] = low(out[j]);
        tb.t[3 * cb + 1 + j] = high(out[j]);
    }
    // Half a round behind, the second stream runs cell c at the step after
    // which the first one runs it again: both streams' results go to the
    // same slot, each to the other's half.
    static_assert(2 * kCellLag == kLineCells, "the streams are half a round apart");
    const v4d results[6] = {in1, ap1, in2, ap2, in3, ap3};
    CellSlot& next = slots[cb];
    for (int i = 0; i < 6; ++i) next.v[i] = __builtin_shufflevector(results[i], results[i], 2, 3, 0, 1);
}

// Replaces one half of x.
KVT_INLINE v4d with_first(v4d x, v2d a) { return __builtin_shufflevector(x, join(a, a), 4, 5, 2, 3); }
KVT_INLINE v4d with_second(v4d x, v2d b) { return __builtin_shufflevector(x, join(b, b), 0, 1, 4, 5); }

// The wavefront's own values between calls: the slots, the two streams'
// running values, which half of a round comes next, and whether a sample has
// run only the first half of its cells.
//
// A sample runs its first nine cells in one half round and its last nine in
// the next, on the same two lanes; the sample after it starts in that next
// half round on the other two lanes. A half round thus runs up to two
// samples: one starting, one finishing. While no sample is in flight, cell
// c's values are in the low half of slot c when the next half round is the
// first of a round, and in the high half of slot c + 9 (around the 18 slots)
// when it is the second.
struct CellWavefront {
    CellSlot slots[kLineCells];
    v4d x;
    int32_t half;
    int32_t inFlight;
};

// Steps 9 Half .. 9 Half + 8 of a round: `enter` runs its first nine cells,
// on the low lanes in the first half and on the high lanes in the second,
// and `finish` its last nine on the other lanes. Either may be absent.
template <TapUse Use, int Half>
KVT_INLINE void half_round(const StreamCoefs& k, CellSlot* slots, PairTaps* enter, PairTaps* finish,
                           v4d& x)
{
    constexpr int from = Half * kCellLag;
    PairTaps* first = Half == 0 ? enter : finish;
    PairTaps* second = Half == 0 ? finish : enter;
    if (enter) x = Half == 0 ? with_first(x, enter->t[0]) : with_second(x, enter->t[0]);
    if (first && second) {
#pragma GCC unroll 9
        for (int step = from; step < from + kCellLag; ++step)
            both_streams<Use>(k, slots, *first, *second, step, x);
    } else if (first) {
        // One stream alone: its running value stays a pair of lanes.
        v2d v = low(x);
#pragma GCC unroll 9
        for (int step = from; step < from + kCellLag; ++step)
            v = first_alone<Use>(k, slots, *first, step, v);
        x = with_first(x, v);
    } else if (second) {
        v2d v = high(x);
#pragma GCC unroll 9
        for (int step = from; step < from + kCellLag; ++step)
            v = second_alone<Use>(k, slots, *second, step, v);
        x = with_second(x, v);
    }
}

// One half round, the next in turn: `enter` starts its first nine cells and
// `finish` (if any) runs its last nine; x holds both streams' running values.
template <TapUse Use>
KVT_INLINE void wavefront_half(const StreamCoefs& k, CellSlot* slots, int& half, PairTaps* enter,
                               PairTaps* finish, v4d& x)
{
    if (half == 0)
        half_round<Use, 0>(k, slots, enter, finish, x);
    else
        half_round<Use, 1>(k, slots, enter, finish, x);
    if (enter) half ^= 1;
}

// The wavefront takes over the cells' values as the channel records keep
// them (interleaved left and right), with no sample in flight.
KVT_INLINE void wavefront_load(CellWavefront& w, const double* hin, const double* hap)
{
    for (int cell = 0; cell < kLineCells; ++cell)
        set_slot_history(w.slots[cell], kFirst, load_history(hin, hap, cell));
    w.x = v4d{0.0, 0.0, 0.0, 0.0};
    w.half = 0;
    w.inFlight = 0;
}

// And hands them back; no sample may be in flight.
KVT_INLINE void wavefront_store(const CellWavefront& w, double* hin, double* hap)
{
    for (int cell = 0; cell < kLineCells; ++cell) {
        const CellHistory h = w.half == 0 ? slot_history(w.slots[cell], kFirst)
                                          : slot_history(w.slots[second_step_of(cell)], kSecond);
        store_history(hin, hap, cell, h);
    }
}

// Both channels side by side is only possible on interleaved histories.
inline bool cells_interleaved(const vibrato_state* L, const vibrato_state* R)
{
    return R->cellInputs == L->cellInputs + 1 && R->cellAllpassOutputs == L->cellAllpassOutputs + 1;
}

}  // namespace Korventon
