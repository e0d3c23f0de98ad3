/*
 * One object serves the VST 2 host as an effect and is at the same time the controller that keeps
 * the parameter values. A new value goes to the controller directly and, for ids that ParamMailbox
 * carries, to the processor through pendingParamChanges, which runBlock() empties before it
 * processes. Edits made in the views arrive through beginEdit(), performEdit() and endEdit() and
 * are passed on to the host. After a block the processor's output values return to the controller
 * through setParamNormalized(). notifyHost() stays silent until the constructor has finished.
 */
#include "kvt_effect_wrapper.h"

#include "capabilities.h"
#include "process_time_info.h"
#include "kvt_template3_editor.h"
#include "vst2/host_text.h"

#include "pluginterfaces/base/ustring.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifndef KVT_VENDOR_NAME
#define KVT_VENDOR_NAME "Korventon"
#endif

namespace Korventon {

namespace {

using Steinberg::kResultFalse;
using Steinberg::kResultOk;
using Steinberg::tresult;
using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParamValue;

constexpr const char* kPluginName = "KVT Lumivar";
// Hosts may ask for the text of a value of their own by starting the display
// buffer with this marker and a 32-bit float.
constexpr char kDisplayRequestMarker[4] = {'1', 'E', 'A', 'D'};

// The title of a parameter as plain 8-bit text (the titles are ASCII).
void asciiText(const Steinberg::Vst::String128 text, char* out, size_t capacity)
{
    // At most capacity - 1 characters are copied, seven for a capacity of 8. The terminator is
    // written unconditionally, so capacity must be at least 1. Characters outside ASCII become
    // question marks.
    size_t n = 0;
    for (; n + 1 < capacity && text[n] != 0; ++n) out[n] = text[n] < 128 ? char(text[n]) : '?';
    out[n] = '\0';
}

struct StepTable {
    VstInt32 flags;
    float step, smallStep, largeStep;
};

// A step of 0.5 visits 0, 0.5 and 1, and one of 0.2 visits six values. The default crosses the
// range in 35 normal or 70 small steps.
StepTable stepsOf(VstInt32 index)
{
    constexpr VstInt32 kSwitch = kVstParameterIsSwitch | kVstParameterUsesFloatStep;
    switch (index) {
    case kBypassId:
    case kSyncId:
    case kSpeedButtonId:
    case kStopId:
        return {kSwitch, 0.5f, 0.5f, 0.5f};
    case kQualityId:
    case kLeverModeId:
    case kSpeedModeId:
        return {kVstParameterUsesFloatStep, 0.5f, 0.5f, 0.5f};
    case kVibratoModeId:
        return {kVstParameterUsesFloatStep, 0.2f, 0.2f, 0.2f};
    case kLeverId:
        return {kVstParameterUsesFloatStep, 0.01f, 0.01f, 0.02f};
    default:
        return {kVstParameterUsesFloatStep, 1.0f / 35.0f, 1.0f / 70.0f, 1.0f / 35.0f};
    }
}

}  // namespace

KVTEffectWrapper::KVTEffectWrapper(audioMasterCallback hostCallback, VstInt32 uniqueId)
    : AudioEffectX(hostCallback, 1, kNumUserParams)
{
    processContext = new Steinberg::Vst::ProcessContext{};
    setUniqueID(uniqueId);
    canProcessReplacing();
    programsAreChunks();
    // Runs before the editor part below, because hasEditor() may have the controller make a view,
    // and that needs an initialised controller.
    TemplateController3::initialize(nullptr);
    setNumInputs(2);
    setNumOutputs(2);
    canDoubleReplacing();
    setInitialDelay(0);
    noTail();
    // The controller knows no editor of its own: this is where the two meet.
    setEditorFactory(&Steinberg::Vst::KVTTemplate3Editor::create);
    auto* controller = static_cast<Steinberg::Vst::IEditController*>(this);
    editorWrapper = new KVTEditorWrapper(this, controller);
    // An editor the host would open to an empty window is no editor.
    if (KVTEditorWrapper::hasEditor(controller)) setEditor(editorWrapper);
    // The host receives the effect only once it is built; the edits of the
    // controller's start (the first preset, the defaults) are not news to it.
    hostHasEffect = true;
}

KVTEffectWrapper::~KVTEffectWrapper()
{
    // The editor goes first: closing it still talks to the controller.
    setEditor(nullptr);
    // Deleted here rather than left to the effect's editor slot: the wrapper exists even when
    // hasEditor() said no and setEditor() was not called with it.
    delete editorWrapper;
    editorWrapper = nullptr;
    TemplateController3::terminate();
    delete processContext;
    processContext = nullptr;
}

KVTEffectWrapper* KVTEffectWrapper::create(void*, const char*, VstInt32 uniqueId,
                                           audioMasterCallback hostCallback)
{
    return new KVTEffectWrapper(hostCallback, uniqueId);
}

void KVTEffectWrapper::notifyHost(VstInt32 opcode, VstInt32 index, float value)
{
    // Some hosts fail on a call for an effect they have not been given.
    if (hostHasEffect) callHost(opcode, index, 0, nullptr, value);
}

// ---- lifecycle ----

void KVTEffectWrapper::resume() { resumeKVT(getSampleRate()); }

void KVTEffectWrapper::setSampleRate(float rate)
{
    // The base class stores the rate that resume() later reads through getSampleRate(), so both
    // paths resume with the same one.
    AudioEffectX::setSampleRate(rate);
    resumeKVT(rate);
    setInitialDelay(0);
    noTail();
}

// ---- the block cycle ----

template <typename Sample>
void KVTEffectWrapper::runBlock(Sample** inputs, Sample** outputs, VstInt32 frames)
{
    // Draining first lets a change written before the block take effect within it. The lambda
    // hands each value to the processor only, as the controller already has its own.
    pendingParamChanges.drain([this](long id, float value) { setParameterKVT(id, value); });
    setupProcessTimeInfo();
    // The context must be filled by the line above before the processor takes its tempo and
    // position from it.
    setSyncKVT(processContext);
    if constexpr (std::is_same_v<Sample, double>)
        processDoubleReplacingKVT(inputs, outputs, frames);
    else
        processReplacingKVT(inputs, outputs, frames);
    // Comes after processing, since the values to report are those this block has produced.
    reportOutputValues();
}

void KVTEffectWrapper::reportOutputValues()
{
    // Together with the reset at the end this reports a processed block once; without a new block
    // nothing is sent.
    if (!blockProcessed) return;
    // Every other id answers no change.
    for (int id : kOutputParamIds) {
        const double value = getOutParamChangeKVT(id);
        if (value != kNoParamChange) setParamNormalized(ParamID(id), value);
    }
    // Called after the loop, when every output id has been read.
    finalizeParamChangeKVT();
    blockProcessed = 0;
}

void KVTEffectWrapper::processReplacing(float** inputs, float** outputs, VstInt32 frames)
{
    runBlock(inputs, outputs, frames);
}

void KVTEffectWrapper::processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames)
{
    runBlock(inputs, outputs, frames);
}

