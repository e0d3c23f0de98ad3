#include "vibrato_records.h"

#include "hot_path.h"
#include "line_cells.h"
#include "line_models.h"
#include "line_pair_run.h"
#include "scanner_block.h"
#include "stereo_steps.h"
#include "vibrato_pair.h"

namespace Korventon {

namespace {

KVT_INLINE double run_line(vibrato_state* s, double x)
{
    double y;
    s->lineFunction(s, &x, &y);
    return y;
}

// Each channel's own line function, one after the other.
struct SeparateLines {
    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        out[0] = run_line(L, in[0]);
        out[1] = run_line(R, in[1]);
    }
};

// The bypass line runs on the lanes as the line models do, with their
// control and lock steps, so that a block of it costs what theirs cost
// outside the line itself.
struct BypassPair {
    static constexpr bool kRuns = true;

    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        vibrato_process_mono_bypass(L, in, out);
        vibrato_process_mono_bypass(R, in + 1, out + 1);
    }

    // vibrato_process_mono_bypass for both lanes, between the control and
    // the lock step.
    static KVT_INLINE int samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                                  const v2d* in, v2d* out, double* distance, int count, int every,
                                  bool)
    {
        PairRun run(P, L, R);
        for (int m = 0; m < count; ++m) {
            const double g = control_step(run);
            out[m] = in[m];
            run.v.phase = v2d{0.0, 0.0};
            run.v.spread = v2d{0.0, 0.0};
            lock_step(run, g);
            if (distance && (m + 1) % every == 0) distance[m / every] = phase_distance(run);
        }
        return count;
    }
};

// One host frame of the records through the block form of their band, the
// one recorded with the stereo function: the lanes take the records over for
// the frame and hand them back.
void one_frame(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    vibrato_pair lanes;
    vibrato_pair_adopt(&lanes, L, R);
    vibrato_process_block(&lanes, L, R, xL, xR, nullptr, 1);
    vibrato_pair_publish(&lanes, L, R);
}

}  // namespace

void vibrato_process_mono_bypass(vibrato_state* state, const double* in, double* out)
{
    *out = *in;
    state->phase = 0.0;
    state->spread = 0.0;
}

KVT_HOT_PATH void vibrato_process_pair_bypass(vibrato_state* L, vibrato_state* R, const double* in,
                                              double* out)
{
    BypassPair::run(L, R, in, out);
}

KVT_HOT_PATH void vibrato_block_bypass(vibrato_pair* P, vibrato_state* L, vibrato_state* R,
                                       double* l, double* r, double* distance, int frames)
{
    scanner_block<BypassPair>(*P, L, R, l, r, distance, frames);
}

KVT_HOT_PATH void vibrato_block_separate(vibrato_pair* P, vibrato_state* L, vibrato_state* R,
                                         double* l, double* r, double* distance, int frames)
{
    scanner_block<SeparateLines>(*P, L, R, l, r, distance, frames);
}

void vibrato_process_noos_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    one_frame(L, R, xL, xR);
}

void vibrato_process_os2x_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    one_frame(L, R, xL, xR);
}

void vibrato_process_dsmp_stereo(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    one_frame(L, R, xL, xR);
}

void vibrato_process_os2x(vibrato_state* s, double* x)
{
    v2d a[kAntiAliasOrder], b[kAntiAliasOrder + 1], up[kAntiAliasOrder], down[kAntiAliasOrder];
    for (int k = 0; k < kAntiAliasOrder; ++k) {
        a[k] = v2d{s->antiAliasA[k], s->antiAliasA[k]};
        up[k] = v2d{s->upFilterState[k], s->upFilterState[k]};
        down[k] = v2d{s->downFilterState[k], s->downFilterState[k]};
    }
    for (int k = 0; k <= kAntiAliasOrder; ++k) b[k] = v2d{s->antiAliasB[k], s->antiAliasB[k]};
    AntiAliasPair upFilter(a, b, up);
    const v2d u0 = upFilter.step(flush(v2d{2.0 * *x, 2.0 * *x}));
    const v2d u1 = upFilter.step(flush(v2d{0.0, 0.0}));
    const double y0 = run_line(s, u0[0]);
    const double y1 = run_line(s, u1[0]);
    AntiAliasPair downFilter(a, b, down);
    const v2d z = downFilter.step(v2d{y0, y0});
    downFilter.advance(v2d{y1, y1});
    for (int k = 0; k < kAntiAliasOrder; ++k) {
        s->upFilterState[k] = upFilter.w[k][0];
        s->downFilterState[k] = downFilter.w[k][0];
    }
    *x = z[0];
}

}  // namespace Korventon
