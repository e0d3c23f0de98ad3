#pragma once

#include "parameter_text.h"
#include "value_parameter.h"
#include "variation_parameter.h"

#include <vector>

namespace KVT {

using VariationParameterList = std::vector<VariationParameter*>;

// The Mode of the speed and inertia pairs: "B D", "Link" or "L R". A new mode
// switches every parameter of the controller's list in list order, so each
// L/B parameter has switched before its R/V partner converts the pair.
class VariationModeParameter : public ValueParameter
{
public:
    // The list is the controller's and outlives this parameter.
    VariationModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title,
                           VariationParameterList* variationParams);

    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;

    virtual void conversionEnabled(bool enabled);
    virtual void setSync(Steinberg::int32 state);
    virtual void setTempo(double bpm);

    // -1 until the first value, else a VariationMode.
    Steinberg::int32 getModeIndex() const { return modeIndex; }
    Steinberg::int32 getTempoSyncState() const { return tempoSyncState; }

    OBJ_METHODS(VariationModeParameter, ValueParameter)

private:
    VariationParameterList* variationParams;
    // Changed by Mode and Sync values from any thread.
    Korventon::RelaxedAtomic<Steinberg::int32> modeIndex{-1};
    Korventon::RelaxedAtomic<Steinberg::int32> tempoSyncState{kSyncUnset};
};

}  // namespace KVT
