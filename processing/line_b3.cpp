#include "line_b3.h"
#include "line_cells.h"
#include "line_common.h"
#include "line_models.h"
#include "line_pair_run.h"
#include "scanner_block.h"

namespace Korventon {

namespace {

// Sixteen stator positions read the plates, k and 16 - k sharing a plate, and
// the scanner reads between two neighbouring positions.
template <typename Plates>
KVT_INLINE double b3_scan_and_output(vibrato_state* st, const Plates& P, double x)
{
    line_inertia_and_spread(st);
    double frac;
    const int i = line_index(line_position(st), kStatorCount, &frac);
    const double scanned = b3_scanned(P, i, frac);
    line_stator_weights(st, i, frac);
    return line_output(st, scanned, x);
}

}  // namespace

KVT_HOT_PATH void vibrato_process_mono(vibrato_state* s, const double* in, double* out)
{
    line_crossfade(s);
    const double x = flush(*in);
    MonoTaps taps;
    taps.t[0] = line_input(s, x);
    run_cells<TapUse::CellOutputs>(s, taps);
    double P[9];
    b3_plates(s->modeWeight, s->tremoloFactors, taps, P);
    *out = b3_scan_and_output(s, P, x);
}

namespace {

// The same arithmetic as two calls of vibrato_process_mono. The input
// filters and the cells do not depend on the scanner, so those of a run of
// consecutive line samples go first (the fronts); the scanning then follows
// sample by sample, both channels' shared state in registers (PairRun).
struct B3Pair {
    static constexpr bool kRuns = true;

    using Front = CellFront;

    static KVT_INLINE void cells(vibrato_state* L, vibrato_state* R, Front* f, int count)
    {
        auto taps = [f](int m) -> PairTaps& { return f[m].taps; };
        run_cells_streams<TapUse::CellOutputs>(L, R, taps, count);
    }

    // Scans one line sample of both channels: plates, the position between
    // two stator positions, display weights and output.
    struct Scan {
        v2d factors[6];
        vibrato_state* lane[2];

        KVT_INLINE v2d operator()(PairRun& run, const Front& f) const
        {
            v2d P[9];
            b3_plates(run.modeWeight, factors, f.taps.t, P);
            run.inertia_and_spread();
            const v2d u = run.position();
            double scanned[2];
            for (int ch = 0; ch < 2; ++ch) {
                double frac;
                const int i = line_index(u[ch], kStatorCount, &frac);
                scanned[ch] = b3_scanned(PairPlates{P, ch}, i, frac);
                line_stator_weights(lane[ch], i, frac);
            }
            return run.output(v2d{scanned[0], scanned[1]}, f.x);
        }
    };

    static KVT_INLINE void samples(vibrato_state* L, vibrato_state* R, const v2d* in, v2d* out,
                                   double* distance, int count, int every)
    {
        Scan scan;
        for (int k = 0; k < 6; ++k) scan.factors[k] = v2d{L->tremoloFactors[k], R->tremoloFactors[k]};
        scan.lane[0] = L;
        scan.lane[1] = R;
        scanned_samples<B3Pair>(L, R, in, out, distance, count, every, scan);
    }

    static KVT_INLINE void run(vibrato_state* L, vibrato_state* R, const double* in, double* out)
    {
        line_crossfade(L);
        line_crossfade(R);
        const double xL = flush(in[0]), xR = flush(in[1]);
        PairTaps taps;
        taps.t[0] = v2d{line_input(L, xL), line_input(R, xR)};
        run_cells_pair<TapUse::CellOutputs>(L, R, taps);
        v2d w[3], fa[6], P[9];
        for (int k = 0; k < 3; ++k) w[k] = v2d{L->modeWeight[k], R->modeWeight[k]};
        for (int k = 0; k < 6; ++k) fa[k] = v2d{L->tremoloFactors[k], R->tremoloFactors[k]};
        b3_plates(w, fa, taps.t, P);
        out[0] = b3_scan_and_output(L, PairPlates{P, 0}, xL);
        out[1] = b3_scan_and_output(R, PairPlates{P, 1}, xR);
    }
};

}  // namespace

KVT_HOT_PATH void vibrato_process_pair_b3(vibrato_state* L, vibrato_state* R, const double* in,
                                          double* out)
{
    B3Pair::run(L, R, in, out);
}

KVT_HOT_PATH void vibrato_block_b3(vibrato_state* L, vibrato_state* R, double* l, double* r,
                                   double* distance, int frames)
{
    scanner_block<B3Pair>(L, R, l, r, distance, frames);
}

}  // namespace Korventon
