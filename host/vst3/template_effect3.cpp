/*
 * Adapts VST 3 component calls to the processor this class inherits from. Setup and activation
 * pass on the sample rate, while installing buses keeps the bus list and the processor's channel
 * flags in step. A process call runs transport, parameter changes, transport again, audio, then
 * reported values; the changes reach the processor through a small adapter. The blockProcessed
 * flag links the audio step to the reporting step.
 */
#include "template_effect3.h"

#include "controller_class.h"
#include "parameter_change_passes.h"

#include "pluginterfaces/base/ibstream.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <cmath>

namespace Steinberg {
namespace Vst {

const FUID TemplateEffect3::cid(0x4B564C33, 0x4C756D69, 0x76617233, 0x436F6D70);

namespace {

// The processor as the target of a block's parameter changes.
class ProcessorTarget final : public ParameterChangeTarget
{
public:
    explicit ProcessorTarget(Korventon::TemplateProcessor& processor) : processor_(processor) {}

    void applyParameter(ParamID id, float value) override
    {
        processor_.setParameterKVT(static_cast<long>(id), value);
    }
    float appliedValue(ParamID id) const override
    {
        // ParamID is unsigned, so this one comparison bounds the array index; an id past the slots
        // reads as 0.
        const bool stored = id < static_cast<ParamID>(Korventon::kProcessorParamSlots);
        return stored ? processor_.paramValues[id] : 0.0f;
    }

private:
    Korventon::TemplateProcessor& processor_;
};

// The two buffer pointers share a union in AudioBusBuffers, so the sample type chosen here must
// match the block's symbolicSampleSize.
template <typename Sample>
Sample** channelBuffers(AudioBusBuffers& bus);
template <>
Sample32** channelBuffers<Sample32>(AudioBusBuffers& bus)
{
    return bus.channelBuffers32;
}
template <>
Sample64** channelBuffers<Sample64>(AudioBusBuffers& bus)
{
    return bus.channelBuffers64;
}

// The first two channels of a bus; a channel the bus does not have is null,
// which the processor reads as a mono bus (or no bus at all).
template <typename Sample>
struct FirstChannels {
    explicit FirstChannels(AudioBusBuffers& bus)
    {
        Sample** buffers = channelBuffers<Sample>(bus);
        // A one-channel bus yields its buffer and then null; a bus without a buffer array yields
        // two nulls.
        for (int32 c = 0; c < 2; ++c)
            channel[c] = buffers && c < bus.numChannels ? buffers[c] : nullptr;
    }
    Sample* channel[2];
};

// NaN already fails the first comparison; isfinite is there for infinity.
bool isUsableRate(double rate) { return rate >= 1.0 && std::isfinite(rate); }

}  // namespace

TemplateEffect3::TemplateEffect3() { setControllerClass(templateControllerClassId()); }

tresult PLUGIN_API TemplateEffect3::initialize(FUnknown* context)
{
    // Buses are added only once the base class has accepted the context, so a refused second call
    // leaves the existing ones alone.
    const tresult result = AudioEffect::initialize(context);
    if (result != kResultOk) return result;
    installBuses(STR16("Stereo In"), SpeakerArr::kStereo, STR16("Stereo Out"), SpeakerArr::kStereo);
    return kResultOk;
}

void TemplateEffect3::installBuses(const TChar* inName, SpeakerArrangement inArr,
                                   const TChar* outName, SpeakerArrangement outArr)
{
    // Without this, each new arrangement would add buses behind the old ones. It removes the event
    // input too, which is why that is added again below.
    removeAllBusses();
    addAudioInput(inName, inArr);
    addAudioOutput(outName, outArr);
    addEventInput(STR16("Event In"), 1);
    // Any channel count other than 1 sets the flag to 1; mono in with stereo out gives 0 and 1.
    stereoInput = SpeakerArr::getChannelCount(inArr) == 1 ? 0 : 1;
    stereoOutput = SpeakerArr::getChannelCount(outArr) == 1 ? 0 : 1;
}

tresult PLUGIN_API TemplateEffect3::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                       SpeakerArrangement* outputs, int32 numOuts)
{
    if (numIns != 1 || numOuts != 1 || !inputs || !outputs) return kResultFalse;
    const int32 in = SpeakerArr::getChannelCount(inputs[0]);
    const int32 out = SpeakerArr::getChannelCount(outputs[0]);
    if (in == 1 && out == 1) {
        installBuses(STR16("Mono In"), inputs[0], STR16("Mono Out"), outputs[0]);
        return kResultOk;
    }
    if (in == 1 && out == 2) {
        installBuses(STR16("Mono In"), inputs[0], STR16("Stereo Out"), outputs[0]);
        return kResultOk;
    }
    // A refusal still rebuilds the buses: a request for 2 in and 1 out leaves stereo on both
    // sides, which the host can then query.
    const bool stereo = in == 2 && out == 2;
    installBuses(STR16("Stereo In"), stereo ? inputs[0] : SpeakerArr::kStereo, STR16("Stereo Out"),
                 stereo ? outputs[0] : SpeakerArr::kStereo);
    return stereo ? kResultOk : kResultFalse;
}

tresult PLUGIN_API TemplateEffect3::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultTrue
                                                                              : kResultFalse;
}

