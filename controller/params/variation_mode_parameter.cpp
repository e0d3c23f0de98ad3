/*
 * Spreads mode, sync, tempo and the conversion switch over the listed variation parameters. A Mode
 * value is reduced to an index, and the pairs are told only when that index changes; the value
 * itself is stored either way. A null list is allowed and leaves just this object's own state.
 */
#include "variation_mode_parameter.h"

#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

// In the order of variationModeIndex, so 1.0 shows "B D", 0.5 "Link" and 0.0 "L R".
const char* const kModeNames[] = {"B D", "Link", "L R"};

}  // namespace

VariationModeParameter::VariationModeParameter(int32 flags, ParamID id, const TChar* title,
                                               VariationParameterList* list)
    : variationParams(list)
{
    describeParameter(info, title, nullptr, flags, id, 3, 0.0);
}

bool VariationModeParameter::setNormalized(ParamValue value)
{
    if (std::isnan(value)) return false;
    int32 mode = variationModeIndex(value);
    // The index starts at -1, so the first value reaches the pairs even if it equals the stored
    // one. Later, going from 0.5 to 0.6 stays in Link and switches nothing.
    if (mode != modeIndex && variationParams) {
        for (VariationParameter* parameter : *variationParams) parameter->setMode(mode);
    }
    modeIndex = mode;
    return ValueParameter::setNormalized(value);
}

void VariationModeParameter::toString(ParamValue value, String128 text) const
{
    writeChoice(text, kModeNames, isNormalized(value) ? variationModeIndex(value) : -1);
}

void VariationModeParameter::conversionEnabled(bool enabled)
{
    if (!variationParams) return;
    for (VariationParameter* parameter : *variationParams) parameter->setConversionEnabled(enabled);
}

void VariationModeParameter::setSync(int32 state)
{
    tempoSyncState = syncStateOf(state);
    if (!variationParams) return;
    // Each parameter reduces the state itself and refreshes its units.
    for (VariationParameter* parameter : *variationParams) parameter->setTempoSync(state);
}

void VariationModeParameter::setTempo(double bpm)
{
    if (!variationParams) return;
    for (VariationParameter* parameter : *variationParams) parameter->setTempo(bpm);
}

}  // namespace KVT
