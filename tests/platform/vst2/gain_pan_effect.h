#pragma once

// A small stereo gain and pan effect on the VST 2 layer, standing in for a
// real effect in the tests. Parameters: 0 gain (0..2), 1 pan, and two that
// show what reached it: 2 the host's tempo, 3 the number of MIDI events.
// It echoes every MIDI event back to the host, turns controller 7 into an
// automated gain edit, keeps gain and pan in its chunk and tells the host
// when it is deleted.
#include "vst2/audio_effect_x.h"

namespace Korventon {

constexpr VstInt32 kUniqueId = vstFourCC('K', 'T', 'g', 'p');
constexpr VstInt32 kGoodbye = vstFourCC('g', 'o', 'n', 'e');
constexpr VstInt32 kNumParams = 4;
enum Param : VstInt32 { kGain, kPan, kTempo, kEvents };
constexpr int kChunkSize = 12;
constexpr VstInt16 kEditorWidth = 320;
constexpr VstInt16 kEditorHeight = 200;

class GainPanEffect : public AudioEffectX
{
public:
    explicit GainPanEffect(audioMasterCallback host);
    ~GainPanEffect() override;

    void processReplacing(float** inputs, float** outputs, VstInt32 frames) override;
    void processDoubleReplacing(double** inputs, double** outputs, VstInt32 frames) override;
    VstInt32 processEvents(VstEvents* events) override;

    void setParameter(VstInt32 index, float value) override;
    float getParameter(VstInt32 index) override;
    void getParameterName(VstInt32 index, char* text) override;
    void getParameterDisplay(VstInt32 index, char* text) override;
    void getParameterLabel(VstInt32 index, char* text) override;
    bool getParameterProperties(VstInt32 index, VstParameterProperties* properties) override;

    void setProgramName(char* name) override;
    void getProgramName(char* name) override;
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;

    VstInt32 getChunk(void** data, bool isPreset) override;
    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;

    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override { return 1234; }
    VstPlugCategory getPlugCategory() override { return kPlugCategEffect; }
    VstInt32 canDo(char* text) override;
    bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool setSpeakerArrangement(VstSpeakerArrangement* input,
                               VstSpeakerArrangement* output) override;

private:
    template <typename Sample>
    void process(Sample** inputs, Sample** outputs, VstInt32 frames);
    void followTempo();
    void echo(VstEvent* event);

    float gain_ = 0.5f;
    float pan_ = 0.5f;
    double tempo_ = 0.0;
    int eventCount_ = 0;
    char programName_[kVstMaxProgNameLen] = "Default";
    unsigned char chunk_[kChunkSize] = {};
};

// The effect's record, or none for a host that cannot take effects.
AEffect* createEffect(audioMasterCallback host);

}  // namespace Korventon
