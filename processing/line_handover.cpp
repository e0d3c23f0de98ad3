// A line model that takes over from another finds its own part of the state
// (the cells, or the SMOOTH stages) as it was when it last ran, possibly long
// ago, and would start from there with a click. Every selectable model keeps
// the history ring current with the line input of the last 256 samples, so
// the new model's own part is run over that input first: it then stands
// where it would stand had it been running all along. What is left is the
// difference between the two models' sound at that moment; it is carried
// over as an offset that fades away.
#include "line_b3.h"
#include "line_cells.h"
#include "line_hires.h"
#include "line_models.h"
#include "line_smooth.h"

#include <cmath>

namespace Korventon {

namespace {

bool runsCells(LineModel m)
{
    return m == vibrato_process_mono || m == vibrato_process_mono_smooth;
}
bool runsStages(LineModel m) { return m == vibrato_process_mono_soft_new; }
bool keepsRing(LineModel m) { return runsCells(m) || runsStages(m); }

// The chain's memory is far shorter than the ring: its transients decay by
// many orders of magnitude within a few dozen samples. Returns the new
// model's scanned value for the newest sample.
double bringInCells(vibrato_state* s, LineModel to, double u)
{
    cell_chain_clear(s);
    MonoTaps taps;
    for (int n = 0; n < kHistoryRingSize; ++n) {
        taps.t[0] = s->historyRing[(s->historyIndex + n) & (kHistoryRingSize - 1)];
        run_cells<TapUse::AllSections>(s, taps);
    }
    if (to == vibrato_process_mono_smooth) return hires_scanned(s, taps, u);
    double P[9], frac;
    b3_plates(s->modeWeight, s->tremoloFactors, taps, P);
    const int i = line_index(u, kStatorCount, &frac);
    return b3_scanned(P, i, frac);
}

// The stages are one-poles above 14 kHz; 64 samples leave nothing of their
// start. The scanner moves too little in that time to matter, so the whole
// stretch is read at its present position.
constexpr int kStageLeadIn = 64;

double bringInStages(vibrato_state* s, double u)
{
    for (double& stage : s->smoothStages) stage = 0.0;
    double a = 0.0;
    for (int n = kStageLeadIn; n >= 1; --n) {
        const int written = (s->historyIndex - n) & (kHistoryRingSize - 1);
        const SmoothScan scan = smooth_scan(s, written, u);
        a = scan.a;
        for (int k = 1; k <= kSmoothStageCount; ++k)
            a = smooth_stage(&s->smoothStages[k], a, scan.c, scan.alpha, scan.beta);
    }
    return smooth_amplitude_at(s, u) * a;
}

}  // namespace

void line_model_handover(vibrato_state* s, LineModel from, LineModel to)
{
    if (from == to || !keepsRing(from)) return;
    const double u = line_position(s);
    double scanned;
    if (runsCells(to) && !runsCells(from))
        scanned = bringInCells(s, to, u);
    else if (runsStages(to) && !runsStages(from))
        scanned = bringInStages(s, u);
    else
        return;  // the models share their state
    // The old model's last scanned value is the output low-pass's last input.
    const double offset = s->outputLpHistory.x1 + s->handoverOffset - scanned;
    s->handoverOffset = std::isfinite(offset) ? offset : 0.0;
}

}  // namespace Korventon
