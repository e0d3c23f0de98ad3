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
// filters and the cells do not depend on the scanner: each line sample starts
// into the cells beside the one before it, which is then scanned, both
// channels' shared state on the lanes (PairRun, scanned_samples).
struct B3Pair {
    static constexpr bool kRuns = true;

    static constexpr TapUse kTaps = TapUse::CellOutputs;

    // Scans one line sample of both channels: the position between two
    // stator positions and the display weights, then the plates.
    struct Scan {
        const v2d* factors;
        vibrato_state* lane[2];

        KVT_INLINE ScanPoint point(PairRun& run) const
        {
            return scan_point(run, lane, kStatorCount);
        }

        KVT_INLINE v2d scanned(const ScanPoint& s, const PairTaps& taps) const
        {
            v2d P[9];
            b3_plates(s.modeWeight, factors, taps.t, P);
            double v[2];
            for (int ch = 0; ch < 2; ++ch)
                v[ch] = b3_scanned(PairPlates{P, ch}, s.index[ch], s.frac[ch]);
            return v2d{v[0], v[1]};
        }
    };

    static KVT_INLINE Scan scan(vibrato_pair& P, vibrato_state* L, vibrato_state* R)
    {
        return Scan{P.designs.tremoloFactors, {L, R}};
    }

    static KVT_INLINE int samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                                  const v2d* in, v2d* out, double* distance, int count, int every,
                                  bool mayLeaveOne)
    {
        return scanned_samples<B3Pair>(P, L, R, in, out, distance, count, every, mayLeaveOne,
                                       scan(P, L, R));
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

KVT_HOT_PATH void vibrato_block_b3(vibrato_pair* P, vibrato_state* L, vibrato_state* R, double* l,
                                   double* r, double* distance, int frames)
{
    scanner_block<B3Pair>(*P, L, R, l, r, distance, frames);
}

KVT_HOT_PATH void vibrato_settle_b3(vibrato_pair* P, vibrato_state* L, vibrato_state* R)
{
    settle_waiting<B3Pair>(*P, L, R, B3Pair::scan(*P, L, R));
}

}  // namespace Korventon
