#pragma once

// The steps of the block forms: the anti-alias sections of both channels
// side by side, and the control and lock steps that the two channels share
// once per line sample.

#include "flush.h"
#include "hot_path.h"
#include "line_cells.h"
#include "vibrato_pair.h"
#include "vibrato_records.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

typedef long long v2i __attribute__((vector_size(16)));

KVT_INLINE v2d trunc2(v2d v) { return v2d{std::trunc(v[0]), std::trunc(v[1])}; }

// scannerFrac lane by lane.
KVT_INLINE v2d scanner_frac2(v2d y) { return y - trunc2(y + 4.0) + 4.0; }

// A tenth-order direct-form-II anti-alias section of both channels, lanes
// left and right (the two designs are the same). Each lane computes exactly
// what the section of its own channel computes alone. The histories stay in
// registers over a stretch of samples and go back to the lanes at its end.
struct AntiAliasPair {
    const v2d* a;  // the designs, read where they are
    const v2d* b;
    v2d w[kAntiAliasOrder];

    KVT_INLINE AntiAliasPair(const v2d* designA, const v2d* designB, const v2d* history)
        : a(designA), b(designB)
    {
        for (int k = 0; k < kAntiAliasOrder; ++k) w[k] = history[k];
    }

    KVT_INLINE void save(v2d* history) const
    {
        for (int k = 0; k < kAntiAliasOrder; ++k) history[k] = w[k];
    }

    // The new history value for input x: two partial sums, the most recent
    // history value last, so that each sample waits for one multiply-add on
    // the one before.
    KVT_INLINE v2d recursion(v2d x) const
    {
        v2d older0 = {0.0, 0.0}, older1 = {0.0, 0.0};
#pragma GCC unroll 5
        for (int k = 1; k < kAntiAliasOrder; k += 2) older0 += a[k] * w[k];
#pragma GCC unroll 5
        for (int k = 2; k < kAntiAliasOrder; k += 2) older1 += a[k] * w[k];
        return flush(x - (older0 + older1) - a[0] * w[0]);
    }

    // Every stored value was flushed when it entered the history.
    KVT_INLINE void shift(v2d v)
    {
#pragma GCC unroll 10
        for (int k = kAntiAliasOrder - 1; k > 0; --k) w[k] = w[k - 1];
        w[0] = v;
    }

    KVT_INLINE v2d step(v2d x)
    {
        const v2d v = recursion(x);
        v2d y0 = b[0] * v, y1 = {0.0, 0.0};
#pragma GCC unroll 5
        for (int k = 0; k < kAntiAliasOrder; k += 2) {
            y0 += b[k + 1] * w[k];
            y1 += b[k + 2] * w[k + 1];
        }
        shift(v);
        return y0 + y1;
    }

    // A step whose output nobody reads: only the history advances.
    KVT_INLINE void advance(v2d x) { shift(recursion(x)); }
};

struct UpFilters : AntiAliasPair {
    KVT_INLINE explicit UpFilters(vibrato_pair& lanes)
        : AntiAliasPair(lanes.designs.antiAliasA, lanes.designs.antiAliasB, lanes.upHistory),
          home(lanes.upHistory)
    {}
    KVT_INLINE ~UpFilters() { save(home); }
    // The input is flushed before it enters the section.
    KVT_INLINE v2d operator()(v2d x) { return step(flush(x)); }
    v2d* home;
};

struct DownFilters : AntiAliasPair {
    KVT_INLINE explicit DownFilters(vibrato_pair& lanes)
        : AntiAliasPair(lanes.designs.antiAliasA, lanes.designs.antiAliasB, lanes.downHistory),
          home(lanes.downHistory)
    {}
    KVT_INLINE ~DownFilters() { save(home); }
    v2d* home;
};

// The random generator's next value, in [0, 2^31).
KVT_INLINE uint32_t next_random(uint32_t seed)
{
    return (seed * 1103515245u + 12345u) & 2147483647u;
}

KVT_INLINE RandomBlends random_blends(const vibrato_state* L, const vibrato_state* R)
{
    const double lever = L->leverEffective;
    RandomBlends b;
    const vibrato_state* s[2] = {L, R};
    for (int c = 0; c < 2; ++c) {
        const double m = s[c]->rndDiffSlow * (1.0 - lever) + s[c]->rndDiffFast * lever;
        b.m[c] = m;
        b.oneMinusM[c] = 1.0 - m;
        b.depth[c] = s[c]->slowRndDepth * (1.0 - lever) + s[c]->fastRndDepth * lever;
    }
    return b;
}

// std::clamp(e, -0.5, 0.5) lane by lane.
KVT_INLINE v2d limit_exponents(v2d e)
{
    const v2d low = {-0.5, -0.5}, high = {0.5, 0.5};
    return e < low ? low : (high < e ? high : e);
}

