#include "vst2/audio_effect_x.h"

#include "vst2/aeff_editor.h"
#include "vst2/host_text.h"

#include <cstring>

AudioEffectX::AudioEffectX(audioMasterCallback host, VstInt32 programs, VstInt32 params)
    : AudioEffect(host, programs, params)
{}

template <typename Answer>
VstIntPtr AudioEffectX::answerText(void* ptr, size_t capacity, Answer answer)
{
    if (!ptr) return 0;
    char* hostBuffer = static_cast<char*>(ptr);
    HostTextAnswer scratch(hostBuffer, capacity);
    // The scratch starts with the host's bytes, so it is emptied here: an answer that writes
    // nothing then delivers an empty text, not the host's old content.
    scratch.text()[0] = '\0';
    const bool known = answer(scratch.text());
    // Delivered even when the answer is false; only the return value tells the host that the text
    // is not known.
    scratch.deliver(hostBuffer);
    return known ? 1 : 0;
}

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt)
{
    switch (opcode) {
    case effProcessEvents:
        return ptr ? processEvents(static_cast<VstEvents*>(ptr)) : 0;
    case effCanBeAutomated:
        return canParameterBeAutomated(index) ? 1 : 0;
    case effString2Parameter:
        return string2parameter(index, static_cast<char*>(ptr)) ? 1 : 0;
    case effGetNumProgramCategories:
        return getNumCategories();
    case effGetProgramNameIndexed:
        return answerText(ptr, kVstMaxProgNameLen, [&](char* text) {
            return getProgramNameIndexed(static_cast<VstInt32>(value), index, text);
        });
    case effGetInputProperties:
    case effGetOutputProperties: {
        if (!ptr) return 0;
        auto* properties = static_cast<VstPinProperties*>(ptr);
        return (opcode == effGetInputProperties ? getInputProperties(index, properties)
                                                : getOutputProperties(index, properties))
                   ? 1
                   : 0;
    }
    case effGetPlugCategory:
        return getPlugCategory();
    case effSetSpeakerArrangement:
        return setSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(value),
                                     static_cast<VstSpeakerArrangement*>(ptr))
                   ? 1
                   : 0;
    case effGetSpeakerArrangement: {
        auto** input = reinterpret_cast<VstSpeakerArrangement**>(value);
        auto** output = static_cast<VstSpeakerArrangement**>(ptr);
        if (!input || !output) return 0;
        return getSpeakerArrangement(input, output) ? 1 : 0;
    }
    case effSetBypass:
        return setBypass(value != 0) ? 1 : 0;
    case effGetEffectName:
        return answerText(ptr, kVstMaxEffectNameLen,
                          [&](char* text) { return getEffectName(text); });
    case effGetVendorString:
        return answerText(ptr, kVstMaxVendorStrLen,
                          [&](char* text) { return getVendorString(text); });
    case effGetProductString:
        return answerText(ptr, kVstMaxProductStrLen,
                          [&](char* text) { return getProductString(text); });
    case effGetVendorVersion:
        return getVendorVersion();
    case effVendorSpecific:
        if (editor && index == kVstWheelVendorIndex && value == kVstWheelVendorValue)
            return editor->onWheel(opt) ? 1 : 0;
        return vendorSpecific(index, value, ptr, opt);
    case effCanDo:
        return ptr ? canDo(static_cast<char*>(ptr)) : 0;
    case effGetTailSize:
        return getTailSize();
    case effGetParameterProperties:
        return ptr && getParameterProperties(index, static_cast<VstParameterProperties*>(ptr)) ? 1
                                                                                               : 0;
    case effGetVstVersion:
        return getVstVersion();
    case effEditKeyDown:
    case effEditKeyUp:
    case effSetEditKnobMode:
        return dispatchEditorKeys(opcode, index, value, opt);
    case effStartProcess:
        return startProcess();
    case effStopProcess:
        return stopProcess();
    case effSetProcessPrecision:
        return setProcessPrecision(static_cast<VstInt32>(value)) ? 1 : 0;
    default:
        return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

VstIntPtr AudioEffectX::dispatchEditorKeys(VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                           float opt)
{
    if (!editor) return 0;
    if (opcode == effSetEditKnobMode)
        return editor->setKnobMode(static_cast<VstInt32>(value)) ? 1 : 0;
    VstKeyCode key{};
    key.character = index;
    key.virt = static_cast<unsigned char>(value);
    key.modifier = static_cast<unsigned char>(opt);
    const bool used = opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
    return used ? 1 : 0;
}

// Writes through both pointers without a test, which the dispatcher has already made; any other
// caller must pass valid slots.
bool AudioEffectX::getSpeakerArrangement(VstSpeakerArrangement** input,
                                         VstSpeakerArrangement** output)
{
    *input = nullptr;
    *output = nullptr;
    return false;
}

VstPlugCategory AudioEffectX::getPlugCategory()
{
    // Follows the record's flag, so an effect that is no synth reports unknown unless it overrides
    // this.
    return (cEffect.flags & effFlagsIsSynth) ? kPlugCategSynth : kPlugCategUnknown;
}

VstTimeInfo* AudioEffectX::getTimeInfo(VstInt32 filter)
{
    // The filter goes in value, and the host answers with the record's address as an integer. The
    // result can be null and has to be checked before use.
    return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

bool AudioEffectX::sizeWindow(VstInt32 width, VstInt32 height)
{
    // Width travels in index and height in value.
    return callHost(audioMasterSizeWindow, width, height) != 0;
}

bool AudioEffectX::beginEdit(VstInt32 index) { return callHost(audioMasterBeginEdit, index) != 0; }

bool AudioEffectX::endEdit(VstInt32 index) { return callHost(audioMasterEndEdit, index) != 0; }
