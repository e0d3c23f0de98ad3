#include "line_common.h"
#include "line_models.h"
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

// The same arithmetic as two calls of vibrato_process_mono_soft_new.
struct SmoothPair {
    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        vibrato_state* const both[2] = {L, R};
        smooth_lines<2>(both, in, out);
    }
};

}  // namespace

KVT_HOT_PATH void vibrato_process_pair_smooth(vibrato_state* L, vibrato_state* R, const double* in,
                                              double* out)
{
    SmoothPair::run(L, R, in, out);
}

KVT_HOT_PATH void vibrato_block_smooth(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                       double* distance, int frames)
{
    scanner_block<SmoothPair>(L, R, l, r, distance, frames);
}

}  // namespace Korventon
