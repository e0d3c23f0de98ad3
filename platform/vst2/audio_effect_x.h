#pragma once

// The extended effect base: events, properties, speaker arrangements, the
// identity strings and capabilities, the editor's key, wheel and knob opcodes,
// and the host services an effect asks for (time information, window size,
// begin and end of an edit).
#include "vst2/audio_effect.h"
#include "vst2/events.h"
#include "vst2/opcodes.h"
#include "vst2/parameter_properties.h"
#include "vst2/pin_properties.h"
#include "vst2/speakers.h"
#include "vst2/time_info.h"

class AudioEffectX : public AudioEffect
{
public:
    AudioEffectX(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);

    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                         float opt) override;

    // events is never absent here; its entries come as the host sent them.
    virtual VstInt32 processEvents(VstEvents* events) { return 0; }

    virtual bool canParameterBeAutomated(VstInt32 index) { return true; }
    virtual bool string2parameter(VstInt32 index, char* text) { return false; }
    virtual bool getParameterProperties(VstInt32 index, VstParameterProperties* properties)
    {
        return false;
    }
    virtual VstInt32 getNumCategories() { return 1; }
    virtual bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text)
    {
        return false;
    }

    virtual bool getInputProperties(VstInt32 index, VstPinProperties* properties) { return false; }
    virtual bool getOutputProperties(VstInt32 index, VstPinProperties* properties) { return false; }
    // Either arrangement may be absent.
    virtual bool setSpeakerArrangement(VstSpeakerArrangement* input, VstSpeakerArrangement* output)
    {
        return false;
    }
    virtual bool getSpeakerArrangement(VstSpeakerArrangement** input,
                                       VstSpeakerArrangement** output);
    virtual VstPlugCategory getPlugCategory();
    virtual bool setBypass(bool onOff) { return false; }

    virtual bool getEffectName(char* name) { return false; }
    virtual bool getVendorString(char* text) { return false; }
    virtual bool getProductString(char* text) { return false; }
    virtual VstInt32 getVendorVersion() { return 0; }
    virtual VstIntPtr vendorSpecific(VstInt32 index, VstIntPtr value, void* ptr, float opt)
    {
        return 0;
    }
    // 1 yes, -1 no, 0 do not know.
    virtual VstInt32 canDo(char* text) { return 0; }
    virtual VstInt32 getTailSize() { return 0; }
    virtual VstInt32 getVstVersion() { return kVstVersion; }

    virtual bool setProcessPrecision(VstInt32 precision) { return false; }
    virtual VstInt32 startProcess() { return 0; }
    virtual VstInt32 stopProcess() { return 0; }

    // Host services; none answers anything without a host callback.
    virtual VstTimeInfo* getTimeInfo(VstInt32 filter);
    virtual bool sizeWindow(VstInt32 width, VstInt32 height);
    virtual bool beginEdit(VstInt32 index);
    virtual bool endEdit(VstInt32 index);

    // The effect makes no sound once its input is silent.
    void noTail(bool state = true) { setFlag(effFlagsNoSoundInStop, state); }

private:
    VstIntPtr dispatchEditorKeys(VstInt32 opcode, VstInt32 index, VstIntPtr value, float opt);
    template <typename Answer>
    VstIntPtr answerText(void* ptr, size_t capacity, Answer answer);
};
