#pragma once

#include "vibrato_records.h"

namespace Korventon {

// The line function of a configuration (0 B3, 1 High Resolution, 2 SMOOTH),
// or nullptr for a configuration that does not exist.
LineModel lineModelForConfiguration(int configuration);

// The form of a line model that runs the left and the right channel in one
// pass, with the same result as two calls of the model; nullptr if it has none.
PairedLineModel pairedLineModelFor(LineModel model);

void vibrato_process_pair_b3(vibrato_state* left, vibrato_state* right, const double* in,
                             double* out);

}  // namespace Korventon
