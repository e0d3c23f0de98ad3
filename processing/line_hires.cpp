#include "line_hires.h"
#include "line_models.h"
#include "scanner_block.h"

namespace Korventon {

KVT_HOT_PATH void vibrato_process_mono_smooth(vibrato_state* s, const double* in, double* out)
{
    hires_line<LinearBlend>(s, in, out);
}

namespace {

struct HiResPair {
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
