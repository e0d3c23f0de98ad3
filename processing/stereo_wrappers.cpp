#include "vibrato_records.h"

#include "flush.h"
#include "line_cells.h"
#include "hot_path.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Korventon {

namespace {

// The recursion of a 10th-order direct-form-II section with the channel's
// anti-alias design: the new history value for input x.
KVT_INLINE double anti_alias_recursion(const vibrato_state* s, const double* w, double x)
{
    const double* a = s->antiAliasA;
    // Two partial sums, the most recent history value last: each sample
    // waits for one multiply-add on the one before.
    double older0 = 0.0, older1 = 0.0;
#pragma GCC unroll 5
    for (int k = 1; k < kAntiAliasOrder; k += 2) older0 += a[k] * w[k];
#pragma GCC unroll 5
    for (int k = 2; k < kAntiAliasOrder; k += 2) older1 += a[k] * w[k];
    return flush(x - (older0 + older1) - a[0] * w[0]);
}

KVT_INLINE void anti_alias_shift(double* w, double v)
{
    // Fixed-size copies through a local become a few vector moves, where a
    // shifting loop could become a call of memmove.
    // Every stored value was flushed when it entered the history.
    double older[kAntiAliasOrder - 1];
    std::memcpy(older, w, sizeof older);
    std::memcpy(w + 1, older, sizeof older);
    w[0] = v;
}

// One step of the section.
KVT_INLINE double anti_alias_step(const vibrato_state* s, double* w, double x)
{
    const double* b = s->antiAliasB;
    const double v = anti_alias_recursion(s, w, x);
    double y0 = b[0] * v, y1 = 0.0;
#pragma GCC unroll 5
    for (int k = 0; k < kAntiAliasOrder; k += 2) {
        y0 += b[k + 1] * w[k];
        y1 += b[k + 2] * w[k + 1];
    }
    anti_alias_shift(w, v);
    return y0 + y1;
}

// A step whose output nobody reads: only the history advances.
KVT_INLINE void anti_alias_advance(const vibrato_state* s, double* w, double x)
{
    anti_alias_shift(w, anti_alias_recursion(s, w, x));
}

KVT_INLINE double up_filter(vibrato_state* s, double x)
{
    return anti_alias_step(s, s->upFilterState, flush(x));
}

KVT_INLINE double down_filter(vibrato_state* s, double x)
{
    return anti_alias_step(s, s->downFilterState, x);
}

KVT_INLINE double draw_random(uint32_t& seed)
{
    seed = seed * 1103515245u + 12345u;
    seed &= 2147483647u;
    return (seed * (1.0 / 2147483648.0) - 0.5) * 48.0;
}

KVT_INLINE double random_exponent(const vibrato_state* x, double bL, double bR, double lever)
{
    const double m = x->rndDiffSlow * (1.0 - lever) + x->rndDiffFast * lever;
    const double depth = x->slowRndDepth * (1.0 - lever) + x->fastRndDepth * lever;
    return std::clamp((bR * m + bL * (1.0 - m)) * depth, -0.5, 0.5);
}

// Once per line sample before the lines run: draws the shared random pair,
// smooths it per channel and turns it into each channel's speed factor.
// Returns the mean glide weight that the lock step uses too.
KVT_INLINE double control_step(vibrato_state* L, vibrato_state* R)
{
    const double g = 0.5 * R->glideWeight + 0.5 * L->glideWeight;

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

    const double lever = L->leverEffective;
    const double eL = random_exponent(L, bL, bR, lever);
    const double eR = random_exponent(R, bL, bR, lever);

    const double base = L->rndBase + (L->rndBaseTarget - L->rndBase) * g;
    L->rndBase = base;
    // A base that is not positive (a channel never started) leaves the speed
    // unscaled rather than infinite.
    if (base != L->rndLogBaseOf) {
        L->rndLogBase = base > 0.0 ? std::log(base) : 0.0;
        L->rndLogBaseOf = base;
    }
    L->rndFactor = std::exp(eL * L->rndLogBase);
    R->rndFactor = std::exp(eR * L->rndLogBase);
    return g;
}

// Once per line sample after both lines advanced: couples the two scanner
// phases and pulls a stopped scanner towards plate 0.
KVT_INLINE void lock_step(vibrato_state* L, vibrato_state* R, double g)
{
    double pL = L->phase, pR = R->phase;
    const double kL = L->lockStrengthNow + (L->lockStrengthTarget - L->lockStrengthNow) * g;
    const double kR = R->lockStrengthNow + (R->lockStrengthTarget - R->lockStrengthNow) * g;

    if (std::fabs(pR - pL) >= 1e-10 ||
        std::fabs(L->effectiveIncrement - R->effectiveIncrement) >= 1e-7) {
        if (L->effectiveIncrement <= R->effectiveIncrement) {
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

    L->phase = scannerFrac(pL);
    R->phase = scannerFrac(pR);
    L->lockStrengthNow = kL;
    R->lockStrengthNow = kR;
}

KVT_INLINE double run_line(vibrato_state* s, double x)
{
    double y;
    s->lineFunction(s, &x, &y);
    return y;
}

// Both channels' line samples; side by side when both run the same model on
// interleaved cell histories.
KVT_INLINE void run_lines(vibrato_state* L, vibrato_state* R, double uL, double uR, double* yL,
                      double* yR)
{
    if (L->pairedLineFunction && L->lineFunction == R->lineFunction && cells_interleaved(L, R)) {
        const double in[2] = {uL, uR};
        double out[2];
        L->pairedLineFunction(L, R, in, out);
        *yL = out[0];
        *yR = out[1];
    } else {
        *yL = run_line(L, uL);
        *yR = run_line(R, uR);
    }
}

}  // namespace

KVT_HOT_PATH void vibrato_process_noos_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    const double g = control_step(L, R);
    const double uL = up_filter(L, 2.0 * *xL);
    const double uR = up_filter(R, 2.0 * *xR);
    double yL, yR;
    run_lines(L, R, uL, uR, &yL, &yR);
    lock_step(L, R, g);
    *xL = 0.5 * yL;
    *xR = 0.5 * yR;
}

// One line sample of both channels at twice the host rate: up filter, lines,
// phase lock; returns the lines' outputs.
KVT_INLINE void os2x_line_sample(vibrato_state* L, vibrato_state* R, double vL, double vR,
                                 double* yL, double* yR)
{
    const double g = control_step(L, R);
    const double uL = up_filter(L, vL);
    const double uR = up_filter(R, vR);
    run_lines(L, R, uL, uR, yL, yR);
    lock_step(L, R, g);
}

KVT_HOT_PATH void vibrato_process_os2x_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    // Zero-stuffing: the second line sample only advances the filters and
    // lines, and its down-filtered output is dropped.
    double yL, yR;
    os2x_line_sample(L, R, 2.0 * *xL, 2.0 * *xR, &yL, &yR);
    const double outL = down_filter(L, yL);
    const double outR = down_filter(R, yR);
    os2x_line_sample(L, R, 0.0, 0.0, &yL, &yR);
    anti_alias_advance(L, L->downFilterState, yL);
    anti_alias_advance(R, R->downFilterState, yR);
    *xL = outL;
    *xR = outR;
}

KVT_HOT_PATH void vibrato_process_dsmp_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    const double uL = up_filter(L, 2.0 * *xL);
    const double uR = up_filter(R, 2.0 * *xR);
    double yL = 0.0, yR = 0.0;
    if ((static_cast<uint32_t>(L->downsampleMask) & L->downsampleCounter) == 0) {
        const double g = control_step(L, R);
        run_lines(L, R, uL, uR, &yL, &yR);
        lock_step(L, R, g);
    }
    ++L->downsampleCounter;
    *xL = L->downsampleGain * down_filter(L, yL);
    *xR = L->downsampleGain * down_filter(R, yR);
}

void vibrato_process_os2x(vibrato_state* s, double* x)
{
    const double first = down_filter(s, run_line(s, up_filter(s, 2.0 * *x)));
    anti_alias_advance(s, s->downFilterState, run_line(s, up_filter(s, 0.0)));
    *x = first;
}

}  // namespace Korventon
