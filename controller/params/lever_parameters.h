#pragma once

#include "value_parameter.h"

// The Lever and the Lever Mode that decides how the Lever reads.

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

enum LeverMode { kLeverContinuous = 0, kLeverSnap = 1, kLeverSwitch3 = 2 };

// The Lever: "Slow" .. "Fast" as its lever mode reads it. A change of lever
// mode counts as a change even when the value stays, so that dependents redraw.
class SpeedParameter : public ValueParameter
{
public:
    SpeedParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;

    void setDisplayLeverMode(Steinberg::int32 mode) { displayLeverMode = mode; }
    Steinberg::int32 getDisplayLeverMode() const { return displayLeverMode; }

    OBJ_METHODS(SpeedParameter, ValueParameter)
private:
    // Set by Lever Mode changes from any thread, read by the Lever's text.
    Korventon::RelaxedAtomic<Steinberg::int32> displayLeverMode{kLeverContinuous};
    Korventon::RelaxedAtomic<Steinberg::int32> lastNotifiedLeverMode{kLeverContinuous};
};

// "Cont", "Snap", "Swi3"; every new value is pushed into the Lever it holds.
class LeverModeParameter : public ValueParameter
{
public:
    LeverModeParameter(Steinberg::int32 flags, ParamID id, const TChar* title,
                       SpeedParameter* speedParameter);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(LeverModeParameter, ValueParameter)
private:
    // Not owned: both belong to the controller's parameter container.
    SpeedParameter* speedParameter;
};

}  // namespace KVT
