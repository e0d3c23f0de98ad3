#pragma once

#include "vibrato_pair.h"
#include "vibrato_records.h"

namespace Korventon {

// The line function of a configuration (0 B3, 1 High Resolution, 2 SMOOTH),
// or nullptr for a configuration that does not exist.
LineModel lineModelForConfiguration(int configuration);

// The form of a line model that runs the left and the right channel in one
// pass, with the same result as two calls of the model; nullptr if it has none.
PairedLineModel pairedLineModelFor(LineModel model);
// The block form of a paired line model in every rate band, on the lanes.
struct PairedBlock {
    PairBlockFunction block;  // nullptr when there is no paired model
    // What finishes the sample that the block leaves waiting; nullptr for a
    // model that leaves none.
    PairSettleFunction settle;
};
PairedBlock pairedBlockFor(PairedLineModel paired);

// Brings the state that only `to` runs (the cells, or the SMOOTH stages) to
// where it would be had `to` been running instead of `from`, from the input
// in the history ring. Call after the channel's tables are designed.
void line_model_handover(vibrato_state* state, LineModel from, LineModel to);

// High Resolution: the B3 line's cells scanned over 48 positions.
void vibrato_process_mono_smooth(vibrato_state* state, const double* in, double* out);
// SMOOTH: a modulated delay read from the history ring instead of the cells.
void vibrato_process_mono_soft_new(vibrato_state* state, const double* in, double* out);

void vibrato_process_pair_b3(vibrato_state* left, vibrato_state* right, const double* in,
                             double* out);
void vibrato_process_pair_hires(vibrato_state* left, vibrato_state* right, const double* in,
                                double* out);
void vibrato_process_pair_smooth(vibrato_state* left, vibrato_state* right, const double* in,
                                 double* out);
void vibrato_process_pair_bypass(vibrato_state* left, vibrato_state* right, const double* in,
                                 double* out);

void vibrato_block_b3(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right, double* xLeft,
                      double* xRight, double* distance, int frames);
void vibrato_block_hires(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                         double* xLeft, double* xRight, double* distance, int frames);
void vibrato_block_smooth(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                          double* xLeft, double* xRight, double* distance, int frames);
void vibrato_block_bypass(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                          double* xLeft, double* xRight, double* distance, int frames);
// Each channel's own line function on its record, for models without a paired form.
void vibrato_block_separate(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                            double* xLeft, double* xRight, double* distance, int frames);
void vibrato_settle_b3(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right);
void vibrato_settle_hires(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right);

// Spare models that no configuration selects, and that the shipped plug-in
// therefore does not link: SMOOTH with an all-pass chain in place of the
// delay, and High Resolution with an S-shaped blend between neighbouring
// positions.
void vibrato_process_mono_soft_new_apf(vibrato_state* state, const double* in, double* out);
void vibrato_process_mono_soft_old(vibrato_state* state, const double* in, double* out);
// The all-pass model's cell coefficients at a depth (0..18), one per section.
void apf_cell_coefficients(double depth, double coefs[kSmoothSections]);

}  // namespace Korventon
