#include "line_hires.h"
#include "line_models.h"
#include "scanner_block.h"

namespace Korventon {

KVT_HOT_PATH void vibrato_process_mono_smooth(vibrato_state* s, const double* in, double* out)
{
    hires_line<LinearBlend>(s, in, out);
}

namespace {

// As the B3 line's paired form: the fronts of two line samples together.
struct HiResPair {
    static constexpr bool kFronts = true;
    struct Front {
        PairTaps taps;
        double x[2];
    };

    static KVT_INLINE void input(vibrato_state* L, vibrato_state* R, v2d in, Front& f)
    {
        f.x[0] = flush(in[0]);
        f.x[1] = flush(in[1]);
        f.taps.t[0] = v2d{LinearBlend::input(L, f.x[0]), LinearBlend::input(R, f.x[1])};
    }

    static KVT_INLINE void fronts(vibrato_state* L, vibrato_state* R, const v2d* in, Front* f,
                                  int count)
    {
        for (int m = 0; m < count; ++m) input(L, R, in[m], f[m]);
        auto taps = [f](int m) -> PairTaps& { return f[m].taps; };
        run_cells_streams<TapUse::AllSections>(L, R, taps, count);
    }

    static KVT_INLINE v2d back(vibrato_state* L, vibrato_state* R, const Front& f)
    {
        line_crossfade(L);
        line_crossfade(R);
        const double yL = hires_scan_and_output<LinearBlend>(L, PairLane{&f.taps, 0}, f.x[0]);
        const double yR = hires_scan_and_output<LinearBlend>(R, PairLane{&f.taps, 1}, f.x[1]);
        return v2d{yL, yR};
    }

    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        hires_line_pair<LinearBlend>(L, R, in, out);
    }
};

}  // namespace

KVT_HOT_PATH void vibrato_process_pair_hires(vibrato_state* L, vibrato_state* R, const double* in,
                                             double* out)
{
    HiResPair::run(L, R, in, out);
}

KVT_HOT_PATH void vibrato_block_hires(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                      double* distance, int frames)
{
    scanner_block<HiResPair>(L, R, l, r, distance, frames);
}

}  // namespace Korventon
