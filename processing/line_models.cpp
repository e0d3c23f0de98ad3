#include "line_models.h"

namespace Korventon {

LineModel lineModelForConfiguration(int configuration)
{
    switch (configuration) {
    case 0:
    case 1:  // High Resolution and SMOOTH run the B3 line until their models exist
    case 2:
        return vibrato_process_mono;
    default:
        return nullptr;
    }
}

PairedLineModel pairedLineModelFor(LineModel model)
{
    return model == vibrato_process_mono ? vibrato_process_pair_b3 : nullptr;
}

}  // namespace Korventon
