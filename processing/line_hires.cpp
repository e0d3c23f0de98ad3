#include "line_hires.h"
#include "line_models.h"
#include "line_pair_run.h"
#include "scanner_block.h"

namespace Korventon {

KVT_HOT_PATH void vibrato_process_mono_smooth(vibrato_state* s, const double* in, double* out)
{
    hires_line<LinearBlend>(s, in, out);
}

namespace {

// As the B3 line's paired form: the fronts of a run of line samples first,
// then the scanning with the shared state in registers.
struct HiResPair {
    static constexpr bool kRuns = true;

    using Front = CellFront;

    static KVT_INLINE void cells(vibrato_state* L, vibrato_state* R, Front* f, int count)
    {
        auto taps = [f](int m) -> PairTaps& { return f[m].taps; };
        run_cells_streams<TapUse::AllSections>(L, R, taps, count);
    }

    // Scans one line sample of both channels: the two of the 48 positions
    // around the scanner, display weights and output.
    struct Scan {
        vibrato_state* lane[2];

        KVT_INLINE v2d operator()(PairRun& run, const Front& f) const
        {
            run.inertia_and_spread();
            const v2d u = run.position();
            double scanned[2];
            for (int ch = 0; ch < 2; ++ch) {
                const double w[3] = {run.modeWeight[0][ch], run.modeWeight[1][ch],
                                     run.modeWeight[2][ch]};
                const StateFactors h = state_factors(lane[ch]);
                const PairLane tp{&f.taps, ch};
                double frac;
                const int i = line_index(u[ch], kHiResPositions, &frac);
                scanned[ch] = hires_position(w, h, tp, i) * (1.0 - frac) +
                              hires_position(w, h, tp, i + 1) * frac;
                double displayFrac;
                const int j = line_index(u[ch], kStatorCount, &displayFrac);
                line_stator_weights(lane[ch], j, displayFrac);
            }
            return run.output(v2d{scanned[0], scanned[1]}, f.x);
        }
    };

    static KVT_INLINE void samples(vibrato_state* L, vibrato_state* R, const v2d* in, v2d* out,
                                   double* distance, int count, int every)
    {
        scanned_samples<HiResPair>(L, R, in, out, distance, count, every, Scan{{L, R}});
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
