// The rules that tie parameters together, applied to every change.
#include "template_controller3.h"

#include "dependent/tempo_sync_conversions.h"
#include "midi/speed_button.h"
#include "param_tag_table.h"
#include "params/note_step_grid.h"

#include <cmath>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

// Decides in applySync between the speed and the time conversion; an id it rejects is converted as
// a time.
bool isSpeedVariation(ParamID id)
{
    return id == kFastLeftBaseId || id == kFastRightDeviationId || id == kSlowLeftBaseId ||
           id == kSlowRightDeviationId;
}

// The four time ids are tested as one inclusive range, so they must stay consecutive in the tag
// table, with no other id between them.
bool isVariation(ParamID id)
{
    return isSpeedVariation(id) || (id >= kAccelLeftBaseId && id <= kDecelRightDeviationId);
}

// Positions 0..3 of the variation list hold the L/B parameters.
constexpr size_t kNumLeftBase = 4;
// Until variationParams holds all eight, a sync switch converts nothing and a mode change resends
// nothing.
constexpr size_t kNumVariations = 8;

}  // namespace

// The order of the steps matters. Sync converts the stored values first, the mode then decides
// whether Link is active, and only after that is the value stored, alone or with its partner.
// Rules call back into this method, so one change can run it several times, nested.
tresult PLUGIN_API TemplateController3::setParamNormalized(ParamID tag, ParamValue value)
{
    // Not a value of any parameter; stored, it would spoil the preset rows.
    if (std::isnan(value)) return kResultFalse;
    // Only user parameters are counted. A nested call, such as the Stop release below, finds the
    // depth above 0, so its pickUp is false, as it is for tags from kNumUserParams up.
    ChangeNesting::Scope scope(changeNesting, tag < kNumUserParams);
    bool pickUp = scope.outermost();

    if (tag == kSyncId) applySync(value);
    if (tag == kLinkModeId) {
        // Any write of the mode, even of the same one, drops the old relations, so that Link
        // captures them again below.
        linkActive = initDone && KVT::variationModeIndex(value) == KVT::kModeLink;
        linkRatiosCaptured = 0;
    }
    shareWithAllPresets(tag, value);
    if (tag == kLinkModeId && linkActive && !linkRatiosCaptured) captureLinkRelations();

    tresult result;
    if (linkActive && isVariation(tag)) {
        result = storeLinked(tag, value, pickUp);
    } else if (tag == kTempoOutParamId) {
        if (KVT::isUsableTempo(value)) {
            controllerTempo = value;
            if (KVT::VariationModeParameter* mode = modeParameter()) mode->setTempo(value);
        }
        result = kResultOk;
    } else {
        // In Link mode a Lever move releases Stop with a whole edit gesture,
        // so that the host records it; not while a preset is applied or MIDI
        // learn or forget waits for a parameter.
        if (tag == kLeverId && linkActive && !presetLoading && initDone &&
            value != lastLinkLeverValue && !midiLearn.learning && !midiLearn.forgetting) {
            // Remembered so that the same Lever value arriving again does not release Stop a
            // second time.
            lastLinkLeverValue = value;
            setParamAuto(kStopId, 0.0);
        }
        result = storeParameter(tag, value, pickUp);
    }

    if (tag == kLinkModeId && initDone && variationParams.size() == kNumVariations)
        resendVariationValues();
    if (tag == kLeverModeId) speedButtonHeld = kNeither;
    sendToEditors(tag, value);
    return result;
}

// Stores the value between beginEdit and endEdit, so that the host sees one complete gesture; the
// host is told the value even when storing fails.
tresult TemplateController3::setParamAuto(ParamID tag, ParamValue value)
{
    beginEdit(tag);
    tresult result = setParamNormalized(tag, value);
    performEdit(tag, value);
    endEdit(tag);
    return result;
}

void TemplateController3::applySync(ParamValue value)
{
    KVT::VariationModeParameter* mode = modeParameter();
    // Clamped, then rounded to 0 or 1: 0.49 gives 0, 0.5 gives 1 and 7.0 gives 1.
    auto k = static_cast<int32>(std::fmin(std::fmax(value, 0.0), 1.0) + 0.5);
    // Conversion must run only on a real switch. Repeating it for an unchanged state would read
    // steps as free values, or the reverse.
    if (mode && variationParams.size() == kNumVariations && (k != 0) != (syncActive != 0)) {
        bool toSync = k != 0;
        syncActive = toSync;
        if (toSync) {
            mode->conversionEnabled(false);
            mode->setSync(k);
        } else {
            mode->setSync(0);
        }
        auto convert = [this, toSync](ParamID id, double v) {
            if (isSpeedVariation(id))
                return toSync ? convertSpeedLRtoSYNC(v) : convertSpeedSYNCtoLR(v);
            return toSync ? convertInertiaLRtoSYNC(v) : convertInertiaSYNCtoLR(v);
        };
        if (mode->getModeIndex() == KVT::kModeBaseDeviation) {
            // Only the bases convert; the deviations keep their values.
            double read[kNumVariations];
            // All eight are read before the first write, so that no result depends on what writing
            // another value changes.
            for (size_t i = 0; i < kNumVariations; ++i)
                read[i] = variationParams[i]->getNormalized();
            for (size_t i = 0; i < kNumVariations; ++i) {
                KVT::VariationParameter* p = variationParams[i];
                // The deviations are written back after the bases, so they end at the values read
                // above even if writing a base moved them.
                p->setNormalized(i < kNumLeftBase ? convert(p->getInfo().id, read[i]) : read[i]);
            }
        } else {
            for (KVT::VariationParameter* p : variationParams)
                p->setNormalized(convert(p->getInfo().id, p->getNormalized()));
        }
        mode->conversionEnabled(true);
        if (!toSync) mode->setSync(0);
    } else if (mode) {
        // No switch took place, or the list is still incomplete: the values and syncActive stay as
        // they are.
        mode->setSync(k);
    }
    // Mode again: Link relations from the new values, and the eight values
    // re-sent to the processor, the host and the editors.
    setParamNormalized(kLinkModeId, getParamNormalized(kLinkModeId));
}

