#pragma once

// The shipped plug-in does not link these: none of its parameters is of these classes.
// Spare level parameters of the library: gains in decibels and a percentage.
// They read text input as decibels (or percent) and hand back normalized values.

#include "public.sdk/source/vst/vstparameters.h"

#include "../parameter_text.h"

namespace KVT {

// -12 dB .. +12 dB, 0 dB at the middle.
class TwelveDBGainParameter : public Steinberg::Vst::Parameter
{
public:
    TwelveDBGainParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(TwelveDBGainParameter, Parameter)
};

// 0 .. 100 with two decimals.
class PercentParameter : public Steinberg::Vst::Parameter
{
public:
    PercentParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(PercentParameter, Parameter)
};

// Wet level: minus infinity .. 0 dB.
class WetParameter : public Steinberg::Vst::Parameter
{
public:
    WetParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(WetParameter, Parameter)
};

// Main gain: "-oo" .. +12 dB; entered levels above +12 dB count as +12 dB.
class MainGainParameter : public Steinberg::Vst::Parameter
{
public:
    MainGainParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(MainGainParameter, Parameter)
};

}  // namespace KVT