uint32 PLUGIN_API TemplateEffect3::getLatencySamples()
{
    return static_cast<uint32>(getLatencySamplesKVT());
}

tresult PLUGIN_API TemplateEffect3::setupProcessing(ProcessSetup& setup)
{
    // Returning here skips the base class, so the previously kept setup, and with it the rate that
    // setActive uses, stays in force.
    if (!isUsableRate(setup.sampleRate)) return kResultOk;
    // A setup the SDK then refuses still prepares the processor: that is harmless, since the
    // setup kept is the last one agreed to and activation restarts the processor at its rate.
    prepareKVT(setup.sampleRate);
    return AudioEffect::setupProcessing(setup);
}

tresult PLUGIN_API TemplateEffect3::setActive(TBool /*state*/)
{
    // The rate is the one the base class kept, so setupProcessing has to come before activation
    // for the host's rate to be used.
    resumeKVT(processSetup.sampleRate);
    return kResultOk;
}

tresult PLUGIN_API TemplateEffect3::setState(IBStream* /*state*/) { return kResultOk; }

tresult PLUGIN_API TemplateEffect3::getState(IBStream* state)
{
    if (!state) return kInvalidArgument;
    int32 zero = 0;
    int32 written = 0;
    // A short write counts as a failure even when the stream itself answers kResultOk.
    if (state->write(&zero, sizeof zero, &written) != kResultOk || written != sizeof zero)
        return kResultFalse;
    return kResultOk;
}

tresult PLUGIN_API TemplateEffect3::process(ProcessData& data)
{
    // The transport is handed over before the parameter changes, so they are applied with this
    // block's timing in place, and again after them, so the audio step follows a sync made with
    // the new values.
    setSyncKVT(data.processContext);
    if (data.inputParameterChanges) {
        ProcessorTarget target(*this);
        applyParameterChanges(*data.inputParameterChanges, target);
    }
    setSyncKVT(data.processContext);
    processAudio(data);
    // The flag is cleared only after a report: if the host passes no output list it stays raised,
    // and a later call that brings a list reports then.
    if (data.outputParameterChanges && blockProcessed) {
        reportOutputValues(*data.outputParameterChanges);
        blockProcessed = 0;
    }
    return kResultOk;
}

void TemplateEffect3::processAudio(ProcessData& data)
{
    // A call without buses ends here, but its parameter changes have already been applied by
    // process.
    if (data.numInputs < 1 || data.numOutputs < 1 || !data.inputs || !data.outputs) return;
    if (data.symbolicSampleSize == kSample64) {
        FirstChannels<Sample64> in(data.inputs[0]), out(data.outputs[0]);
        processDoubleReplacingKVT(in.channel, out.channel, data.numSamples);
    } else if (data.symbolicSampleSize == kSample32) {
        FirstChannels<Sample32> in(data.inputs[0]), out(data.outputs[0]);
        processReplacingKVT(in.channel, out.channel, data.numSamples);
    }
}

void TemplateEffect3::reportOutputValues(IParameterChanges& outputs)
{
    for (long id = 0; id < Korventon::kNumProcessorParams; ++id) {
        const double value = getOutParamChangeKVT(id);
        // This value marks an id with nothing to report; skipping it keeps empty queues out of the
        // host's list.
        if (value == Korventon::kNoParamChange) continue;
        int32 queueIndex = 0;
        IParamValueQueue* queue = outputs.addParameterData(static_cast<ParamID>(id), queueIndex);
        int32 pointIndex = 0;
        // Each reported value becomes a single point at the start of the block. If the host
        // supplies no queue, that value is dropped and the loop goes on.
        if (queue) queue->addPoint(0, value, pointIndex);
    }
}

}  // namespace Vst
}  // namespace Steinberg
