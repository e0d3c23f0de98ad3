/*
 * Holds the controller's state: the preset bank, the MIDI controller map and the learn state, and
 * keeps them in step with the host's parameters. Every value set through setParamNormalized ends
 * in storeParameter, which chooses by id range between a preset value, a MIDI assignment, an
 * incoming controller and the receive channel. An incoming controller may complete a learn and
 * then sets its assigned parameter by the same path. initialize creates the bank and
 * initialize_param the map; until both exist, storeParameter reports kResultFalse.
 */
#include "kvt_preset_system_controller3.h"

#include "threading/relaxed_atomic.h"

#include "midi/midi_dummy_parameter.h"
#include "param_tag_table.h"
#include "params/value_parameter.h"
#include "store/preferences_keys.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

bool isUserParam(ParamID id) { return id < kNumUserParams; }

bool isMidiAssignment(ParamID id)
{
    // The assignment block ends where the controller block begins, so ids 44 to 87 stand for user
    // parameters 0 to 43.
    return id >= kFirstMidiAssignParamId && id < kFirstMidiCCParamId;
}

bool isMidiControllerParam(ParamID id)
{
    return id >= kFirstMidiCCParamId && id < kFirstMidiCCParamId + kNumMidiCCParams;
}

}  // namespace

tresult PLUGIN_API KVTPresetSystemController3::initialize(FUnknown* context)
{
    tresult result = EditControllerEx1::initialize(context);
    if (result != kResultOk) return result;
    paths.clear();
    preferences = std::make_unique<Korventon::Preferences>(kPreferencesDomain, preferencesRoot);
    chunkSize = static_cast<int64>(kChunkBytes);
    chunkBuffer = std::make_unique<KVTChunk>();
    bank = std::make_unique<presetbank>();
    bank->current = 0;
    initPresets();
    // The template is a copy of the first preset as it stands after initPresets, so this line has
    // to follow that call.
    bank->templateRecord = bank->presets[0];
    return kResultOk;
}

tresult PLUGIN_API KVTPresetSystemController3::terminate()
{
    // Storing the paths needs the preferences, so it comes before their reset. Once the map and
    // bank are gone, the methods that use them fall back to defaults or do nothing.
    if (preferences) storePathsAndFilenames();
    preferences.reset();
    midiInitialised = false;
    ccMap.reset();
    bank.reset();
    chunkBuffer.reset();
    EditControllerEx1::terminate();
    return kResultOk;
}

void KVTPresetSystemController3::initialize_param()
{
    ccMap = std::make_unique<MidiCCMap>();
    midiActivityLatch = false;
    ccMap->midiChannel = kMidiChannelOmni;
    initMidi();
    midiLearn.learning = false;
    midiLearn.learnParam = kMidiUnassigned;
    midiLearn.forgetting = false;
    midiLearn.learnMessage = kNoLearnMessage;
    for (int32 cc = 0; cc < kNumMidiCCParams; ++cc)
        parameters.addParameter(new MidiDummyParameter(cc));
    // This has to run after the map is created, because storeParameter stores nothing in the bank
    // without it. midiInitialised is set only after the loop, so these calls cannot be picked up
    // as a parameter to learn.
    for (ParamID id = 0; id < kNumUserParams; ++id)
        setParamNormalized(id, bank ? bank->currentPreset().value[id] : 0.0f);
    midiInitialised = true;
    // Tells the host to ask for the controller assignments again through
    // getMidiControllerAssignment.
    if (componentHandler) componentHandler->restartComponent(kMidiCCAssignmentChanged);
    midiLearn.lastCC = kNoLastCC;
    midiLearn.ccActivity = false;
}

void KVTPresetSystemController3::initPresets() {}

