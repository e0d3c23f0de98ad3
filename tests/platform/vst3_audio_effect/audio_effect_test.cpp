// The audio-effect base class answers as the SDK documents its class.
#include "vst3_audio_effect/audio_effect.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The using-declaration makes the stored processSetup readable from the tests, so they can check
// what setupProcessing kept; behaviour is that of the base class.
class OpenAudioEffect : public AudioEffect
{
public:
    using AudioEffect::processSetup;
};

// An effect that takes 64-bit samples as well.
class DoubleAudioEffect : public OpenAudioEffect
{
public:
    // Only the answer for 64-bit samples is given here. Other sizes go to the base class, so
    // 32-bit samples stay accepted.
    tresult PLUGIN_API canProcessSampleSize(int32 size) override
    {
        return size == kSample64 ? kResultTrue : AudioEffect::canProcessSampleSize(size);
    }
};

// The tests depend on the order and number of these buses: one stereo audio input, a stereo and a
// mono audio output, and one event input.
struct EffectWithBuses : ::testing::Test {
    void SetUp() override
    {
        effect->addAudioInput(STR16("In"), SpeakerArr::kStereo);
        effect->addAudioOutput(STR16("Out A"), SpeakerArr::kStereo);
        // The type and flags are spelled out here to differ from what the other buses get, so the
        // listing test can tell stored settings from default ones.
        effect->addAudioOutput(STR16("Out B"), SpeakerArr::kMono, kAux, 0);
        effect->addEventInput(STR16("Events"), 4);
    }
    // Reads an arrangement back through the public query. A failed query marks the test as failed
    // but does not stop it, and the zero set here is returned if nothing was written.
    SpeakerArrangement arrangement(BusDirection dir, int32 index)
    {
        SpeakerArrangement arr = 0;
        EXPECT_EQ(effect->getBusArrangement(dir, index, arr), kResultTrue);
        return arr;
    }
    // owned() takes over the reference that new creates instead of adding one, so the effect goes
    // away with the fixture.
    IPtr<OpenAudioEffect> effect = owned(new OpenAudioEffect);
};

}  // namespace

TEST(AudioEffect, StartsWithRealTime32BitProcessingAt44100HzAndNoBuses)
{
    IPtr<OpenAudioEffect> effect = owned(new OpenAudioEffect);
    EXPECT_EQ(effect->processSetup.processMode, kRealtime);
    EXPECT_EQ(effect->processSetup.symbolicSampleSize, kSample32);
    EXPECT_EQ(effect->processSetup.maxSamplesPerBlock, 1024);
    EXPECT_EQ(effect->processSetup.sampleRate, 44100.0);
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 0);
    EXPECT_EQ(effect->getLatencySamples(), 0u);
    EXPECT_EQ(effect->getTailSamples(), kNoTail);
    EXPECT_EQ(effect->setProcessing(true), kNotImplemented);
    // The base class refuses to process before it needs any buffers, so an empty ProcessData is
    // enough.
    ProcessData data;
    EXPECT_EQ(effect->process(data), kNotImplemented);
}

TEST(AudioEffect, AnswersForTheAudioProcessorAndTheComponentInterfaces)
{
    IPtr<OpenAudioEffect> effect = owned(new OpenAudioEffect);
    void* processor = nullptr;
    void* component = nullptr;
    // These are assertions because the pointers are cast and released below, which must not happen
    // with null.
    ASSERT_EQ(effect->queryInterface(IAudioProcessor::iid, &processor), kResultOk);
    ASSERT_EQ(effect->queryInterface(IComponent::iid, &component), kResultOk);
    // The interfaces are separate bases of one object and may lie at different addresses. The
    // static_cast yields the address of the right base, which is what the query has to hand out.
    EXPECT_EQ(processor, static_cast<IAudioProcessor*>(effect.get()));
    EXPECT_EQ(component, static_cast<IComponent*>(effect.get()));
    // Each answer holds a reference.
    EXPECT_EQ(static_cast<IAudioProcessor*>(processor)->release(), 2u);
    // One reference from owned() and two from the queries make three. The first release leaves 2,
    // this one leaves 1, the one that effect still holds.
    EXPECT_EQ(static_cast<IComponent*>(component)->release(), 1u);
}

