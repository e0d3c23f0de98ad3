#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"
#include "threading/relaxed_atomic.h"

namespace KVT {

// Faces of a variation pair, as the Mode parameter selects them.
enum VariationMode { kModeBaseDeviation = 0, kModeLink = 1, kModeLeftRight = 2 };

// The mode a Mode value selects: 1.0 base/deviation, 0.5 Link, 0.0 left/right.
// The one rule for every reader of the Mode; values outside 0..1 count as
// their nearer end, NaN as 0.
int variationModeIndex(double value);

// Tempo-sync state: -1 never set, 0 free, 1 synced.
constexpr Steinberg::int32 kSyncUnset = -1;
constexpr Steinberg::int32 kSyncFree = 0;
constexpr Steinberg::int32 kSyncOn = 1;
// Any state handed in, reduced to one of the three.
inline Steinberg::int32 syncStateOf(Steinberg::int32 state)
{
    return state >= kSyncOn ? kSyncOn : (state == kSyncFree ? kSyncFree : kSyncUnset);
}

// One parameter of a speed or inertia pair, with two faces: base/deviation and
// left/right (two exponential parameters that it owns). Its value is that of
// the active face. The R/V parameter of a pair (the one with a partner)
// converts the whole pair when the face switches; a round trip without edits
// restores the values it started from.
class VariationParameter : public Steinberg::Vst::Parameter
{
public:
    // Takes over one reference of each face.
    VariationParameter(Steinberg::Vst::Parameter* bdParameter,
                       Steinberg::Vst::Parameter* lrParameter);
    ~VariationParameter() override;

    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;

    virtual void setMode(Steinberg::int32 mode);
    virtual void setSecondaryParameter(VariationParameter* partner);
    // The active face's value; -1.0 without that face.
    ParamValue getNormalized() const;
    virtual void setTempoSync(Steinberg::int32 state);
    virtual void convertBDtoLR() {}
    virtual void convertLRtoBD() {}

    void setConversionEnabled(bool enabled) { conversionEnabled = enabled; }
    // Ignores tempos that cannot make steps (see isUsableTempo).
    void setTempo(double bpm);
    void setReversedSteps(bool reversed) { isReversedSteps = reversed; }

    Steinberg::int32 getFaceMode() const { return faceMode; }
    Steinberg::int32 getTempoSyncState() const { return tempoSyncState; }
    bool getConversionEnabled() const { return conversionEnabled; }
    bool getReversedSteps() const { return isReversedSteps; }
    double getTempo() const { return tempo; }
    VariationParameter* getPartner() const { return partner; }
    Steinberg::Vst::Parameter* getBDParameter() const { return bdParameter; }
    Steinberg::Vst::Parameter* getLRParameter() const { return lrParameter; }
    ParamValue bdNormalized() const;
    ParamValue lrNormalized() const;
    bool changedSinceConversion() const { return valueChangedSinceConversion; }
    // After a conversion: tells dependents and starts counting edits afresh.
    void finishConversion();

    OBJ_METHODS(VariationParameter, Parameter)

protected:
    // For the R/V parameter's conversions. Each remembers the values of the
    // face it leaves; when the pair is free and unedited since its last
    // conversion, it restores the values remembered for the face it enters
    // and answers true.
    bool restoredLeftRight(bool partnerFirst);
    bool restoredBaseDeviation(bool partnerFirst);
    // Sets this parameter and its partner (in that order unless partnerFirst),
    // then ends the conversion of both.
    void setPair(double own, double partnerValue, bool partnerFirst);

    bool synced() const { return tempoSyncState == kSyncOn; }
    bool showsBaseDeviation(Steinberg::int32 mode) const { return mode == 0 && bdParameter; }
    Steinberg::Vst::Parameter* activeFace() const;

    Steinberg::Vst::Parameter* bdParameter;
    Steinberg::Vst::Parameter* lrParameter;
    Steinberg::int32 faceMode = -1;
    Steinberg::int32 tempoSyncState = kSyncUnset;
    bool conversionEnabled = false;
    bool valueChangedSinceConversion = true;
    bool isReversedSteps = false;
    // Set by the tempo the processor reports on the audio thread.
    Korventon::RelaxedAtomic<double> tempo{120.0};
    VariationParameter* partner = nullptr;
    // (deviation, base) as the last base/deviation-to-left/right conversion found them.
    double rememberedBD[2] = {0.0, 0.0};
    // (right, left) as the last left/right-to-base/deviation conversion found them.
    double rememberedLR[2] = {0.0, 0.0};
};

}  // namespace KVT