ParamValue PLUGIN_API KVTPresetSystemController3::getParamNormalized(ParamID id)
{
    // The current preset is the source for user parameters; the Parameter object answers only
    // while there is no bank.
    if (isUserParam(id) && bank) return Korventon::loadRelaxed(bank->currentPreset().value[id]);
    if (isMidiAssignment(id))
        return ccMap ? static_cast<float>(ccMap->ccNorm[id - kFirstMidiAssignParamId])
                     : kUnassignedCCNorm;
    if (id == kMidiChannelParamId && ccMap) return ccMap->channelNormalized();
    Parameter* parameter = getParameterObject(id);
    return parameter ? KVT::normalizedValueOf(parameter) : 0.0;
}

tresult PLUGIN_API KVTPresetSystemController3::setParamNormalized(ParamID id, ParamValue value)
{
    return storeParameter(id, value, true);
}

tresult KVTPresetSystemController3::storeParameter(ParamID id, ParamValue value, bool pickUp)
{
    Parameter* parameter = isUserParam(id) ? getParameterObject(id) : nullptr;
    // The Parameter object takes the value even when the bank or map is absent and the call then
    // returns kResultFalse.
    if (parameter) parameter->setNormalized(value);
    if (!bank || !ccMap) return kResultFalse;

    if (isUserParam(id)) {
        if (!parameter) return kResultFalse;
        Korventon::storeRelaxed(bank->currentPreset().value[id], presetValue(value));
        if (pickUp) pickUpLearnParameter(id);
        return kResultOk;
    }
    if (isMidiAssignment(id)) {
        ccMap->assignNormalized(static_cast<int>(id - kFirstMidiAssignParamId), value);
        // The assignment has been passed to the map even though the result is kResultFalse; the
        // channel branch below does the same.
        return kResultFalse;
    }
    if (isMidiControllerParam(id)) {
        Parameter* controller = getParameterObject(id);
        if (!controller) return kResultFalse;
        controller->setNormalized(value);
        auto cc = static_cast<int16>(id - kFirstMidiCCParamId);
        receivedCC(cc, value);
        midiLearn.lastCC = cc;
        // Looked up after receivedCC, so a controller that has just been learned already counts as
        // assigned.
        if (ccMap && ccMap->paramOfCC[cc] != kMidiUnassigned) midiLearn.ccActivity = true;
        return kResultOk;
    }
    if (id == kMidiChannelParamId) {
        ccMap->setChannelNormalized(value);
        if (componentHandler) componentHandler->restartComponent(kMidiCCAssignmentChanged);
        return kResultFalse;
    }
    return kResultOk;
}

void KVTPresetSystemController3::pickUpLearnParameter(ParamID id)
{
    int tag = getControlTagTranslate(static_cast<int>(id));
    if (!midiInitialised || tag < 0 || tag >= static_cast<int>(kNumUserParams)) return;
    // Learning only remembers the parameter here; the pairing is made when the next controller
    // arrives. Forgetting needs no controller, so it detaches at once and ends the mode.
    if (midiLearn.learning) midiLearn.learnParam = tag;
    if (midiLearn.forgetting) {
        midiLearn.learnParam = tag;
        detachMidiParam(tag);
        endCancel();
    }
}

int64 KVTPresetSystemController3::getPresetNo() { return bank ? int64(bank->current) : 0; }

void KVTPresetSystemController3::setPresetNo(long n)
{
    if (!bank || !isPresetIndex(n)) return;
    // The index must change before the loop: storeParameter writes into the current preset, and
    // with the old index the new preset's values would overwrite the one being left.
    bank->current = n;
    for (ParamID id = 0; id < kNumUserParams; ++id) {
        double value = bank->presets[n].value[id];
        setParamNormalized(id, value);
        performEdit(id, value);
    }
    setDirty(true);
    // This begin and end pair on the bypass parameter encloses no performEdit, so it changes no
    // value.
    beginEdit(kBypassId);
    endEdit(kBypassId);
}

tresult PLUGIN_API KVTPresetSystemController3::getMidiControllerAssignment(
    int32 busIndex, int16 channel, CtrlNumber midiControllerNumber, ParamID& id)
{
    if (!ccMap || !ccMap->routes(busIndex, channel, midiControllerNumber)) return kResultFalse;
    // Controller 7, for example, arrives as parameter kFirstMidiCCParamId + 7, and storeParameter
    // subtracts the same base. The id is left untouched when the map does not route the
    // controller.
    id = kFirstMidiCCParamId + static_cast<ParamID>(midiControllerNumber);
    return kResultOk;
}

