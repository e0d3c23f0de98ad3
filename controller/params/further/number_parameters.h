#pragma once

// The shipped plug-in does not link these: none of its parameters is of these classes.
// Spare numeric parameters of the library.

#include "public.sdk/source/vst/vstparameters.h"

#include "../parameter_text.h"

namespace KVT {

// Whole numbers min .. max in steps of step. A step of 0 or below cannot
// divide the range: such a parameter shows "bad".
class DiscreteLinearParameter : public Steinberg::Vst::Parameter
{
public:
    DiscreteLinearParameter(Steinberg::int32 flags, ParamID id, const TChar* title,
                            const TChar* units, Steinberg::int32 min, Steinberg::int32 max,
                            Steinberg::int32 step);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(DiscreteLinearParameter, Parameter)
private:
    double min;
    double max;
    double step;
};

// Speaker delay 0 .. 50 ms, shown with the distance sound travels meanwhile.
class SpeakerDelayParameter : public Steinberg::Vst::Parameter
{
public:
    SpeakerDelayParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(SpeakerDelayParameter, Parameter)
private:
    double a = 3.33333;
    double b = 2.77259;
    double c = -3.33333;
};

}  // namespace KVT
