/*
 * Keeps two faces of one parameter and sends values, texts and typed input to the active one.
 * setMode selects the face and, if conversion is on, has the parameter with a partner recompute
 * both halves of the pair. Each conversion remembers the values it leaves, and an edit flag tells
 * whether the next one may restore them instead of calculating. The partner must already show its
 * new face at that point, because setPair writes to whichever face is active.
 */
#include "variation_parameter.h"

#include "note_step_grid.h"

#include <algorithm>
#include <cmath>

namespace KVT {

using Steinberg::int32;
using Steinberg::Vst::Parameter;

int variationModeIndex(double value)
{
    double mode = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    // Rounds to the nearest of three: 1.0 gives 0, 0.5 gives 1.5 cut to 1, and 0.0 gives 2.5 cut
    // to 2. Link covers values above 0.25 up to and including 0.75.
    return static_cast<int>(2.0 * (1.0 - mode) + 0.5);
}

VariationParameter::VariationParameter(ValueParameter* bd, ValueParameter* lr)
    : bdParameter(bd), lrParameter(lr)
{
    if (lrParameter) {
        const auto& face = lrParameter->getInfo();
        describeParameter(info, face.title, face.units, face.flags, face.id, 0, 0.0);
    }
    // Stored directly because setNormalized would pass the 0 on to the left/right face and
    // overwrite that face's start value.
    storeNormalized(0.0);
}

VariationParameter::~VariationParameter()
{
    if (bdParameter) bdParameter->release();
    if (lrParameter) lrParameter->release();
}

ValueParameter* VariationParameter::activeFace() const
{
    // Link, left/right and the unset mode -1 all use the left/right face, and so does mode 0
    // without a base/deviation face. The result can be null.
    return showsBaseDeviation(faceMode) ? bdParameter : lrParameter;
}

bool VariationParameter::setNormalized(ParamValue value)
{
    if (std::isnan(value)) return false;
    ValueParameter* face = activeFace();
    if (!face) return true;
    bool stored = face->setNormalized(value);
    // Compared with the face the value goes to: the other face's value says
    // nothing about whether this pair has been edited since its conversion.
    if (stored) valueChangedSinceConversion = true;
    // Keeps this object's own word equal to the face's clamped value, for callers that read it
    // through the base class: getNormalized is not virtual, so they do not reach the version
    // below.
    storeNormalized(face->getNormalized());
    return stored;
}

ParamValue VariationParameter::getNormalized() const
{
    ValueParameter* face = activeFace();
    return face ? face->getNormalized() : -1.0;
}

ParamValue VariationParameter::bdNormalized() const
{
    return bdParameter ? bdParameter->getNormalized() : 0.0;
}

ParamValue VariationParameter::lrNormalized() const
{
    return lrParameter ? lrParameter->getNormalized() : 0.0;
}

void VariationParameter::toString(ParamValue value, String128 text) const
{
    if (synced()) {
        // The deviation is a ratio, not a speed, so it has no note name even when synced.
        if (partner && showsBaseDeviation(faceMode)) {
            bdParameter->toString(value, text);
            return;
        }
        int step = noteStepIndex(value);
        // Mirrors the grid, so step 0 becomes kLastNoteStep. A negative step is passed on
        // unchanged, as mirroring would turn it into an index past the end.
        if (step >= 0 && isReversedSteps) step = kLastNoteStep - step;
        writeDisplayText(text, Korventon::noteStepName(step));
        return;
    }
    ValueParameter* face = activeFace();
    if (face)
        face->toString(value, text);
    else
        writeDisplayText(text, "");
}

bool VariationParameter::fromString(const TChar* text, ParamValue& value) const
{
    ValueParameter* face = activeFace();
    return face && face->fromString(text, value);
}

void VariationParameter::setMode(int32 mode)
{
    bool toBaseDeviation = showsBaseDeviation(mode);
    ValueParameter* face = toBaseDeviation ? bdParameter : lrParameter;
    if (!face) {
        faceMode = mode;
        return;
    }
    describeAs(*face);

    // Compares faces, not modes: Link to "L R" keeps the same face and converts nothing, while
    // going from the unset mode to "B D" counts as a switch.
    bool switching = toBaseDeviation != showsBaseDeviation(faceMode);
    if (switching && conversionEnabled) {
        // Set before converting, because the conversion stores its results through setNormalized,
        // which writes to the active face.
        faceMode = mode;
        if (toBaseDeviation)
            convertLRtoBD();
        else
            convertBDtoLR();
    } else if (switching) {
        // The face changed without a conversion: what the last conversion
        // remembered no longer belongs to these values.
        valueChangedSinceConversion = true;
    }
    faceMode = mode;
    storeNormalized(face->getNormalized());
}

void VariationParameter::describeAs(const ValueParameter& face)
{
    // The faces differ in their units; title, flags and id are the pair's own.
    const auto& shown = face.getInfo();
    showString128(info.title, shown.title);
    // Synced values read as note names, so the unit is emptied.
    showString128(info.units, synced() ? nullptr : shown.units);
    if (Korventon::loadRelaxed(info.flags) != shown.flags)
        Korventon::storeRelaxed(info.flags, shown.flags);
    if (Korventon::loadRelaxed(info.id) != shown.id) Korventon::storeRelaxed(info.id, shown.id);
}

void VariationParameter::setSecondaryParameter(VariationParameter* other) { partner = other; }

void VariationParameter::setTempoSync(int32 state)
{
    tempoSyncState = syncStateOf(state);
    // The same mode again switches no face and converts nothing; it only refreshes the description
    // and the stored value. The new state has to be in place first, since the units depend on it.
    setMode(faceMode);
}

void VariationParameter::setTempo(double bpm)
{
    // An unusable tempo leaves the last good one in force, 120 at the start.
    if (isUsableTempo(bpm)) tempo = bpm;
}

bool VariationParameter::restoredLeftRight(bool partnerFirst)
{
    // Remembered before the test, since the caller calculates from these values when nothing is
    // restored. The partner must not be null here.
    rememberedBD[0] = bdNormalized();
    rememberedBD[1] = partner->bdNormalized();
    // The edit flag starts out true, so the first conversion always calculates. After it, right
    // 0.7 and left 0.3 come back as exactly those numbers if neither half was edited and sync is
    // off.
    if (valueChangedSinceConversion || partner->changedSinceConversion() || synced()) return false;
    setPair(rememberedLR[0], rememberedLR[1], partnerFirst);
    return true;
}

bool VariationParameter::restoredBaseDeviation(bool partnerFirst)
{
    rememberedLR[0] = lrNormalized();
    rememberedLR[1] = partner->lrNormalized();
    if (valueChangedSinceConversion || partner->changedSinceConversion() || synced()) return false;
    setPair(rememberedBD[0], rememberedBD[1], partnerFirst);
    return true;
}

void VariationParameter::setPair(double own, double partnerValue, bool partnerFirst)
{
    if (partnerFirst) partner->setNormalized(partnerValue);
    setNormalized(own);
    if (!partnerFirst) partner->setNormalized(partnerValue);
    // Comes after both values are set, because setNormalized marks each change as an edit and the
    // next switch could then never restore.
    finishConversion();
    partner->finishConversion();
}

void VariationParameter::finishConversion() { valueChangedSinceConversion = false; }

}  // namespace KVT