void KVTEffectWrapper::setupProcessTimeInfo()
{
    fillProcessContext(getTimeInfo(kVstTempoValid), processContext);
}

// ---- parameters ----

// The processor and the controller take the same value, so what the host
// hears is what it reads back: a value that is no number is refused, as the
// controller refuses it, and any other is limited to the normalized range.
void KVTEffectWrapper::setParameter(VstInt32 index, float value)
{
    // std::clamp would let a NaN through, because each comparison with it is false, so it has to
    // be caught before the limit. A negative index would turn into a huge unsigned ParamID.
    if (index < 0 || std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (ParamMailbox::carries(index)) pendingParamChanges.write(index, value);
    // The base version is called on purpose: the override in this class would write the mailbox a
    // second time.
    TemplateController3::setParamNormalized(ParamID(index), value);
}

float KVTEffectWrapper::getParameter(VstInt32 index)
{
    if (index < 0) return 0.0f;
    return float(getParamNormalized(ParamID(index)));
}

Steinberg::Vst::Parameter* KVTEffectWrapper::parameterAt(VstInt32 index)
{
    // The index is used here as a position in the container and elsewhere as a ParamID, so the
    // first kNumUserParams parameters must be registered in the order of their ids.
    if (index < 0 || index >= VstInt32(kNumUserParams)) return nullptr;
    return parameters.getParameterByIndex(index);
}

void KVTEffectWrapper::getParameterLabel(VstInt32, char* label)
{
    // The index is ignored: every parameter answers with two blanks for its unit.
    copyHostText(label, kVstMaxParamStrLen, "  ");
}

void KVTEffectWrapper::getParameterDisplay(VstInt32 index, char* text)
{
    Steinberg::Vst::Parameter* parameter = parameterAt(index);
    if (!parameter) {
        text[0] = '\0';
        return;
    }
    double value;
    // The buffer is input as well as output, so it has to be examined before anything is written
    // to it.
    if (std::memcmp(text, kDisplayRequestMarker, sizeof kDisplayRequestMarker) == 0) {
        float requested;
        std::memcpy(&requested, text + sizeof kDisplayRequestMarker, sizeof requested);
        // After the marker, 0.25 yields the text for 0.25, 1.7 the text for 1, and a NaN the text
        // for 0.
        value = std::isnan(requested) ? 0.0 : std::clamp(double(requested), 0.0, 1.0);
    } else {
        value = getParamNormalized(ParamID(index));
    }
    Steinberg::Vst::String128 shown = {};
    parameter->toString(value, shown);
    asciiText(shown, text, kVstMaxParamStrLen);
}

void KVTEffectWrapper::getParameterName(VstInt32 index, char* text)
{
    Steinberg::Vst::Parameter* parameter = parameterAt(index);
    if (!parameter) {
        text[0] = '\0';
        return;
    }
    asciiText(parameter->getInfo().title, text, kVstMaxParamStrLen);
}

bool KVTEffectWrapper::canParameterBeAutomated(VstInt32 index)
{
    Steinberg::Vst::Parameter* parameter = parameterAt(index);
    return parameter && (parameter->getInfo().flags & Steinberg::Vst::ParameterInfo::kCanAutomate);
}

bool KVTEffectWrapper::getParameterProperties(VstInt32 index, VstParameterProperties* p)
{
    if (!p) return false;
    // Cleared before the index is checked, so a refused index leaves two empty labels and not old
    // contents.
    p->label[0] = '\0';
    p->shortLabel[0] = '\0';
    Steinberg::Vst::Parameter* parameter = parameterAt(index);
    if (!parameter) return false;
    const size_t shortCapacity = 8;  // seven characters and the terminator
    asciiText(parameter->getInfo().title, p->label,
              index == kLeverId ? shortCapacity : kVstMaxLabelLen);
    asciiText(parameter->getInfo().title, p->shortLabel, shortCapacity);
    const StepTable steps = stepsOf(index);
    // Each result of stepsOf() has kVstParameterUsesFloatStep set, which tells the host to read
    // the float steps; the integer ones are not filled in.
    p->flags = steps.flags;
    p->stepFloat = steps.step;
    p->smallStepFloat = steps.smallStep;
    p->largeStepFloat = steps.largeStep;
    return true;
}

// ---- the controller's edits ----

tresult PLUGIN_API KVTEffectWrapper::beginEdit(ParamID id)
{
    // The host was told of kNumUserParams parameters in the constructor, so higher ids are kept
    // from it and reach the controller alone.
    if (id < kNumUserParams) notifyHost(audioMasterBeginEdit, VstInt32(id));
    TemplateController3::beginEdit(id);
    return kResultOk;
}

tresult PLUGIN_API KVTEffectWrapper::performEdit(ParamID id, ParamValue value)
{
    // An id the mailbox does not carry ends here with success, and the host hears nothing. For the
    // others the value goes to the processor and the host, while the controller's own copy is not
    // touched by this method.
    if (!ParamMailbox::carries(long(id))) return kResultOk;
    pendingParamChanges.write(long(id), float(value));
    if (id < kNumUserParams) notifyHost(audioMasterAutomate, VstInt32(id), float(value));
    return kResultOk;
}

tresult PLUGIN_API KVTEffectWrapper::endEdit(ParamID id)
{
    if (id < kNumUserParams) notifyHost(audioMasterEndEdit, VstInt32(id));
    TemplateController3::endEdit(id);
    return kResultOk;
}

tresult PLUGIN_API KVTEffectWrapper::setParamNormalized(ParamID id, ParamValue value)
{
    // Unlike performEdit() this tells the host nothing; it only keeps the processor and the
    // controller on the same value.
    if (ParamMailbox::carries(long(id))) pendingParamChanges.write(long(id), float(value));
    return TemplateController3::setParamNormalized(id, value);
}

void KVTEffectWrapper::setPresetNo(long index)
{
    TemplateController3::setPresetNo(index);
    // The pair encloses no value, so bypass itself does not change; the host sees an edit begin
    // and end after the preset has been set.
    notifyHost(audioMasterBeginEdit, kBypassId);
    notifyHost(audioMasterEndEdit, kBypassId);
}

// ---- programs and state ----

void KVTEffectWrapper::setProgramName(char* name)
{
    if (name) setPresetName(name);
    // Every open editor refreshes its preset field.
    TemplateController3::setParamNormalized(kLoadBankTag, 0.0);
}

void KVTEffectWrapper::getProgramName(char* name)
{
    // The zeroed buffer has one byte more than a stored name, which leaves room for a terminator.
    // copyHostText() then applies the host's own, separate limit.
    char stored[Steinberg::Vst::kPresetNameBytes + 1] = {};
    getPresetName(stored);
    copyHostText(name, kVstMaxProgNameLen, stored);
}

bool KVTEffectWrapper::getProgramNameIndexed(VstInt32, VstInt32 index, char* text)
{
    if (!bank || !Steinberg::Vst::isPresetIndex(index)) return false;
    char stored[Steinberg::Vst::kPresetNameBytes + 1] = {};
    getPresetName(stored, index);
    copyHostText(text, kVstMaxProgNameLen, stored);
    return true;
}

VstInt32 KVTEffectWrapper::getChunk(void** data, bool isPreset)
{
    if (!data) return 0;
    return getKVTChunk(data, isPreset);
}

// The store checks the whole chunk against the bytes the host gave before
// anything is applied, and refuses it with -1 otherwise.
VstInt32 KVTEffectWrapper::setChunk(void* data, VstInt32 byteSize, bool isPreset)
{
    if (!data || byteSize <= 0) return -1;
    return setKVTChunk(data, byteSize, isPreset);
}

// ---- pins, arrangements, identity ----

bool KVTEffectWrapper::getInputProperties(VstInt32 index, VstPinProperties* p)
{
    // Two pins are described whatever arrangement is set. Indexes count from 0 and labels from 1,
    // so index 1 is labelled 2.
    if (!p || index < 0 || index > 1) return false;
    std::snprintf(p->label, sizeof p->label, "KVT Lumivar %1d In", int(index + 1));
    p->flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

bool KVTEffectWrapper::getOutputProperties(VstInt32 index, VstPinProperties* p)
{
    if (!p || index < 0 || index > 1) return false;
    std::snprintf(p->label, sizeof p->label, "KVT Lumivar %1d Out", int(index + 1));
    p->flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

bool KVTEffectWrapper::setSpeakerArrangement(VstSpeakerArrangement* input,
                                             VstSpeakerArrangement* output)
{
    // A missing arrangement counts as zero channels and therefore ends in the refusal below.
    const VstInt32 ins = input ? input->numChannels : 0;
    const VstInt32 outs = output ? output->numChannels : 0;
    if (ins == 1 && (outs == 1 || outs == 2)) {
        stereoInput = 0;
        stereoOutput = outs == 2 ? 1 : 0;
        return true;
    }
    // Any other layout switches the effect to stereo, and only two in, two out is accepted. Two
    // in, one out thus returns false and still leaves both flags at 1.
    stereoInput = 1;
    stereoOutput = 1;
    return ins == 2 && outs == 2;
}

bool KVTEffectWrapper::getEffectName(char* name)
{
    copyHostText(name, kVstMaxEffectNameLen, kPluginName);
    return true;
}

bool KVTEffectWrapper::getVendorString(char* text)
{
    copyHostText(text, kVstMaxVendorStrLen, KVT_VENDOR_NAME);
    return true;
}

bool KVTEffectWrapper::getProductString(char* text)
{
    copyHostText(text, kVstMaxProductStrLen, kPluginName);
    return true;
}

VstInt32 KVTEffectWrapper::canDo(char* text) { return capabilityAnswer(text); }

// ---- MIDI ----

VstInt32 KVTEffectWrapper::processEvents(VstEvents* events)
{
    const MidiCCMap* map = midiMap();
    // The answer is 0 until the map exists and MIDI is initialised, and 1 from then on, even for a
    // null list.
    if (!map || !midiInitialised) return 0;
    if (!events) return 1;
    for (VstInt32 i = 0; i < events->numEvents; ++i) {
        const VstEvent* event = events->events[i];
        if (!event || event->type != kVstMidiType) continue;
        const int64 channel = map->midiChannel;
        // With the channel off, the rest of the list is dropped as well.
        if (channel == kMidiChannelOff) return 1;
        // Valid only because of the type check above: a MIDI event starts with the same fields as
        // the general one.
        const VstMidiEvent& midi = *reinterpret_cast<const VstMidiEvent*>(event);
        const unsigned status = midiByte(midi, 0);
        if ((status & 0xF0u) != 0xB0u) continue;
        // The low four bits count channels from 0 and midiChannel counts from 1: status 0xB2
        // matches a setting of 3.
        if (channel != kMidiChannelOmni && int64(status & 0x0Fu) != channel - 1) continue;
        const unsigned controller = midiByte(midi, 1);
        if (controller >= unsigned(kNumMidiControllers)) continue;  // not a controller number
        const unsigned data = midiByte(midi, 2);
        // Data 127 becomes 1.0 and 64 about 0.504. A byte of 0x80 or more is no MIDI data value
        // and counts as 0.
        receivedCC(Steinberg::int16(controller), data < 0x80 ? float(data) / 127.0f : 0.0f);
        // Only controllers assigned to a parameter count as activity. The number is stored before
        // ccActivity announces it.
        if (map->paramOfCC[controller] != kMidiUnassigned) {
            midiActivityLatch = true;
            midiLearn.lastCC = int32(controller);
            midiLearn.ccActivity = true;
        }
    }
    return 1;
}

}  // namespace Korventon
