/*
 * Runs the High Resolution line for one channel, for both channels in one pass, and for blocks of
 * frames. The single and paired calls take a line sample from input to output at once. The block
 * form scans from a ScanPoint and can leave its last sample halfway through the cells; the settle
 * call finishes that sample with the same Scan.
 */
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

// As the B3 line's paired form: each line sample scanned as soon as its
// cells are done, the shared state on the lanes.
struct HiResPair {
    static constexpr bool kRuns = true;

    // The plate map reads odd and even taps up to 54, so the cells must deliver every section's
    // output.
    static constexpr TapUse kTaps = TapUse::AllSections;

    // Scans one line sample of both channels: the two of the 48 positions
    // around the scanner and the display weights, then the plates.
    struct Scan {
        vibrato_state* lane[2];

        KVT_INLINE ScanPoint point(PairRun& run) const
        {
            return scan_point(run, lane, kHiResPositions);
        }

        KVT_INLINE v2d scanned(const ScanPoint& s, const PairTaps& taps) const
        {
            double v[2];
            for (int ch = 0; ch < 2; ++ch) {
                // The weights come from the scan point, which keeps them as they stood at this
                // sample's control step, because a waiting sample is scanned in a later call.
                const double w[3] = {s.modeWeight[0][ch], s.modeWeight[1][ch], s.modeWeight[2][ch]};
                const StateFactors h = state_factors(lane[ch]);
                const PairLane tp{&taps, ch};
                const int i = s.index[ch];
                const double frac = s.frac[ch];
                // With u = 0.99 the index is 47 and frac 0.52: position 47 folds back to plate 1
                // and 48 to plate 0, so i + 1 needs no wrap.
                v[ch] = hires_position(w, h, tp, i) * (1.0 - frac) +
                        hires_position(w, h, tp, i + 1) * frac;
            }
            return v2d{v[0], v[1]};
        }
    };

    static KVT_INLINE int samples(vibrato_pair& P, vibrato_state* L, vibrato_state* R,
                                  const v2d* in, v2d* out, double* distance, int count, int every,
                                  bool mayLeaveOne)
    {
        return scanned_samples<HiResPair>(P, L, R, in, out, distance, count, every, mayLeaveOne,
                                          Scan{{L, R}});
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

KVT_HOT_PATH void vibrato_block_hires(vibrato_pair* P, vibrato_state* L, vibrato_state* R,
                                      double* l, double* r, double* distance, int frames)
{
    scanner_block<HiResPair>(*P, L, R, l, r, distance, frames);
}

KVT_HOT_PATH void vibrato_settle_hires(vibrato_pair* P, vibrato_state* L, vibrato_state* R)
{
    // Returns without touching the down filter when no sample is in flight.
    settle_waiting<HiResPair>(*P, L, R, HiResPair::Scan{{L, R}});
}

}  // namespace Korventon
