#pragma once

#include "value_parameter.h"

// Parameters shown in percent, with named marks at their special settings.

#include "public.sdk/source/vst/vstparameters.h"

#include "b3_settings.h"
#include "parameter_text.h"

namespace KVT {

// Tremolo amount: "B3" at the original organ's setting, "STEADY" at the middle,
// otherwise -100 % .. 100 %.
class TremoloModeParameter : public ValueParameter
{
public:
    // Whether a value shows as "B3" (the editor marks it too).
    static bool atB3(double value);

    TremoloModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(TremoloModeParameter, ValueParameter)
};

// High-frequency EQ: "MIN", "FLAT", "B3", "MAX", otherwise -100 % .. 100 %.
class EQModeParameter : public ValueParameter
{
public:
    static bool atB3(double value);

    EQModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(EQModeParameter, ValueParameter)
};

// Chorus mix 0 % .. 100 %, "B3" at the organ's 36 %.
class ChorusMixParameter : public ValueParameter
{
public:
    static bool atB3(double value);

    ChorusMixParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(ChorusMixParameter, ValueParameter)
};

}  // namespace KVT
