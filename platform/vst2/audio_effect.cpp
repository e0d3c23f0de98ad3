#include "vst2/audio_effect.h"

#include "vst2/aeff_editor.h"
#include "vst2/host_text.h"
#include "vst2/opcodes.h"

#include <cstring>

namespace {

VstIntPtr dispatchEntry(AEffect* record, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                        void* ptr, float opt)
{
    AudioEffect* effect = effectOfRecord(record);
    return effect ? effect->dispatcher(opcode, index, value, ptr, opt) : 0;
}

// Inputs may be null only when the record declares none, as for an instrument. A block of 0 frames
// passes and reaches the effect.
bool buffersUsable(AEffect* record, const void* inputs, const void* outputs, VstInt32 frames)
{
    if (frames < 0 || !outputs) return false;
    return inputs || record->numInputs == 0;
}

void processReplacingEntry(AEffect* record, float** inputs, float** outputs, VstInt32 frames)
{
    AudioEffect* effect = effectOfRecord(record);
    if (effect && buffersUsable(record, inputs, outputs, frames))
        effect->processReplacing(inputs, outputs, frames);
}

void processDoubleReplacingEntry(AEffect* record, double** inputs, double** outputs,
                                 VstInt32 frames)
{
    AudioEffect* effect = effectOfRecord(record);
    if (effect && buffersUsable(record, inputs, outputs, frames))
        effect->processDoubleReplacing(inputs, outputs, frames);
}

// Old hosts' accumulating process: the effect adds nothing to the outputs.
void accumulatingProcessEntry(AEffect*, float**, float**, VstInt32) {}

void setParameterEntry(AEffect* record, VstInt32 index, float value)
{
    if (AudioEffect* effect = effectOfRecord(record)) effect->setParameter(index, value);
}

float getParameterEntry(AEffect* record, VstInt32 index)
{
    AudioEffect* effect = effectOfRecord(record);
    return effect ? effect->getParameter(index) : 0.0f;
}

}  // namespace

AudioEffect* effectOfRecord(AEffect* record)
{
    // The magic number is compared before object is read, so a foreign record is never cast to an
    // effect.
    if (!record || record->magic != kEffectMagic) return nullptr;
    return static_cast<AudioEffect*>(record->object);
}

AudioEffect::AudioEffect(audioMasterCallback host, VstInt32 programs, VstInt32 params)
    : audioMaster(host), numPrograms(programs), numParams(params)
{
    // Comes first because it zeroes what is not assigned below, among it flags, which setFlag
    // changes only bit by bit.
    std::memset(&cEffect, 0, sizeof(cEffect));
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = dispatchEntry;
    cEffect.process = accumulatingProcessEntry;
    cEffect.setParameter = setParameterEntry;
    cEffect.getParameter = getParameterEntry;
    cEffect.numPrograms = programs;
    cEffect.numParams = params;
    // One input and two outputs are only defaults. buffersUsable reads numInputs from the record
    // on each block, so setNumInputs(0) also changes which buffers are accepted.
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.0f;
    // Stored as an AudioEffect pointer, the very type effectOfRecord casts back to; a derived
    // pointer could differ in address under multiple inheritance.
    cEffect.object = this;
    cEffect.version = 1;
    cEffect.processReplacing = processReplacingEntry;
    cEffect.processDoubleReplacing = processDoubleReplacingEntry;
}

AudioEffect::~AudioEffect() { delete editor; }

void AudioEffect::setEditor(AEffEditor* newEditor)
{
    editor = newEditor;
    setFlag(effFlagsHasEditor, newEditor != nullptr);
}

void AudioEffect::setFlag(VstInt32 flag, bool state)
{
    if (state)
        cEffect.flags |= flag;
    else
        cEffect.flags &= ~flag;
}

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt)
{
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::setParameterAutomated(VstInt32 index, float value)
{
    // The value is set first, so a host that reads the parameter back during the callback finds
    // the new one.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                  float opt)
{
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effOpen:
        open();
        return 0;
    case effClose:
        close();
        // close() runs while the derived object is still whole. After the delete neither the
        // object nor the record inside it may be touched, so the result is a constant. The effect
        // must therefore have been created with new.
        delete this;
        return 1;
    case effSetProgram:
        // The range is checked on the 64-bit value before it is narrowed: 4294967296 is refused
        // instead of turning into program 0.
        if (value >= 0 && value < numPrograms) setProgram(static_cast<VstInt32>(value));
        return 0;
    case effGetProgram:
        return getProgram();
    case effSetProgramName:
        setProgramName(text);
        return 0;
    case effGetProgramName: {
        if (!text) return 0;
        HostTextAnswer answer(text, kVstMaxProgNameLen);
        getProgramName(answer.text());
        answer.deliver(text);
        return 0;
    }
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName: {
        if (!text) return 0;
        // The effect may write a long text into the scratch, but the host gets 7 characters and
        // the terminator: "Resonance" arrives as "Resonan".
        HostTextAnswer answer(text, kVstMaxParamStrLen);
        if (opcode == effGetParamLabel)
            getParameterLabel(index, answer.text());
        else if (opcode == effGetParamDisplay)
            getParameterDisplay(index, answer.text());
        else
            getParameterName(index, answer.text());
        answer.deliver(text);
        return 0;
    }
    case effSetSampleRate:
        setSampleRate(opt);
        return 0;
    case effSetBlockSize:
        setBlockSize(static_cast<VstInt32>(value));
        return 0;
    case effMainsChanged:
        if (value)
            resume();
        else
            suspend();
        return 0;
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
    case effEditIdle:
        return dispatchEditor(opcode, index, value, ptr, opt);
    case effGetChunk:
        // The slot is cleared before the call, so a getChunk that sets nothing, like the default
        // one, leaves the host with null and size 0. A nonzero index asks for the single preset.
        if (!ptr) return 0;
        *static_cast<void**>(ptr) = nullptr;
        return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
        return setChunk(ptr, static_cast<VstInt32>(value), index != 0);
    default:
        return 0;
    }
}

VstIntPtr AudioEffect::dispatchEditor(VstInt32 opcode, VstInt32, VstIntPtr, void* ptr, float)
{
    if (!editor) return 0;
    switch (opcode) {
    case effEditGetRect: {
        if (!ptr) return 0;
        ERect** rect = static_cast<ERect**>(ptr);
        *rect = nullptr;
        // The pointer was cleared above, so an editor that returns true without supplying a
        // rectangle still counts as a failure.
        return editor->getRect(rect) && *rect ? 1 : 0;
    }
    case effEditOpen:
        return editor->open(ptr) ? 1 : 0;
    case effEditClose:
        editor->close();
        return 1;
    case effEditIdle:
        editor->idle();
        return 1;
    default:
        return 0;
    }
}