void KVTPresetSystemController3::receivedCC(int16 cc, double value)
{
    if (!ccMap || cc < 0 || cc > kLastMidiCCReceived) return;
    // Learning comes before the lookup, so the message that makes an assignment also moves the
    // newly assigned parameter.
    if (attachLearnedController(cc)) endLearn();
    int64 p = ccMap->paramOfCC[cc];
    if (p < 0 || p >= static_cast<int64>(kNumUserParams)) return;
    setParamNormalized(static_cast<ParamID>(p), value);
    performEdit(static_cast<ParamID>(p), value);
}

bool KVTPresetSystemController3::attachLearnedController(int16 cc)
{
    int64 learnParam = midiLearn.learnParam;
    if (!ccMap || !midiLearn.learning || learnParam < 0 ||
        learnParam >= static_cast<int64>(kNumUserParams))
        return false;
    // Both sides are cleared before attaching, so that the pair is one to one. To learn parameter
    // 12 on controller 7 while 14 has 7 and 12 has 20, this loop frees 14 from 7, the next frees
    // 20 from 12, and only then are 12 and 7 joined.
    for (int p = 0; p < static_cast<int>(kNumUserParams); ++p) {
        if (ccMap->ccOfParam[p] == cc) detachMidiParam(p);
    }
    for (int c = 0; c < kNumMidiControllers; ++c) {
        if (ccMap->paramOfCC[c] == learnParam) detachMidiCC(c);
    }
    attachMidi(static_cast<int>(learnParam), cc);
    return true;
}

void KVTPresetSystemController3::attachMidi(int p, int c)
{
    if (ccMap) ccMap->attach(p, c);
}

void KVTPresetSystemController3::detachMidiParam(int p)
{
    if (!ccMap || p < 0 || p >= static_cast<int>(kNumUserParams)) return;
    // Keeps the result of the detach and the parameter for the learn message; detachMidiCC records
    // neither.
    midiLearn.messageCC = ccMap->detachParam(p);
    midiLearn.messageParam = p;
}

void KVTPresetSystemController3::detachMidiCC(int c)
{
    if (ccMap) ccMap->detachCC(c);
}

int64 KVTPresetSystemController3::getMidiCC(int p)
{
    return ccMap ? ccMap->ccOf(p) : kMidiUnassigned;
}

int64 KVTPresetSystemController3::getMidiParam(int c)
{
    return ccMap ? ccMap->paramOf(c) : kMidiUnassigned;
}

bool KVTPresetSystemController3::getMidiActivity()
{
    // Reading clears the latch, so a second call gets false until it is set again.
    bool active = midiActivityLatch;
    midiActivityLatch = false;
    return active;
}

int KVTPresetSystemController3::getControlTagTranslate(int tag) { return tag; }

void KVTPresetSystemController3::beginLearn() { midiLearn.beginLearn(); }

void KVTPresetSystemController3::endLearn() { midiLearn.endLearn(); }

void KVTPresetSystemController3::setLearnParam(int p) { midiLearn.learnParam = p; }

void KVTPresetSystemController3::beginCancel() { midiLearn.beginCancel(); }

void KVTPresetSystemController3::endCancel() { midiLearn.endCancel(); }

void KVTPresetSystemController3::initMidi()
{
    if (ccMap) ccMap->clear();
}

void KVTPresetSystemController3::setIniMidi()
{
    initMidi();
    // Setting the channel goes through storeParameter, which also asks the host to refresh its
    // assignments. The map is cleared first so that the host then sees it empty.
    setParamNormalized(kMidiChannelParamId, 1.0);
}

void KVTPresetSystemController3::removeDuplicateMidiParameters()
{
    if (ccMap) ccMap->removeDuplicates();
}

}  // namespace Vst
}  // namespace Steinberg
