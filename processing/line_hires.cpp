/*
 * Instantiates the 48-position line templates with the linear blend as plain functions, whose
 * addresses the model lookup returns and compares.
 */
#include "line_hires.h"
#include "line_models.h"

namespace Korventon {

KVT_HOT_PATH void vibrato_process_mono_smooth(vibrato_state* s, const double* in, double* out)
{
    hires_line<LinearBlend>(s, in, out);
}

KVT_HOT_PATH void vibrato_process_pair_hires(vibrato_state* L, vibrato_state* R, const double* in,
                                             double* out)
{
    hires_line_pair<LinearBlend>(L, R, in, out);
}

}  // namespace Korventon