void TemplateController3::shareWithAllPresets(ParamID tag, ParamValue value)
{
    if (!bank) return;
    if (isSharedByAllPresets(tag)) {
        bank->setInAllPresets(tag, presetValue(value));
    } else if (tag == kStopAllParamId && value != lastStopAllValue) {
        // Goes to the Stop value of every preset, but only when it differs from the last one, so
        // that a repeat does not overwrite a Stop changed since.
        bank->setInAllPresets(kStopId, presetValue(value));
        lastStopAllValue = value;
    }
}

void TemplateController3::captureLinkRelations()
{
    LinkRelations::Values values[LinkRelations::kNumPairs] = {};
    for (int i = 0; i < LinkRelations::kNumPairs; ++i) {
        for (KVT::VariationParameter* p : variationParams) {
            ParamID id = p->getInfo().id;
            if (id == LinkRelations::kPairs[i].left) values[i].left = p->lrNormalized();
            if (id == LinkRelations::kPairs[i].right) values[i].right = p->lrNormalized();
        }
    }
    linkRatios.capture(values, syncActive != 0);
    linkRatiosCaptured = 1;
}

tresult TemplateController3::storeLinked(ParamID tag, ParamValue value, bool pickUp)
{
    ParamID partner = tag;
    double partnerValue = value;
    // The partner's value is worked out first; if storing the moved value then fails, the partner
    // stays where it was.
    linkRatios.partnerOf(tag, value, syncActive != 0, partner, partnerValue);
    tresult result = storeParameter(tag, value, pickUp);
    if (result != kResultOk) return result;
    // Straight to the store: the partner follows without a partner of its own.
    storeParameter(partner, partnerValue, false);
    // The host knows only of the parameter that was moved, so the partner needs a gesture of its
    // own to be recorded.
    beginEdit(partner);
    performEdit(partner, partnerValue);
    endEdit(partner);
    openEditors.forEach([&](OpenEditor* editor) {
        editor->setParameter(tag, value);
        editor->setParameter(partner, partnerValue);
    });
    return kResultOk;
}

void TemplateController3::resendVariationValues()
{
    // In Link mode each store also moves the partner: with 2 Hz and 4 Hz captured, resending the 2
    // Hz gives the partner 4 Hz again.
    for (KVT::VariationParameter* p : variationParams) {
        ParamID id = p->getInfo().id;
        setParamNormalized(id, p->getNormalized());
        performEdit(id, p->getNormalized());
        sendToEditors(id, p->getNormalized());
    }
}

void TemplateController3::sendToEditors(ParamID tag, ParamValue value)
{
    openEditors.forEach([tag, value](OpenEditor* editor) { editor->setParameter(tag, value); });
}

double TemplateController3::convertSpeedLRtoSYNC(double v)
{
    return freeSpeedToStep(v, controllerTempo);
}

double TemplateController3::convertInertiaLRtoSYNC(double v)
{
    return freeTimeToStep(v, controllerTempo);
}

double TemplateController3::convertSpeedSYNCtoLR(double v)
{
    return stepToFreeSpeed(v, controllerTempo);
}

double TemplateController3::convertInertiaSYNCtoLR(double v)
{
    return stepToFreeTime(v, controllerTempo);
}

// The second pointer, the deviation, is ignored, as in applySync: only the base is converted.
void TemplateController3::convertSpeedBDtoSYNC(double* base, double*)
{
    *base = convertSpeedLRtoSYNC(*base);
}

void TemplateController3::convertInertiaBDtoSYNC(double* base, double*)
{
    *base = convertInertiaLRtoSYNC(*base);
}

void TemplateController3::convertSpeedSYNCtoBD(double* base, double*)
{
    *base = convertSpeedSYNCtoLR(*base);
}

void TemplateController3::convertInertiaSYNCtoBD(double* base, double*)
{
    *base = convertInertiaSYNCtoLR(*base);
}

}  // namespace Vst
}  // namespace Steinberg
