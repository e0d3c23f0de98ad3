#pragma once

#include "value_parameter.h"

// Parameters shown as a number on a linear, exponential or logarithmic scale.

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

// min .. max, with one or two decimals. Text input is read as a plain value
// and handed back normalized.
class LinearParameter : public ValueParameter
{
public:
    LinearParameter(Steinberg::int32 flags, ParamID id, const TChar* title, const TChar* units,
                    double min, double max, Steinberg::int32 digits);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(LinearParameter, ValueParameter)
private:
    double min;
    double max;
    Steinberg::int32 digits;
};

// a * e^(b * v) + c, with two decimals, or in decibels ("-oo" at silence).
class ExponentialParameter : public ValueParameter
{
public:
    ExponentialParameter(Steinberg::int32 flags, ParamID id, const TChar* title, const TChar* units,
                         double a, double b, double c, bool inDecibels);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(ExponentialParameter, ValueParameter)
private:
    double a;
    double b;
    double c;
    bool inDecibels;
};

// Cutoff frequency min * base^v in Hz, in kHz above 1000 Hz.
class CutoffParameter : public ValueParameter
{
public:
    CutoffParameter(Steinberg::int32 flags, ParamID id, const TChar* title, double min,
                    double base);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(CutoffParameter, ValueParameter)
private:
    double min;
    double base;
};

// Stereo spread -180 .. 180 degrees.
class SpreadParameter : public ValueParameter
{
public:
    SpreadParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(SpreadParameter, ValueParameter)
};

}  // namespace KVT
