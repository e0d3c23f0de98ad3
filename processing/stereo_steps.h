#pragma once

// The steps of the stereo rate wrappers: the anti-alias sections of both
// channels side by side, and the control and lock steps that the two
// channels share once per line sample.

#include "flush.h"
#include "hot_path.h"
#include "line_cells.h"
#include "vibrato_records.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

// A tenth-order direct-form-II anti-alias section of both channels, lanes
// left and right (the two designs are the same). Each lane computes exactly
// what the section of its own channel computes alone. The histories stay in
// registers over a stretch of samples and go back to the states at its end.
struct AntiAliasPair {
    v2d a[kAntiAliasOrder];
    v2d b[kAntiAliasOrder + 1];
    v2d w[kAntiAliasOrder];

    KVT_INLINE AntiAliasPair(const vibrato_state* L, const vibrato_state* R, const double* wL,
                             const double* wR)
    {
        for (int k = 0; k < kAntiAliasOrder; ++k) {
            a[k] = v2d{L->antiAliasA[k], R->antiAliasA[k]};
            w[k] = v2d{wL[k], wR[k]};
        }
        for (int k = 0; k <= kAntiAliasOrder; ++k) b[k] = v2d{L->antiAliasB[k], R->antiAliasB[k]};
    }

    KVT_INLINE void save(double* wL, double* wR) const
    {
        for (int k = 0; k < kAntiAliasOrder; ++k) {
            wL[k] = w[k][0];
            wR[k] = w[k][1];
        }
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
    KVT_INLINE UpFilters(vibrato_state* L, vibrato_state* R)
        : AntiAliasPair(L, R, L->upFilterState, R->upFilterState), left(L), right(R)
    {
    }
    KVT_INLINE ~UpFilters() { save(left->upFilterState, right->upFilterState); }
    // The input is flushed before it enters the section.
    KVT_INLINE v2d operator()(v2d x) { return step(flush(x)); }
    vibrato_state* left;
    vibrato_state* right;
};

struct DownFilters : AntiAliasPair {
    KVT_INLINE DownFilters(vibrato_state* L, vibrato_state* R)
        : AntiAliasPair(L, R, L->downFilterState, R->downFilterState), left(L), right(R)
    {
    }
    KVT_INLINE ~DownFilters() { save(left->downFilterState, right->downFilterState); }
    vibrato_state* left;
    vibrato_state* right;
};

KVT_INLINE double draw_random(uint32_t& seed)
{
    seed = seed * 1103515245u + 12345u;
    seed &= 2147483647u;
    return (seed * (1.0 / 2147483648.0) - 0.5) * 48.0;
}

// How a channel's random exponent blends the two smoothed sequences, and its
// depth, at the lever position: fixed while a block runs.
struct RandomBlend {
    double m, oneMinusM, depth;
};

KVT_INLINE RandomBlend random_blend(const vibrato_state* x, double lever)
{
    const double m = x->rndDiffSlow * (1.0 - lever) + x->rndDiffFast * lever;
    const double depth = x->slowRndDepth * (1.0 - lever) + x->fastRndDepth * lever;
    return {m, 1.0 - m, depth};
}

KVT_INLINE double random_exponent(const RandomBlend& k, double bL, double bR)
{
    return std::clamp((bR * k.m + bL * k.oneMinusM) * k.depth, -0.5, 0.5);
}

// Both channels' blends; the left state's lever serves both.
struct RandomBlends {
    RandomBlend left, right;
    KVT_INLINE RandomBlends(const vibrato_state* L, const vibrato_state* R)
        : left(random_blend(L, L->leverEffective)), right(random_blend(R, L->leverEffective))
    {
    }
};

// e^(e ln B): exactly 1 for the exponent 0 of a channel without random
// modulation, without calling the exponential.
KVT_INLINE double random_factor(double exponent, double logBase)
{
    return exponent == 0.0 ? 1.0 : std::exp(exponent * logBase);
}

// Once per line sample before the lines run: draws the shared random pair,
// smooths it per channel and turns it into each channel's speed factor.
// glideL and glideR are the channels' glide weights, *factorL and *factorR
// receive their random factors. Returns the mean glide weight that the lock
// step uses too.
KVT_INLINE double control_step(vibrato_state* L, vibrato_state* R, const RandomBlends& blends,
                               double glideL, double glideR, double* factorL, double* factorR)
{
    const double g = 0.5 * glideR + 0.5 * glideL;

    uint32_t seed = L->randomSeed;
    const double rL = draw_random(seed);
    const double rR = draw_random(seed);
    L->randomValue = rL;
    R->randomValue = rR;
    L->randomSeed = R->randomSeed = seed;

    const double c = L->rndSmooth + (L->rndSmoothTarget - L->rndSmooth) * g;
    L->rndSmooth = c;
    L->rndStage1 = flush(rL + (L->rndStage1 - rL) * c);
    L->rndStage2 = flush(L->rndStage1 + (L->rndStage2 - L->rndStage1) * c);
    R->rndStage1 = flush(rR + (R->rndStage1 - rR) * c);
    R->rndStage2 = flush(R->rndStage1 + (R->rndStage2 - R->rndStage1) * c);
    const double bL = L->rndStage2, bR = R->rndStage2;

    const double eL = random_exponent(blends.left, bL, bR);
    const double eR = random_exponent(blends.right, bL, bR);

    const double base = L->rndBase + (L->rndBaseTarget - L->rndBase) * g;
    L->rndBase = base;
    // A base that is not positive (a channel never started) leaves the speed
    // unscaled rather than infinite.
    if (base != L->rndLogBaseOf) {
        L->rndLogBase = base > 0.0 ? std::log(base) : 0.0;
        L->rndLogBaseOf = base;
    }
    *factorL = random_factor(eL, L->rndLogBase);
    *factorR = random_factor(eR, L->rndLogBase);
    return g;
}

KVT_INLINE double control_step(vibrato_state* L, vibrato_state* R, const RandomBlends& blends)
{
    return control_step(L, R, blends, L->glideWeight, R->glideWeight, &L->rndFactor,
                        &R->rndFactor);
}

// Once per line sample after both lines advanced: couples the two scanner
// phases pL and pR and pulls a stopped scanner towards plate 0.
KVT_INLINE void lock_step(vibrato_state* L, vibrato_state* R, double g, double incrementL,
                          double incrementR, double& phaseL, double& phaseR)
{
    double pL = phaseL, pR = phaseR;
    const double kL = L->lockStrengthNow + (L->lockStrengthTarget - L->lockStrengthNow) * g;
    const double kR = R->lockStrengthNow + (R->lockStrengthTarget - R->lockStrengthNow) * g;

    if (std::fabs(pR - pL) >= 1e-10 || std::fabs(incrementL - incrementR) >= 1e-7) {
        if (incrementL <= incrementR) {
            const double d = (pR < pL) ? pR + 1.0 - pL : pR - pL;
            pL += d * kL;
            pR += (pL - pR) * kR;
        } else {
            const double q = (pL < pR) ? pL + 1.0 : pL;
            pR += (q - pR) * kR;
            pL += (pR - pL) * kL;
        }
    } else {
        pR = pL;
    }

    pL += L->brakeCoef * ((pL > 0.5 ? 1.0 : 0.0) - pL);
    pR += R->brakeCoef * ((pR > 0.5 ? 1.0 : 0.0) - pR);

    phaseL = scannerFrac(pL);
    phaseR = scannerFrac(pR);
    L->lockStrengthNow = kL;
    R->lockStrengthNow = kR;
}

KVT_INLINE void lock_step(vibrato_state* L, vibrato_state* R, double g)
{
    lock_step(L, R, g, L->effectiveIncrement, R->effectiveIncrement, L->phase, R->phase);
}

// The two scanners' distance, 0 (in phase) .. 1 (half a cycle apart), for the
// phase meter.
KVT_INLINE double phase_distance(double phaseL, double spreadL, double phaseR, double spreadR)
{
    const double fL = scannerFrac(phaseL + spreadL);
    const double fR = scannerFrac(phaseR + spreadR);
    const double d = fL - fR;
    return 2.0 * (0.5 - std::fabs(std::fabs(d) - 0.5));
}

KVT_INLINE double phase_distance(const vibrato_state* L, const vibrato_state* R)
{
    return phase_distance(L->phase, L->spread, R->phase, R->spread);
}

}  // namespace Korventon
