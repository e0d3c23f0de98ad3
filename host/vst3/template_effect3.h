#pragma once
// Part of the VST 3 shell, which the shipped plug-in does not link.

#include "template_processor.h"
#include "vst3_audio_effect/audio_effect.h"

namespace Steinberg {
namespace Vst {

// A VST 3 audio component around the plug-in's audio processor, with the
// edit controller TemplateController3 as its controller class. One stereo
// (or mono) audio input and output bus and one event input; 32- and 64-bit
// samples. No factory registers it: it gives the processor an interface
// that a VST 3 host could drive.
class TemplateEffect3 : public AudioEffect, public Korventon::TemplateProcessor
{
public:
    // The component's own class identifier.
    static const FUID cid;

    TemplateEffect3();

    // Keeps the host context and adds "Stereo In", "Stereo Out" and "Event In";
    // kResultFalse when a context is already held.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;

    // One input and one output bus: mono to mono, mono to stereo and stereo
    // to stereo are taken as given; other channel counts install plain stereo
    // buses and answer kResultFalse. Other bus counts change nothing.
    tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                          SpeakerArrangement* outputs, int32 numOuts) SMTG_OVERRIDE;
    tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) SMTG_OVERRIDE;
    uint32 PLUGIN_API getLatencySamples() SMTG_OVERRIDE;
    // Readies the processor for the setup's rate and keeps the setup; a rate
    // below 1 Hz (or not a number) is passed over with kResultOk, a sample
    // size other than 32 or 64 bits refused with kResultFalse.
    tresult PLUGIN_API setupProcessing(ProcessSetup& setup) SMTG_OVERRIDE;
    // Restarts the processor at the kept rate, on activation and deactivation.
    tresult PLUGIN_API setActive(TBool state) SMTG_OVERRIDE;

    // The state belongs to the controller: nothing is read, one 32-bit zero
    // is written.
    tresult PLUGIN_API setState(IBStream* state) SMTG_OVERRIDE;
    tresult PLUGIN_API getState(IBStream* state) SMTG_OVERRIDE;

    // Tempo, parameter changes, one block on the first buses, then the values
    // the processor reports into the host's output list. Any of the host's
    // pointers may be missing. Allocates nothing and takes no lock.
    tresult PLUGIN_API process(ProcessData& data) SMTG_OVERRIDE;

    OBJ_METHODS(TemplateEffect3, AudioEffect)

private:
    // Replaces every bus with one audio input, one audio output and the
    // event input, and sets the processor's channel flags to match.
    void installBuses(const TChar* inName, SpeakerArrangement inArr, const TChar* outName,
                      SpeakerArrangement outArr);
    void processAudio(ProcessData& data);
    void reportOutputValues(IParameterChanges& outputs);
};

}  // namespace Vst
}  // namespace Steinberg
