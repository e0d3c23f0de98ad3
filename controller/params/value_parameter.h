#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include <cmath>

namespace KVT {

using Steinberg::Vst::ParamValue;
using Steinberg::Vst::TChar;

// The base of the plug-in's value classes: the SDK's parameter, refusing a
// value that is not a number (it would pass the SDK's clamp into the
// presets) and any typed text.
class ValueParameter : public Steinberg::Vst::Parameter
{
public:
    bool setNormalized(ParamValue value) SMTG_OVERRIDE
    {
        return !std::isnan(value) && Parameter::setNormalized(value);
    }
    bool fromString(const TChar*, ParamValue&) const SMTG_OVERRIDE { return false; }
    OBJ_METHODS(ValueParameter, Parameter)
};

}  // namespace KVT
