#include "fasttanh.h"
#include "line_common.h"
#include "line_models.h"
#include "line_smooth.h"

namespace Korventon {

namespace {

// The SMOOTH line for N channels in lockstep. Each channel's sample is one
// long chain of dependent steps; running both channels' steps side by side
// lets the processor overlap the two chains. The arithmetic per channel is
// the same for any N.
template <int N>
KVT_INLINE void smooth_lines(vibrato_state* const* s, const double* in, double* out)
{
    double x[N], u[N], c[N], alpha[N], beta[N], a[N];
    for (int ch = 0; ch < N; ++ch) {
        vibrato_state* st = s[ch];
        line_crossfade(st);
        x[ch] = flush(in[ch]);
        const int written = st->historyIndex & (kHistoryRingSize - 1);
        line_input(st, x[ch]);
        line_inertia_and_spread(st);

        u[ch] = line_position(st);
        const double t = smooth_triangle(u[ch]);
        const double depth = smooth_depth(st->modeWeight, t);
        const double r = smooth_delay_read(st->historyRing, written, depth * st->smoothDelayScale);

        // Position-dependent saturation.
        const double w0 = st->modeWeight[0], w1 = st->modeWeight[1], w2 = st->modeWeight[2];
        const double G = (2.22222222222 * w0 + 3.33333333333 * w1 + 5.0 * w2) * t + 0.25;
        a[ch] = FASTTANH(st->drive * G * r) * st->invDrive / G;

        // The stages' coefficient and gain between the two sections around
        // the depth.
        const int j = truncToInt(depth);
        int lo = j, hi = j + 1;
        if (j < 0) lo = hi = 0;
        if (j >= kSmoothSections - 1) lo = hi = kSmoothSections - 1;
        const double phi = depth - j;
        c[ch] = st->smoothCoef[lo] * (1.0 - phi) + st->smoothCoef[hi] * phi;
        const double k = st->smoothGain[lo] * (1.0 - phi) + st->smoothGain[hi] * phi;
        smooth_stage_constants(c[ch], k, &alpha[ch], &beta[ch]);
    }
    // Five shelving one-pole stages, both channels' stage n side by side.
    for (int n = 1; n <= kSmoothStageCount; ++n)
        for (int ch = 0; ch < N; ++ch)
            a[ch] = smooth_stage(&s[ch]->smoothStages[n], a[ch], c[ch], alpha[ch], beta[ch]);
    for (int ch = 0; ch < N; ++ch) out[ch] = smooth_finish(s[ch], u[ch], a[ch], x[ch]);
}

}  // namespace

KVT_HOT_PATH void vibrato_process_mono_soft_new(vibrato_state* s, const double* in, double* out)
{
    smooth_lines<1>(&s, in, out);
}

// The same arithmetic as two calls of vibrato_process_mono_soft_new.
KVT_HOT_PATH void vibrato_process_pair_smooth(vibrato_state* L, vibrato_state* R, const double* in,
                                              double* out)
{
    vibrato_state* const both[2] = {L, R};
    smooth_lines<2>(both, in, out);
}

}  // namespace Korventon
