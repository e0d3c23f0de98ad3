#include "line_common.h"
#include "line_models.h"
#include "line_pair_run.h"
#include "line_smooth.h"
#include "scanner_block.h"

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
        const SmoothScan scan = smooth_scan(st, written, u[ch]);
        a[ch] = scan.a;
        c[ch] = scan.c;
        alpha[ch] = scan.alpha;
        beta[ch] = scan.beta;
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

namespace {

// One lane's part of the scan that reads tables: the history ring at its
// own depth, and the stages' coefficient and gain around that depth.
KVT_INLINE void smooth_lane_tables(const vibrato_state* st, int written, double depth, double* r,
                                   double* c, double* k)
{
    *r = smooth_delay_read(st->historyRing, written, depth * st->smoothDelayScale);
    const int j = truncToInt(depth);
    int lo = j, hi = j + 1;
    if (j < 0) lo = hi = 0;
    if (j >= kSmoothSections - 1) lo = hi = kSmoothSections - 1;
    const double phi = depth - j;
    *c = st->smoothCoef[lo] * (1.0 - phi) + st->smoothCoef[hi] * phi;
    *k = st->smoothGain[lo] * (1.0 - phi) + st->smoothGain[hi] * phi;
}

// A SMOOTH line sample of both channels up to its five stages: all that does
// not wait for the stages of the sample before (the stages' input and
// coefficients, the amplitude, the dry path and the control and lock steps).
struct SmoothFront {
    v2d a, cc, alpha, beta, amp, dry, wetGain;
};

// The same arithmetic as two calls of vibrato_process_mono_soft_new. A run of
// line samples works on both channels' state, left and right as vector
// lanes (PairRun), and on the five stages, where the lanes keep them. Each sample's long
// chain of dependent steps ends in the stages, so the next sample's front
// goes first: the two chains overlap.
struct SmoothPair {
    static constexpr bool kRuns = true;

    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        vibrato_state* const both[2] = {L, R};
        smooth_lines<2>(both, in, out);
    }

    static KVT_INLINE SmoothFront front(PairRun& run, vibrato_state* const* lane, const v2d& in)
    {
        const double g = control_step(run);
        run.crossfade();
        const v2d x = flush(in);
        const int written[2] = {lane[0]->historyIndex & (kHistoryRingSize - 1),
                                lane[1]->historyIndex & (kHistoryRingSize - 1)};
        run.input(x);
        run.inertia_and_spread();

        const v2d u = run.position();
        const v2d twice = 2.0 * u - 1.0;
        const v2d t = 1.0 - v2d{std::fabs(twice[0]), std::fabs(twice[1])};
        const v2d depth = smooth_depth(run.v.modeWeight, t);
        double r[2], c[2], k[2];
        for (int ch = 0; ch < 2; ++ch)
            smooth_lane_tables(lane[ch], written[ch], depth[ch], &r[ch], &c[ch], &k[ch]);

        // Position-dependent saturation.
        SmoothFront f;
        const v2d w0 = run.v.modeWeight[0], w1 = run.v.modeWeight[1], w2 = run.v.modeWeight[2];
        const v2d G = (2.22222222222 * w0 + 3.33333333333 * w1 + 5.0 * w2) * t + 0.25;
        f.a = FASTTANH(run.d.drive * G * v2d{r[0], r[1]}) * run.d.invDrive / G;

        const v2d kk = {k[0], k[1]};
        f.cc = v2d{c[0], c[1]};
        f.alpha = kk + (1.0 - kk) * (1.0 - f.cc);
        f.beta = (1.0 - kk) * f.cc;

        double amp[2];
        for (int ch = 0; ch < 2; ++ch) {
            const double w[3] = {w0[ch], w1[ch], w2[ch]};
            const double* A = smooth_amplitude_curve(lane[ch], w);
            double frac;
            const int j = line_index(u[ch], kSmoothAmplitudePoints, &frac);
            amp[ch] = smooth_amplitude(A, j, frac);
            line_stator_weights(lane[ch], j, frac);
        }
        f.amp = v2d{amp[0], amp[1]};
        run.advance();
        f.dry = run.dry(x);
        f.wetGain = run.v.wetGain;
        lock_step(run, g);
        return f;
    }

    // The five stages and the output path.
    static KVT_INLINE v2d back(PairRun& run, v2d* stages, const SmoothFront& f)
    {
        v2d a = f.a;
        for (int n = 1; n <= kSmoothStageCount; ++n) {
            const v2d o = f.alpha * a + f.beta * stages[n];
            stages[n] = flush((stages[n] - a) * f.cc + a);
            a = o;
        }
        return f.dry + f.wetGain * run.wet(f.amp * a);
    }

    static KVT_INLINE int samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                                  const v2d* in, v2d* out, double* distance, int count, int every,
                                  bool)
    {
        PairRun run(P, L, R);
        v2d* stages = P.smoothStages;
        vibrato_state* const lane[2] = {L, R};

        if (count > 0) {
            SmoothFront now = front(run, lane, in[0]);
            if (distance && every == 1) distance[0] = phase_distance(run);
            for (int m = 0; m < count; ++m) {
                // The next sample's front, then this one's stages.
                SmoothFront next;
                if (m + 1 < count) {
                    next = front(run, lane, in[m + 1]);
                    if (distance && (m + 2) % every == 0)
                        distance[(m + 1) / every] = phase_distance(run);
                }
                out[m] = back(run, stages, now);
                now = next;
            }
        }
        return count;
    }
};

}  // namespace

KVT_HOT_PATH void vibrato_process_pair_smooth(vibrato_state* L, vibrato_state* R, const double* in,
                                              double* out)
{
    SmoothPair::run(L, R, in, out);
}

KVT_HOT_PATH void vibrato_block_smooth(vibrato_pair* P, vibrato_state* L, vibrato_state* R,
                                       double* l, double* r, double* distance, int frames)
{
    scanner_block<SmoothPair>(*P, L, R, l, r, distance, frames);
}

}  // namespace Korventon
