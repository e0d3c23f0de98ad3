#pragma once

// The chain of 18 cells that the B3 and High Resolution lines share, for one
// channel or for both channels side by side (one channel per vector lane).

#include "fasttanh.h"
#include "hot_path.h"
#include "vibrato_records.h"

#include <cstring>

namespace Korventon {

typedef double v2d __attribute__((vector_size(16)));
// The saturated stored values of a cell's first section: FASTTANH(drive v) /
// drive for its stored input and output.
// With y = (drive v)^2 that is v N(y) / D(y), the approximant's two
// polynomials in Horner form: the same value with fewer operations.
template <typename V>
KVT_INLINE V saturated(const V& drive, V v)
{
    const V dv = drive * v;
    const V y = dv * dv;
    const V n = (y * (y * (y + 378.0) + 17325.0) + 135135.0);
    const V d = (y * (y * (y * 28.0 + 3150.0) + 62370.0) + 135135.0);
    return v * n / d;
}

template <typename V>
KVT_INLINE void saturate(const V& drive, V in, V ap, V* tIn, V* tAp)
{
    *tIn = saturated(drive, in);
    *tAp = saturated(drive, ap);
}

// Each section is y = m x + (1 - m) a with a = c (stored output - x) + stored
// input, that is y = k x + d with k = m - (1 - m) c and d = (1 - m) (c stored
// output + stored input), where d does not depend on this sample's input. A
// whole cell is then s3 = k1 k2 k3 x + (k2 k3 d1 + k3 d2 + d3): the next cell
// waits for one multiply-add only, and s1 and s2 are worked out beside it.
template <typename V>
struct CellCoefs {
    V c[3], k[3], q[3], k23, k123, drive;
};

template <typename V>
KVT_INLINE V cell_step(const CellCoefs<V>& cc, V x, V& in1, V& ap1, V& in2, V& ap2, V& in3, V& ap3,
                       V* taps)
{
    V t1, t2;
    saturate(cc.drive, in1, ap1, &t1, &t2);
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
    taps[0] = s1;
    taps[1] = s2;
    taps[2] = s3;
    return s3;
}

KVT_INLINE CellCoefs<double> cell_coefs(const vibrato_state* s)
{
    CellCoefs<double> cc;
    for (int j = 0; j < 3; ++j) {
        cc.c[j] = s->cellCoef[j];
        cc.q[j] = 1.0 - s->cellMix[j];
        cc.k[j] = s->cellMix[j] - cc.q[j] * cc.c[j];
    }
    cc.k23 = cc.k[1] * cc.k[2];
    cc.k123 = cc.k[0] * cc.k23;
    cc.drive = s->drive;
    return cc;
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
KVT_INLINE void run_cells(vibrato_state* s, MonoTaps& taps)
{
    const CellCoefs<double> cc = cell_coefs(s);
    double* hin = s->cellInputs;
    double* hap = s->cellAllpassOutputs;
    double v = taps.t[0];
    for (int cell = 0; cell < kLineCells; ++cell) {
        double* i3 = hin + kCellStride * 3 * cell;
        double* a3 = hap + kCellStride * 3 * cell;
        v = cell_step(cc, v, i3[0], a3[0], i3[kCellStride], a3[kCellStride], i3[2 * kCellStride],
                      a3[2 * kCellStride], taps.t + 3 * cell + 1);
    }
}

// Runs both channels' chains on taps.t[0]; their histories are interleaved,
// so each pair of values is one load.
KVT_INLINE void run_cells_pair(vibrato_state* L, vibrato_state* R, PairTaps& taps)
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
    cc.drive = v2d{cl.drive, cr.drive};

    double* hin = L->cellInputs;
    double* hap = L->cellAllpassOutputs;
    v2d v = taps.t[0];
    for (int cell = 0; cell < kLineCells; ++cell) {
        double* i3 = hin + kCellStride * 3 * cell;
        double* a3 = hap + kCellStride * 3 * cell;
        v2d in1 = load2(i3), in2 = load2(i3 + 2), in3 = load2(i3 + 4);
        v2d ap1 = load2(a3), ap2 = load2(a3 + 2), ap3 = load2(a3 + 4);
        v = cell_step(cc, v, in1, ap1, in2, ap2, in3, ap3, taps.t + 3 * cell + 1);
        store2(i3, in1);
        store2(i3 + 2, in2);
        store2(i3 + 4, in3);
        store2(a3, ap1);
        store2(a3 + 2, ap2);
        store2(a3 + 4, ap3);
    }
}

// Both channels side by side is only possible on interleaved histories.
inline bool cells_interleaved(const vibrato_state* L, const vibrato_state* R)
{
    return R->cellInputs == L->cellInputs + 1 && R->cellAllpassOutputs == L->cellAllpassOutputs + 1;
}

}  // namespace Korventon
