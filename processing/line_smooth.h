#pragma once

// Steps of the SMOOTH line: the depth curve along the sweep, the delay read
// from the history ring, and the 16-point amplitude curve and output that its
// all-pass variant shares.

#include "fasttanh.h"
#include "flush.h"
#include "hot_path.h"
#include "line_common.h"
#include "vibrato_records.h"

#include <cmath>

namespace Korventon {

// 1 - |2u - 1|: 0 at u = 0 and 1, 1 at u = 0.5.
KVT_INLINE double smooth_triangle(double u) { return 1.0 - std::fabs(2.0 * u - 1.0); }

// The modulation depth in units of one cell's delay (5/96000 s) along the
// sweep, per depth: V1 linear up to 8, V2 a quintic up to about 12, V3 an
// S-curve up to 18. Also for both channels as vector lanes.
template <typename V>
KVT_INLINE V smooth_depth(const V modeWeight[3], V t)
{
    const V c = 1.06 * t - 0.53;
    const V a = ((t - c * c * c) - 0.148877) * 1.4240024151081;
    const V s3 = a > 1.0 ? V{} + 18.0 : 18.0 * a;
    const V t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
    const V s2 = 12.0 * (0.713752913752904 * t - 1.77156177156172 * t2 + 9.93317793317784 * t3 -
                         13.1282051282051 * t4 + 5.25128205128204 * t5 + 0.000777000777000936);
    const V s1 = 8.0 * t;
    return modeWeight[2] * s3 + modeWeight[1] * s2 + modeWeight[0] * s1;
}

// Element n of the history ring, around the circle.
KVT_INLINE double smooth_ring(const double* ring, unsigned n)
{
    return ring[n & (kHistoryRingSize - 1)];
}

// Cubic reading of the history ring `delay` samples (plus one) behind the
// value last written at `written`. The offset of two ring lengths keeps the
// position positive for every delay the line can ask for; the indices wrap
// in unsigned arithmetic, so even a position from a wild delay stays inside.
KVT_INLINE double smooth_delay_read(const double* ring, int written, double delay)
{
    const double p = written - delay + 2.0 * kHistoryRingSize;
    const int whole = truncToInt(p);
    const unsigned i = static_cast<unsigned>(whole);
    const double g = 1.0 - (p - whole), g2 = g * g, g3 = g2 * g;
    return 0.5 * ((g3 - g2) * smooth_ring(ring, i - 2u) +
                  (4.0 * g2 - 3.0 * g3 + g) * smooth_ring(ring, i - 1u) +
                  (2.0 * g2 - g3 - g) * smooth_ring(ring, i + 1u) +
                  (3.0 * g3 - 5.0 * g2 + 2.0) * smooth_ring(ring, i));
}

// One shelving stage of the SMOOTH line: the one-pole s := (s - a) c + a,
// then the output a k + s (1 - k). That output equals alpha a + beta (old s)
// with the constants below, so that the chain of five stages waits for one
// multiply-add per stage; the stored state keeps the one-pole form.
KVT_INLINE void smooth_stage_constants(double c, double k, double* alpha, double* beta)
{
    *alpha = k + (1.0 - k) * (1.0 - c);
    *beta = (1.0 - k) * c;
}

KVT_INLINE double smooth_stage(double* stage, double a, double c, double alpha, double beta)
{
    const double out = alpha * a + beta * *stage;
    *stage = flush((*stage - a) * c + a);
    return out;
}

// What the five stages of the SMOOTH line start from at scanner position u:
// the history ring read `depth` behind the value written at `written`, through
// the position's saturation, and the stages' coefficient and constants
// between the two sections around that depth.
struct SmoothScan {
    double a, c, alpha, beta;
};

KVT_INLINE SmoothScan smooth_scan(const vibrato_state* st, int written, double u)
{
    const double t = smooth_triangle(u);
    const double depth = smooth_depth(st->modeWeight, t);
    const double r = smooth_delay_read(st->historyRing, written, depth * st->smoothDelayScale);

    const double w0 = st->modeWeight[0], w1 = st->modeWeight[1], w2 = st->modeWeight[2];
    const double G = (2.22222222222 * w0 + 3.33333333333 * w1 + 5.0 * w2) * t + 0.25;
    SmoothScan scan;
    scan.a = FASTTANH(st->drive * G * r) * st->invDrive / G;

    const int j = truncToInt(depth);
    int lo = j, hi = j + 1;
    if (j < 0) lo = hi = 0;
    if (j >= kSmoothSections - 1) lo = hi = kSmoothSections - 1;
    const double phi = depth - j;
    scan.c = st->smoothCoef[lo] * (1.0 - phi) + st->smoothCoef[hi] * phi;
    const double k = st->smoothGain[lo] * (1.0 - phi) + st->smoothGain[hi] * phi;
    smooth_stage_constants(scan.c, k, &scan.alpha, &scan.beta);
    return scan;
}

// The amplitude (tremolo) curve of the current depth blend: full level in the
// middle of the sweep, the tremolo factors towards its ends.
KVT_INLINE void smooth_amplitude_table(const vibrato_state* s, const double* w,
                                       double A[kSmoothAmplitudePoints])
{
    const double w0 = w[0], w1 = w[1], w2 = w[2];
    const double* f = s->tremoloFactors;
    A[0] = f[0];
    A[1] = f[1];
    A[2] = w0 * f[2] + w1 * f[2] + w2 * f[3];
    A[3] = w0 * f[3] + w1 * f[4] + w2;
    A[4] = w0 * f[4] + w1 + w2;
    A[5] = w0 * f[5] + w1 + w2;
    for (int k = 6; k <= 10; ++k) A[k] = 1.0;
    for (int k = 11; k < kSmoothAmplitudePoints; ++k) A[k] = A[kSmoothAmplitudePoints - k];
}

KVT_INLINE void smooth_amplitude_table(const vibrato_state* s, double A[kSmoothAmplitudePoints])
{
    smooth_amplitude_table(s, s->modeWeight, A);
}

// The point j + n of the amplitude curve, around the circle: j - 1 and j - 2
// wrap to the top at j = 0 and 1, j + 1 to the bottom at j = 15.
KVT_INLINE double smooth_amplitude_point(const double A[kSmoothAmplitudePoints], int j, int n)
{
    return A[static_cast<unsigned>(j + n) & (kSmoothAmplitudePoints - 1)];
}

// Cubic reading of the amplitude curve at 16u (j its whole part, frac the
// rest): at frac 0 it gives A[j - 1], towards frac 1 A[j].
KVT_INLINE double smooth_amplitude(const double A[kSmoothAmplitudePoints], int j, double frac)
{
    const double e = 1.0 - frac, e2 = e * e, e3 = e2 * e;
    return 0.5 * ((3.0 * e3 - 5.0 * e2 + 2.0) * smooth_amplitude_point(A, j, 0) +
                  (2.0 * e2 - e3 - e) * smooth_amplitude_point(A, j, 1) +
                  (4.0 * e2 - 3.0 * e3 + e) * smooth_amplitude_point(A, j, -1) +
                  (e3 - e2) * smooth_amplitude_point(A, j, -2));
}

// The amplitude curve of the current depth blend at scanner position u.
KVT_INLINE double smooth_amplitude_at(const vibrato_state* s, double u)
{
    double A[kSmoothAmplitudePoints];
    smooth_amplitude_table(s, A);
    double frac;
    const int j = line_index(u, kSmoothAmplitudePoints, &frac);
    return smooth_amplitude(A, j, frac);
}

// The amplitude curve of the current depth blend, made again only when the
// blend or the tremolo factors have changed.
KVT_INLINE const double* smooth_amplitude_curve(vibrato_state* s, const double* modeWeight)
{
    double* w = s->smoothAmplitudeWeights;
    if (!s->smoothAmplitudeValid || w[0] != modeWeight[0] || w[1] != modeWeight[1] ||
        w[2] != modeWeight[2]) {
        smooth_amplitude_table(s, modeWeight, s->smoothAmplitude);
        for (int k = 0; k < 3; ++k) w[k] = modeWeight[k];
        s->smoothAmplitudeValid = 1;
    }
    return s->smoothAmplitude;
}

// Amplitude, display weights and output of a line whose scanned signal is a,
// at scanner position u.
KVT_INLINE double smooth_finish(vibrato_state* s, double u, double a, double x)
{
    const double* A = smooth_amplitude_curve(s, s->modeWeight);
    double frac;
    const int j = line_index(u, kSmoothAmplitudePoints, &frac);
    const double v = smooth_amplitude(A, j, frac) * a;
    line_stator_weights(s, j, frac);
    return line_output(s, v, x);
}

}  // namespace Korventon