TEST_F(EffectWithBuses, AddedBusesAreListedWithTheirSettings)
{
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 2);
    EXPECT_EQ(effect->getBusCount(kEvent, kInput), 1);
    BusInfo info{};
    ASSERT_EQ(effect->getBusInfo(kAudio, kOutput, 1, info), kResultTrue);
    EXPECT_EQ(std::u16string(info.name), u"Out B");
    // The count follows from the mono arrangement, while the 4 channels of the event bus are the
    // number given when it was added.
    EXPECT_EQ(info.channelCount, 1);
    EXPECT_EQ(info.busType, kAux);
    EXPECT_EQ(info.flags, 0u);
    // The same info is used again, so the channel count has to change from 1 to 4 and the flags
    // from 0 to kDefaultActive.
    ASSERT_EQ(effect->getBusInfo(kEvent, kInput, 0, info), kResultTrue);
    EXPECT_EQ(info.channelCount, 4);
    EXPECT_EQ(info.flags, uint32(BusInfo::kDefaultActive));

    EXPECT_NE(effect->getAudioInput(0), nullptr);
    EXPECT_EQ(effect->getAudioOutput(1)->getArrangement(), SpeakerArr::kMono);
    EXPECT_NE(effect->getEventInput(0), nullptr);
    // With two outputs the valid indexes are 0 and 1, so 2 is the first one past the end. An index
    // out of range gives null, not an error.
    for (int32 index : {-1, 2, 1000}) {
        EXPECT_EQ(effect->getAudioOutput(index), nullptr) << index;
        EXPECT_EQ(effect->getEventInput(index), nullptr) << index;
    }
    // Index 1 exists among the outputs but not among the inputs: each direction is counted by
    // itself.
    EXPECT_EQ(effect->getAudioInput(1), nullptr);
}

TEST_F(EffectWithBuses, ArrangementsGoToTheFirstBusesAndTooManyAreRefused)
{
    SpeakerArrangement in[] = {SpeakerArr::kMono};
    SpeakerArrangement out[] = {SpeakerArr::k51, SpeakerArr::kStereo, SpeakerArr::kMono};
    // One output arrangement is given for two outputs, so only Out A turns to 5.1 and Out B stays
    // mono.
    EXPECT_EQ(effect->setBusArrangements(in, 1, out, 1), kResultTrue);
    EXPECT_EQ(arrangement(kInput, 0), SpeakerArr::kMono);
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::k51);
    EXPECT_EQ(arrangement(kOutput, 1), SpeakerArr::kMono);

    // Zero inputs leave the input bus alone. Starting at out + 1 skips 5.1, so the outputs get
    // stereo and mono.
    EXPECT_EQ(effect->setBusArrangements(in, 0, out + 1, 2), kResultTrue);
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::kStereo);
    EXPECT_EQ(arrangement(kOutput, 1), SpeakerArr::kMono);

    // More arrangements than buses change nothing.
    EXPECT_EQ(effect->setBusArrangements(in, 1, out, 3), kResultFalse);
    // The refused list starts with 5.1, so a call that had applied its first entries before
    // failing would show here.
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::kStereo);
}

TEST_F(EffectWithBuses, BadArgumentsAreRefusedWithoutTouchingAnyBus)
{
    SpeakerArrangement arr[] = {SpeakerArr::kMono};
    EXPECT_EQ(effect->setBusArrangements(arr, -1, arr, 1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(arr, 1, arr, -1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(nullptr, 1, arr, 1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(arr, 1, nullptr, 1), kInvalidArgument);
    // A null list is accepted as long as its count is zero.
    EXPECT_EQ(effect->setBusArrangements(nullptr, 0, nullptr, 0), kResultTrue);
    // The refused calls offered mono, so stereo here shows that not even their valid half was
    // applied.
    EXPECT_EQ(arrangement(kInput, 0), SpeakerArr::kStereo);
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::kStereo);

    // An arbitrary marker: it must survive the failed queries, which may not write to their
    // output.
    SpeakerArrangement got = 123;
    EXPECT_EQ(effect->getBusArrangement(kInput, 1, got), kInvalidArgument);
    EXPECT_EQ(effect->getBusArrangement(kOutput, -1, got), kInvalidArgument);
    EXPECT_EQ(effect->getBusArrangement(7, 0, got), kInvalidArgument);
    EXPECT_EQ(got, 123u);
}

TEST(AudioEffect, KeepsOnlySetupsWhoseSampleSizeItCanProcess)
{
    IPtr<OpenAudioEffect> effect = owned(new OpenAudioEffect);
    EXPECT_EQ(effect->canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(effect->canProcessSampleSize(kSample64), kResultFalse);

    ProcessSetup setup{kOffline, kSample64, 256, 96000.0};
    EXPECT_EQ(effect->setupProcessing(setup), kResultFalse);
    // A refused setup is dropped as a whole, so the rate is still the initial one and not 96000.
    EXPECT_EQ(effect->processSetup.sampleRate, 44100.0);
    // Only the sample size changes between the refused and the accepted call, so the size alone
    // decided.
    setup.symbolicSampleSize = kSample32;
    EXPECT_EQ(effect->setupProcessing(setup), kResultOk);
    EXPECT_EQ(effect->processSetup.processMode, kOffline);
    EXPECT_EQ(effect->processSetup.maxSamplesPerBlock, 256);
    EXPECT_EQ(effect->processSetup.sampleRate, 96000.0);

    // The test goes through the derived class's answer.
    IPtr<DoubleAudioEffect> doubles = owned(new DoubleAudioEffect);
    setup.symbolicSampleSize = kSample64;
    EXPECT_EQ(doubles->setupProcessing(setup), kResultOk);
    EXPECT_EQ(doubles->processSetup.symbolicSampleSize, kSample64);
}
