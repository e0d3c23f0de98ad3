#pragma once

#include "value_parameter.h"

// Parameters whose value picks one of a few named choices.

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

// Bypass, described by the caller: the SDK's "Off" / "On" and its number entry.
class BypassParameter : public ValueParameter
{
public:
    explicit BypassParameter(const Steinberg::Vst::ParameterInfo& described)
        : ValueParameter(described)
    {}
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE
    {
        return Parameter::fromString(text, value);
    }
    OBJ_METHODS(BypassParameter, ValueParameter)
};

// "Off" / "On".
class OnOffParameter : public ValueParameter
{
public:
    OnOffParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(OnOffParameter, ValueParameter)
};

// The line model: "B3", "HiRes", "Smooth".
class SmoothParameter : public ValueParameter
{
public:
    SmoothParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(SmoothParameter, ValueParameter)
};

// The six scanner modes "V1" .. "C3".
class VibratoParameter : public ValueParameter
{
public:
    VibratoParameter(Steinberg::int32 flags, ParamID id, const TChar* title, const TChar* units);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(VibratoParameter, ValueParameter)
};

// What the Speed button does: "FastDwn", "FastUp", "Trigger".
class SpeedModeParameter : public ValueParameter
{
public:
    SpeedModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(SpeedModeParameter, ValueParameter)
};

}  // namespace KVT
