#include "vibrato_records.h"

#include "hot_path.h"
#include "line_cells.h"
#include "line_models.h"
#include "scanner_block.h"
#include "stereo_steps.h"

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

// Both channels' line samples; side by side when both run the same model on
// interleaved cell histories.
KVT_INLINE bool runs_paired(const vibrato_state* L, const vibrato_state* R)
{
    return L->pairedLineFunction && L->lineFunction == R->lineFunction && cells_interleaved(L, R);
}

struct EitherLines {
    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        if (runs_paired(L, R))
            L->pairedLineFunction(L, R, in, out);
        else
            SeparateLines::run(L, R, in, out);
    }
};

struct BypassPair {
    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        vibrato_process_mono_bypass(L, in, out);
        vibrato_process_mono_bypass(R, in + 1, out + 1);
    }
};

template <RateBand Band>
KVT_INLINE void one_frame(vibrato_state* L, vibrato_state* R, double* xL, double* xR)
{
    scanner_block_in_band<Band, EitherLines>(L, R, xL, xR, nullptr, 1);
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

KVT_HOT_PATH void vibrato_block_bypass(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                       double* distance, int frames)
{
    scanner_block<BypassPair>(L, R, l, r, distance, frames);
}

KVT_HOT_PATH void vibrato_process_noos_stereo(vibrato_state* L, vibrato_state* R, double* xL,
                                              double* xR)
{
    one_frame<RateBand::Native>(L, R, xL, xR);
}

KVT_HOT_PATH void vibrato_process_os2x_stereo(vibrato_state* L, vibrato_state* R, double* xL,
                                              double* xR)
{
    one_frame<RateBand::Oversampled>(L, R, xL, xR);
}

KVT_HOT_PATH void vibrato_process_dsmp_stereo(vibrato_state* L, vibrato_state* R, double* xL,
                                              double* xR)
{
    one_frame<RateBand::Downsampled>(L, R, xL, xR);
}

KVT_HOT_PATH void vibrato_process_block(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                        double* distance, int frames)
{
    if (runs_paired(L, R)) {
        if (const BlockFunction block = pairedBlockFor(L->pairedLineFunction)) {
            block(L, R, l, r, distance, frames);
            return;
        }
    }
    scanner_block<SeparateLines>(L, R, l, r, distance, frames);
}

void vibrato_process_os2x(vibrato_state* s, double* x)
{
    v2d u0, u1;
    {
        UpFilters up(s, s);
        u0 = up(v2d{2.0 * *x, 2.0 * *x});
        u1 = up(v2d{0.0, 0.0});
    }
    const double y0 = run_line(s, u0[0]);
    const double y1 = run_line(s, u1[0]);
    DownFilters down(s, s);
    const v2d z = down.step(v2d{y0, y0});
    down.advance(v2d{y1, y1});
    *x = z[0];
}

}  // namespace Korventon