// e^(e ln B) for both channels: exactly 1 for the exponent 0 of a channel
// without random modulation, without calling the exponential.
KVT_INLINE double random_factor(double exponent, double logBase)
{
    return exponent == 0.0 ? 1.0 : std::exp(exponent * logBase);
}

KVT_INLINE v2d random_factors(v2d exponents, double logBase)
{
    if (exponents[0] == 0.0 && exponents[1] == 0.0) return v2d{1.0, 1.0};
    return v2d{random_factor(exponents[0], logBase), random_factor(exponents[1], logBase)};
}

// The control values of a stretch of line samples, where the lanes keep
// them, and the designs they move towards.
struct ControlRun {
    const pair_designs& designs;
    pair_control& home;

    KVT_INLINE explicit ControlRun(vibrato_pair& lanes)
        : designs(lanes.designs), home(lanes.control)
    {}
};

// Once per line sample before the lines run: draws the shared random pair,
// smooths it per channel and turns it into each channel's speed factor.
// glide holds the channels' glide weights; returns their random factors and
// in g the mean glide weight that the lock step uses too.
KVT_INLINE v2d control_step(ControlRun& run, v2d glide, double* g)
{
    pair_control& c = run.home;
    const pair_designs& d = run.designs;
    *g = 0.5 * glide[1] + 0.5 * glide[0];

    // Two draws of the shared generator, the left channel's first, each as
    // (s 2^-31 - 0.5) 48.
    typedef int32_t v2s __attribute__((vector_size(8)));
    const uint32_t sL = next_random(c.randomSeed);
    const uint32_t sR = next_random(sL);
    const v2d r =
        (__builtin_convertvector(v2s{int32_t(sL), int32_t(sR)}, v2d) * (1.0 / 2147483648.0) - 0.5) *
        48.0;
    c.randomValue = r;
    c.randomSeed = sR;

    const double k = c.rndSmooth + (d.rndSmoothTarget - c.rndSmooth) * *g;
    c.rndSmooth = k;
    c.rndStage1 = flush(r + (c.rndStage1 - r) * k);
    c.rndStage2 = flush(c.rndStage1 + (c.rndStage2 - c.rndStage1) * k);
    const double bL = c.rndStage2[0], bR = c.rndStage2[1];

    const RandomBlends& b = d.blends;
    const v2d e = limit_exponents((bR * b.m + bL * b.oneMinusM) * b.depth);

    const double base = c.rndBase + (d.rndBaseTarget - c.rndBase) * *g;
    c.rndBase = base;
    // A base that is not positive (a channel never started) leaves the speed
    // unscaled rather than infinite.
    if (base != c.rndLogBaseOf) {
        c.rndLogBase = base > 0.0 ? std::log(base) : 0.0;
        c.rndLogBaseOf = base;
    }
    return random_factors(e, c.rndLogBase);
}

// Once per line sample after both lines advanced: couples the two scanner
// phases and pulls a stopped scanner towards plate 0; returns the new phases.
KVT_INLINE v2d lock_step(ControlRun& run, double g, v2d increment, v2d phase)
{
    pair_control& c = run.home;
    const pair_designs& d = run.designs;
    double pL = phase[0], pR = phase[1];
    const double incrementL = increment[0], incrementR = increment[1];
    const v2d k = c.lockStrengthNow + (d.lockStrengthTarget - c.lockStrengthNow) * g;
    const double kL = k[0], kR = k[1];

    if (std::fabs(pR - pL) >= 1e-10 || std::fabs(incrementL - incrementR) >= 1e-7) {
        if (incrementL <= incrementR) {
            const double dist = (pR < pL) ? pR + 1.0 - pL : pR - pL;
            pL += dist * kL;
            pR += (pL - pR) * kR;
        } else {
            const double q = (pL < pR) ? pL + 1.0 : pL;
            pR += (q - pR) * kR;
            pL += (pR - pL) * kL;
        }
    } else {
        pR = pL;
    }

    v2d p = {pL, pR};
    const v2d zero = {0.0, 0.0}, one = {1.0, 1.0};
    p += d.brakeCoef * ((p > 0.5 ? one : zero) - p);
    c.lockStrengthNow = k;
    return scanner_frac2(p);
}

// The two scanners' distance, 0 (in phase) .. 1 (half a cycle apart), for the
// phase meter.
KVT_INLINE double phase_distance(v2d phase, v2d spread)
{
    const v2d f = scanner_frac2(phase + spread);
    const double d = f[0] - f[1];
    return 2.0 * (0.5 - std::fabs(std::fabs(d) - 0.5));
}

KVT_INLINE double phase_distance(const vibrato_state* L, const vibrato_state* R)
{
    return phase_distance(v2d{L->phase, R->phase}, v2d{L->spread, R->spread});
}

}  // namespace Korventon
