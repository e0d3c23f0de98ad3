#pragma once

#include "parameter_text.h"
#include "threading/relaxed_atomic.h"
#include "value_parameter.h"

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
//
// Mode, Sync and pair values arrive from the host's threads and, through
// MIDI, from the audio thread at once: every field that changes after
// construction is a single relaxed word, so concurrent changes leave a pair
// with one thread's values or the other's, never torn ones.
class VariationParameter : public ValueParameter
{
public:
    // Takes over one reference of each face.
    VariationParameter(ValueParameter* bdParameter, ValueParameter* lrParameter);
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
    ValueParameter* getBDParameter() const { return bdParameter; }
    ValueParameter* getLRParameter() const { return lrParameter; }
    ParamValue bdNormalized() const;
    ParamValue lrNormalized() const;
    bool changedSinceConversion() const { return valueChangedSinceConversion; }
    // After a conversion: starts counting edits afresh.
    void finishConversion();

    OBJ_METHODS(VariationParameter, ValueParameter)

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
    ValueParameter* activeFace() const;
    // Takes the face's title, flags and id, and its units unless synced.
    void describeAs(const ValueParameter& face);

    // Set once at construction.
    ValueParameter* bdParameter;
    ValueParameter* lrParameter;
    VariationParameter* partner = nullptr;
    bool isReversedSteps = false;

    Korventon::RelaxedAtomic<Steinberg::int32> faceMode{-1};
    Korventon::RelaxedAtomic<Steinberg::int32> tempoSyncState{kSyncUnset};
    Korventon::RelaxedAtomic<bool> conversionEnabled{false};
    Korventon::RelaxedAtomic<bool> valueChangedSinceConversion{true};
    // Set by the tempo the processor reports on the audio thread.
    Korventon::RelaxedAtomic<double> tempo{120.0};
    // (deviation, base) as the last base/deviation-to-left/right conversion found them.
    Korventon::RelaxedAtomic<double> rememberedBD[2] = {0.0, 0.0};
    // (right, left) as the last left/right-to-base/deviation conversion found them.
    Korventon::RelaxedAtomic<double> rememberedLR[2] = {0.0, 0.0};
};

}  // namespace KVT
