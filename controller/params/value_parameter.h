#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include "threading/relaxed_atomic.h"

#include <cmath>

namespace KVT {

using Steinberg::Vst::ParamValue;
using Steinberg::Vst::TChar;

// The base of the plug-in's value classes: the SDK's parameter, refusing a
// value that is not a number (it would pass the SDK's clamp into the
// presets) and any typed text.
//
// The host's threads and the audio thread (MIDI, reported values) set and
// read a value at the same time, so it is kept as one relaxed word, and a
// change tells no dependents: the SDK's update handler would take a lock on
// the audio thread, and nothing in the plug-in depends on a parameter.
class ValueParameter : public Steinberg::Vst::Parameter
{
public:
    using Parameter::Parameter;

    // The SDK's clamp to 0..1; true when the stored value changed.
    bool setNormalized(ParamValue value) SMTG_OVERRIDE
    {
        if (std::isnan(value)) return false;
        value = value > 1.0 ? 1.0 : (value < 0.0 ? 0.0 : value);
        if (value == getNormalized()) return false;
        storeNormalized(value);
        return true;
    }
    bool fromString(const TChar*, ParamValue&) const SMTG_OVERRIDE { return false; }
    // In place of the SDK's plain read; callers holding a plain
    // Steinberg::Vst::Parameter use normalizedValueOf.
    ParamValue getNormalized() const { return Korventon::loadRelaxed(valueNormalized); }

    OBJ_METHODS(ValueParameter, Parameter)

protected:
    void storeNormalized(ParamValue value) { Korventon::storeRelaxed(valueNormalized, value); }
};

// A parameter's normalized value, read as one word when it is one of ours.
inline ParamValue normalizedValueOf(Steinberg::Vst::Parameter* parameter)
{
    if (auto* value = Steinberg::FCast<ValueParameter>(parameter)) return value->getNormalized();
    return parameter->getNormalized();
}

}  // namespace KVT
