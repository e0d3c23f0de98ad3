#pragma once

#include "kvt_editor_wrapper.h"
#include "param_mailbox.h"
#include "template_controller3.h"
#include "template_processor.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "vst2/audio_effect_x.h"

namespace Korventon {

// The whole plug-in in one object: the VST 2 effect the host talks to, the
// edit controller with the parameters, presets and MIDI map, and the audio
// processor. Values travel to the processor only through the mailbox, which
// the audio thread empties at the start of every block.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The effect's and the controller's operations of the same names (program
// names, begin and end of an edit) are different operations; each face calls
// its own.
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
class KVTEffectWrapper : public AudioEffectX,
                         public Steinberg::Vst::TemplateController3,
                         public TemplateProcessor
{
public:
    static constexpr VstInt32 kUniqueId = ('K' << 24) | ('L' << 16) | ('m' << 8) | 'v';
    static constexpr VstInt32 kVendorVersion = 1000;

    KVTEffectWrapper(audioMasterCallback hostCallback, VstInt32 uniqueId);
    ~KVTEffectWrapper() override;
    static KVTEffectWrapper* create(void* factory, const char* name, VstInt32 uniqueId,
                                    audioMasterCallback hostCallback);

    // The effect face.
    void suspend() override {}
    void resume() override;
    void setSampleRate(float rate) override;
    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override;
    void processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames) override;
    void setParameter(VstInt32 index, float value) override;
    float getParameter(VstInt32 index) override;
    VstInt32 getProgram() override { return 0; }
    void setProgram(VstInt32) override {}
    void setProgramName(char* name) override;
    void getProgramName(char* name) override;
    void getParameterLabel(VstInt32 index, char* label) override;
    void getParameterDisplay(VstInt32 index, char* text) override;
    void getParameterName(VstInt32 index, char* text) override;
    VstInt32 getChunk(void** data, bool isPreset) override;
    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;
    bool canParameterBeAutomated(VstInt32 index) override;
    bool getParameterProperties(VstInt32 index, VstParameterProperties* properties) override;
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
    bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool setSpeakerArrangement(VstSpeakerArrangement* input,
                               VstSpeakerArrangement* output) override;
    VstInt32 processEvents(VstEvents* events) override;
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override { return kVendorVersion; }
    VstInt32 canDo(char* text) override;
    VstPlugCategory getPlugCategory() override { return kPlugCategEffect; }
    VstInt32 getNumCategories() override { return 1; }

    // The controller's own edits, queued for the processor and reported to
    // the host.
    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                     Steinberg::Vst::ParamValue value) override;
    void setPresetNo(long index) override;

    // Fills processContext from the host's time information; once a block.
    virtual void setupProcessTimeInfo();

    ParamMailbox pendingParamChanges;
    Steinberg::Vst::ProcessContext* processContext = nullptr;
    // The host's editor; declared to the host only while the controller can
    // make an editor view for this platform.
    KVTEditorWrapper* editorWrapper = nullptr;

private:
    template <typename Sample>
    void runBlock(Sample** inputs, Sample** outputs, VstInt32 frames);
    void reportOutputValues();
    Steinberg::Vst::Parameter* parameterAt(VstInt32 index);
    // Edits reported to the host: automation, begin and end of an edit.
    void notifyHost(VstInt32 opcode, VstInt32 index, float value = 0.0f);

    bool hostHasEffect = false;
};
#pragma GCC diagnostic pop

}  // namespace Korventon
