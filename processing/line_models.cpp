/*
 * Lookups that lead from a configuration number to a line function, from there to its paired form,
 * and on to its block and settle functions. They compare function addresses, and a null or
 * unlisted function gives null again, so the lookups can be chained and the final result tested.
 */
#include "line_models.h"

namespace Korventon {

LineModel lineModelForConfiguration(int configuration)
{
    switch (configuration) {
    case 0:
        return vibrato_process_mono;
    case 1:
        return vibrato_process_mono_smooth;
    case 2:
        return vibrato_process_mono_soft_new;
    default:
        return nullptr;
    }
}

PairedLineModel pairedLineModelFor(LineModel model)
{
    if (model == vibrato_process_mono) return vibrato_process_pair_b3;
    if (model == vibrato_process_mono_smooth) return vibrato_process_pair_hires;
    if (model == vibrato_process_mono_soft_new) return vibrato_process_pair_smooth;
    // No configuration number selects bypass, yet it has paired and block forms.
    if (model == vibrato_process_mono_bypass) return vibrato_process_pair_bypass;
    return nullptr;
}

PairedBlock pairedBlockFor(PairedLineModel paired)
{
    if (paired == vibrato_process_pair_b3) return {vibrato_block_b3, vibrato_settle_b3};
    if (paired == vibrato_process_pair_hires) return {vibrato_block_hires, vibrato_settle_hires};
    if (paired == vibrato_process_pair_smooth) return {vibrato_block_smooth, nullptr};
    if (paired == vibrato_process_pair_bypass) return {vibrato_block_bypass, nullptr};
    return {nullptr, nullptr};
}

}  // namespace Korventon
