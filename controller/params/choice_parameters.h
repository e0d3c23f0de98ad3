#pragma once

// Parameters whose value picks one of a few named choices.

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

// "Off" / "On".
class OnOffParameter : public Steinberg::Vst::Parameter
{
public:
    OnOffParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(OnOffParameter, Parameter)
};

// The line model: "B3", "HiRes", "Smooth".
class SmoothParameter : public Steinberg::Vst::Parameter
{
public:
    SmoothParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(SmoothParameter, Parameter)
};

// The six scanner modes "V1" .. "C3".
class VibratoParameter : public Steinberg::Vst::Parameter
{
public:
    VibratoParameter(Steinberg::int32 flags, ParamID id, const TChar* title, const TChar* units);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(VibratoParameter, Parameter)
};

// What the Speed button does: "FastDwn", "FastUp", "Trigger".
class SpeedModeParameter : public Steinberg::Vst::Parameter
{
public:
    SpeedModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(SpeedModeParameter, Parameter)
};

}  // namespace KVT
