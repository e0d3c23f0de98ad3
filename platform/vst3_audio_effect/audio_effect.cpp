#include "vst3_audio_effect/audio_effect.h"

namespace Steinberg {
namespace Vst {

namespace {

Bus* busAt(BusList& list, int32 index)
{
    // The sign is tested before the cast to size_t, where -1 would become a huge index.
    if (index < 0 || index >= static_cast<int32>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

template <typename BusClass>
BusClass* append(BusList& list, BusClass* bus)
{
    // The false tells IPtr not to add a reference: it takes over the one that new created, and the
    // bus is freed when the list lets go. The returned pointer is only borrowed.
    list.push_back(IPtr<Bus>(bus, false));
    return bus;
}

// Gives the first count buses of a list the arrangements passed.
void arrange(BusList& list, const SpeakerArrangement* arrangements, int32 count)
{
    for (int32 i = 0; i < count; ++i) {
        if (auto* bus = FCast<AudioBus>(busAt(list, i))) bus->setArrangement(arrangements[i]);
    }
}

}  // namespace

AudioEffect::AudioEffect()
{
    // Holds until the host calls setupProcessing; 1024 samples at 44100 Hz last about 23 ms.
    processSetup.processMode = kRealtime;
    processSetup.symbolicSampleSize = kSample32;
    processSetup.maxSamplesPerBlock = 1024;
    processSetup.sampleRate = 44100.0;
}

AudioBus* AudioEffect::addAudioInput(const TChar* name, SpeakerArrangement arr, BusType busType,
                                     int32 flags)
{
    return append(audioInputs, new AudioBus(name, busType, flags, arr));
}

AudioBus* AudioEffect::addAudioOutput(const TChar* name, SpeakerArrangement arr, BusType busType,
                                      int32 flags)
{
    return append(audioOutputs, new AudioBus(name, busType, flags, arr));
}

EventBus* AudioEffect::addEventInput(const TChar* name, int32 channels, BusType busType,
                                     int32 flags)
{
    return append(eventInputs, new EventBus(name, busType, flags, channels));
}

AudioBus* AudioEffect::getAudioInput(int32 index)
{
    return FCast<AudioBus>(busAt(audioInputs, index));
}

AudioBus* AudioEffect::getAudioOutput(int32 index)
{
    return FCast<AudioBus>(busAt(audioOutputs, index));
}

EventBus* AudioEffect::getEventInput(int32 index)
{
    return FCast<EventBus>(busAt(eventInputs, index));
}

tresult PLUGIN_API AudioEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                   SpeakerArrangement* outputs, int32 numOuts)
{
    if (numIns < 0 || numOuts < 0) return kInvalidArgument;
    // A null array is accepted only with a count of 0.
    if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs)) return kInvalidArgument;
    // All checks come before the first change, so a refused request leaves every bus as it was.
    // Fewer arrangements than buses are accepted: with two inputs and numIns 1, only the first is
    // changed.
    if (numIns > static_cast<int32>(audioInputs.size()) ||
        numOuts > static_cast<int32>(audioOutputs.size()))
        return kResultFalse;
    arrange(audioInputs, inputs, numIns);
    arrange(audioOutputs, outputs, numOuts);
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::getBusArrangement(BusDirection dir, int32 index,
                                                  SpeakerArrangement& arr)
{
    // Any other direction yields no list and ends as an invalid argument, like an index out of
    // range.
    BusList* list = dir == kInput || dir == kOutput ? getBusList(kAudio, dir) : nullptr;
    Bus* bus = list ? busAt(*list, index) : nullptr;
    if (!bus) return kInvalidArgument;
    auto* audioBus = FCast<AudioBus>(bus);
    if (!audioBus) return kResultFalse;
    arr = audioBus->getArrangement();
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
    // An effect that also processes 64-bit samples must override this, or setupProcessing refuses
    // them.
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API AudioEffect::setupProcessing(ProcessSetup& newSetup)
{
    // Checked before the copy, so a refusal keeps the earlier setup.
    if (canProcessSampleSize(newSetup.symbolicSampleSize) != kResultTrue) return kResultFalse;
    processSetup = newSetup;
    return kResultOk;
}

tresult PLUGIN_API AudioEffect::setProcessing(TBool /*state*/) { return kNotImplemented; }

tresult PLUGIN_API AudioEffect::process(ProcessData& /*data*/) { return kNotImplemented; }

}  // namespace Vst
}  // namespace Steinberg
