// The component's process call: parameter queues, audio on the first buses
// in both sample sizes, the values reported into the host's output list, and
// blocks from a careless host.
#include "template_effect3.h"

#include "process_harness.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Every block in these tests has at most this many frames, the same number passed as the maximum
// in setupProcessing, so the declared limit is kept. At 48000 Hz one block lasts 256 / 48000 s,
// about 5.3 ms.
constexpr int32 kFrames = 256;
constexpr double kRate = 48000.0;
// The component and the reference processor get the same seed. Without it, anything random in the
// rendering would break the sample-for-sample comparisons.
constexpr uint32_t kSeed = 1234;

// A component set up and activated as a host does, with a fixed random seed.
IPtr<TemplateEffect3> startedEffect(SpeakerArrangement in = SpeakerArr::kStereo,
                                    SpeakerArrangement out = SpeakerArr::kStereo,
                                    int32 sampleSize = kSample32)
{
    // The calls follow the order a host uses. The seed is set before activation, as in
    // ReferenceProcessor, so both start from the same random state. The buses can only be
    // rearranged after initialize has added them, and activation comes last because it starts the
    // processor at the rate setupProcessing has stored.
    IPtr<TemplateEffect3> effect = owned(new TemplateEffect3);
    effect->setFixedRandomSeed(kSeed);
    effect->initialize(nullptr);
    effect->setBusArrangements(&in, 1, &out, 1);
    ProcessSetup setup{kRealtime, sampleSize, kFrames, kRate};
    effect->setupProcessing(setup);
    effect->setActive(true);
    return effect;
}

// A plain processor, started as the component starts its own.
struct ReferenceProcessor : Korventon::TemplateProcessor {
    // The bus flags are set by hand because no bus arrangement derives them here. resumeKVT stands
    // in for setActive(true), and it runs after the seed is set, as it does in startedEffect.
    ReferenceProcessor(uint8_t stereoIn, uint8_t stereoOut)
    {
        stereoInput = stereoIn;
        stereoOutput = stereoOut;
        setFixedRandomSeed(kSeed);
        resumeKVT(kRate);
    }
    void process(ProcessData& data)
    {
        // The 32-bit and 64-bit channel pointers of a bus share one union, so the sample size has
        // to decide which of them is read.
        if (data.symbolicSampleSize == kSample64)
            processDoubleReplacingKVT(data.inputs[0].channelBuffers64,
                                      data.outputs[0].channelBuffers64, data.numSamples);
        else
            processReplacingKVT(data.inputs[0].channelBuffers32, data.outputs[0].channelBuffers32,
                                data.numSamples);
        // The component clears this mark itself once its values are in the host's output list. The
        // reference has no such list, so the mark is cleared by hand to keep both in the same
        // state for the next block.
        blockProcessed = 0;
    }
};

// Widening a float to a double is exact, so comparing the results is as strict as comparing the
// floats themselves.
std::vector<double> asDoubles(const std::vector<float>& samples)
{
    return std::vector<double>(samples.begin(), samples.end());
}

// A channel of a harness as doubles, whatever the sample size.
std::vector<double> input(const ProcessHarness& host, int32 size, int32 ch)
{
    return size == kSample64 ? host.in64[size_t(ch)] : asDoubles(host.in32[size_t(ch)]);
}
std::vector<double> output(const ProcessHarness& host, int32 size, int32 ch)
{
    return size == kSample64 ? host.out64[size_t(ch)] : asDoubles(host.out32[size_t(ch)]);
}

// The channel counts stand beside the arrangements because the component is configured with
// arrangements while ProcessHarness allocates by count. The two must agree for the blocks to match
// the buses.
struct BusCase {
    const char* what;
    SpeakerArrangement in, out;
    int32 inChannels, outChannels;
};

// Stereo to mono is left out because setBusArrangements refuses it and installs stereo buses
// instead.
const BusCase kBusCases[] = {
    {"mono to mono", SpeakerArr::kMono, SpeakerArr::kMono, 1, 1},
    {"mono to stereo", SpeakerArr::kMono, SpeakerArr::kStereo, 1, 2},
    {"stereo to stereo", SpeakerArr::kStereo, SpeakerArr::kStereo, 2, 2},
};

}  // namespace

// The component and a plain processor run in step on equal inputs from two harnesses, and the
// outputs must be equal to the last bit. This pins the component's queue, sync and buffer handling
// without storing expected samples.
TEST(Effect3Process, RendersWhatTheProcessorRendersInBothSampleSizesOnEveryBusLayout)
{
    for (const BusCase& c : kBusCases) {
        for (int32 size : {kSample32, kSample64}) {
            SCOPED_TRACE(std::string(c.what) + (size == kSample64 ? ", 64-bit" : ", 32-bit"));
            IPtr<TemplateEffect3> effect = startedEffect(c.in, c.out, size);
            // The flags are read from the component after its buses were arranged, so the
            // reference renders the same layout that setBusArrangements chose.
            ReferenceProcessor reference(effect->stereoInput, effect->stereoOutput);
            ProcessHarness host(c.inChannels, c.outChannels, kFrames);
            ProcessHarness expected(c.inChannels, c.outChannels, kFrames);
            host.fillInputs();
            expected.fillInputs();
            host.context.state = ProcessContext::kTempoValid;
            host.context.tempo = 100.0;

            // Equal outputs alone would also be seen if both sides merely passed the input
            // through. One block whose first channel differs from its input is enough to rule that
            // out.
            bool wet = false;
            // Neither side is restarted between blocks, so a difference in any state carried from
            // one block to the next shows up in a later comparison.
            for (int block = 0; block < 8; ++block) {
                // The lever moves to SLOW halfway through.
                host.inputChanges.clear();
                if (block == 4) {
                    // Of the two points only the last counts, so the reference gets the single
                    // value 0.0. A component that took the first point would stay at 1.0 and drift
                    // from the reference.
                    host.inputChanges.add(9, {1.0, 0.0});
                    reference.setParameterKVT(9, 0.0f);
                }
                ASSERT_EQ(host.run(*effect, size, kFrames), kResultOk);
                // The sync must reach the reference before it renders this block, since the
                // component has rendered its own block with this context.
                reference.setSyncKVT(&host.context);
                ProcessData data = expected.block(size, kFrames);
                reference.process(data);
                for (int32 ch = 0; ch < c.outChannels; ++ch) {
                    ASSERT_EQ(output(host, size, ch), output(expected, size, ch))
                        << "block " << block << " channel " << ch;
                }
                wet |= output(host, size, 0) != input(host, size, 0);
            }
            EXPECT_TRUE(wet);
            EXPECT_EQ(effect->tempo, 100.0);
        }
    }
}

TEST(Effect3Process, ASetupRefusedForItsSampleSizeLeavesTheComponentUsable)
{
    for (int32 size : {kSample32, kSample64}) {
        SCOPED_TRACE(size == kSample64 ? "64-bit" : "32-bit");
        IPtr<TemplateEffect3> effect =
            startedEffect(SpeakerArr::kStereo, SpeakerArr::kStereo, size);
        ProcessHarness host(2, 2, kFrames);
        host.fillInputs();
        // A careless host still processes a block between the refusal and the activation.
        ASSERT_EQ(effect->setActive(false), kResultOk);
        // Size 7 is no VST 3 sample size. The other values are doubled to 512 frames and 96000 Hz,
        // so that anything taken over from the refused setup differs from the kept one.
        ProcessSetup odd{kRealtime, 7, 2 * kFrames, 2 * kRate};
        ASSERT_EQ(effect->setupProcessing(odd), kResultFalse);
        // The component is inactive here and its processor may still be prepared for the refused
        // rate. The samples are not compared with a reference, they only have to be finite.
        ASSERT_EQ(host.run(*effect, size, kFrames), kResultOk);
        for (int32 ch = 0; ch < 2; ++ch)
            for (double sample : output(host, size, ch)) ASSERT_TRUE(std::isfinite(sample));

        ASSERT_EQ(effect->setActive(true), kResultOk);
        // This reference is new while the component has already rendered a block. They can only
        // match if activation clears what that block left behind and returns to 48000 Hz.
        ReferenceProcessor reference(1, 1);
        ProcessHarness expected(2, 2, kFrames);
        expected.fillInputs();
        for (int block = 0; block < 4; ++block) {
            ASSERT_EQ(host.run(*effect, size, kFrames), kResultOk);
            reference.setSyncKVT(&host.context);
            ProcessData data = expected.block(size, kFrames);
            reference.process(data);
            for (int32 ch = 0; ch < 2; ++ch)
                ASSERT_EQ(output(host, size, ch), output(expected, size, ch)) << "block " << block;
        }
    }
}

TEST(Effect3Process, QueuesGiveTheirLastPointAndOnlyProcessorIdsArrive)
{
    IPtr<TemplateEffect3> effect = startedEffect();
    ReferenceProcessor reference(1, 1);
    ProcessHarness host(2, 2, kFrames);
    // The value is kept from before the block, so that the later comparison shows whether the 0.7
    // sent to 315 was dropped.
    const float slot315 = effect->paramValues[315];

    // Parameter 8 must end at 0.4, the last of its points. The id 0xFFFFFFFF is the VST 3 value
    // for no parameter and would be -1 as a signed 32-bit index. The queue for 13 has no points,
    // so there is no last value to apply and the parameter keeps its default.
    host.inputChanges.add(8, {0.0, 1.0, 0.4});
    host.inputChanges.add(315, {0.7});
    host.inputChanges.add(0xFFFFFFFFu, {1.0});
    host.inputChanges.add(13, {});
    ASSERT_EQ(host.run(*effect, kSample32, kFrames), kResultOk);
    reference.setParameterKVT(8, 0.4f);

    EXPECT_FLOAT_EQ(effect->paramValues[8], 0.4f);
    EXPECT_EQ(effect->settingsLeft.mode, reference.settingsLeft.mode);
    // The literal 2 is checked as well as the reference, because a new processor starts at mode 5
    // and two processors that both ignored the change would still agree.
    EXPECT_EQ(effect->settingsLeft.mode, 2);
    EXPECT_EQ(effect->paramValues[315], slot315);
    EXPECT_EQ(effect->paramValues[13], reference.paramValues[13]);
}

TEST(Effect3Process, SyncSentWhileAPresetIsAppliedStillArrives)
{
    IPtr<TemplateEffect3> effect = startedEffect();
    ProcessHarness host(2, 2, kFrames);
    // Sync has to be off at the start, otherwise the check for 1 after the block would prove
    // nothing.
    ASSERT_EQ(effect->tempoSyncOn, 0);
    // The order of the queues makes the case: the sync change for 311 lies between those for 1 and
    // 2 within one block, and it must not get lost there.
    host.inputChanges.add(1, {1.0});
    host.inputChanges.add(311, {1.0});
    host.inputChanges.add(2, {0.0});
    ASSERT_EQ(host.run(*effect, kSample32, kFrames), kResultOk);
    EXPECT_EQ(effect->tempoSyncOn, 1);
    EXPECT_EQ(effect->paramValues[311], 1.0f);
    EXPECT_EQ(effect->leftRightMode, 1);
}

TEST(Effect3Process, EveryReportedValueReachesTheOutputListOnceAtOffsetZero)
{
    std::set<ParamID> expectedIds = {237, 248, 254, 257, 258, 266, 267, 312};
    // The loop adds 302 - 271 + 1 = 32 ids to the 8 listed above, which makes 40. The size check
    // would catch an id that was entered in both places.
    for (ParamID id = 271; id <= 302; ++id) expectedIds.insert(id);
    ASSERT_EQ(expectedIds.size(), 40u);

    // A block of zero frames carries no audio but still has to deliver all the values, as hosts
    // use such blocks to exchange parameters.
    for (int32 frames : {kFrames, 0}) {
        SCOPED_TRACE(frames);
        IPtr<TemplateEffect3> effect = startedEffect();
        ProcessHarness host(2, 2, kFrames);
        host.fillInputs();
        // The state does not include kTempoValid, yet parameter 312 is expected to report the
        // 133.0 set below.
        host.context.state = ProcessContext::kProjectTimeMusicValid;
        host.context.tempo = 133.0;
        ASSERT_EQ(host.run(*effect, kSample32, frames), kResultOk);
        EXPECT_EQ(effect->blockProcessed, 0);

        std::set<ParamID> reported;
        for (int32 i = 0; i < host.outputChanges.getParameterCount(); ++i) {
            IParamValueQueue* queue = host.outputChanges.getParameterData(i);
            const ParamID id = queue->getParameterId();
            reported.insert(id);
            ASSERT_EQ(queue->getPointCount(), 1) << id;
            // Both start at values the checks below would reject for a normal report, so a
            // getPoint that wrote nothing cannot pass unnoticed.
            int32 offset = -1;
            ParamValue value = -2.0;
            ASSERT_EQ(queue->getPoint(0, offset, value), kResultTrue);
            EXPECT_EQ(offset, 0) << id;
            EXPECT_EQ(value, effect->getOutParamChangeKVT(long(id))) << id;
        }
        EXPECT_EQ(reported, expectedIds);
        ParamValue tempo = 0.0;
        int32 offset = 0;
        host.outputChanges.find(312)->getPoint(0, offset, tempo);
        EXPECT_EQ(tempo, 133.0);
    }
}

TEST(Effect3Process, TheBlockStaysMarkedWithoutAnOutputListAndAFullListTakesWhatFits)
{
    IPtr<TemplateEffect3> effect = startedEffect();
    ProcessHarness host(2, 2, kFrames);
    ProcessData data = host.block(kSample32, kFrames);
    data.outputParameterChanges = nullptr;
    data.inputParameterChanges = nullptr;
    data.processContext = nullptr;
    ASSERT_EQ(effect->process(data), kResultOk);
    // With no list to report into, the mark stays set and the values remain to be reported by a
    // later block.
    EXPECT_EQ(effect->blockProcessed, 1);

    // This list has room for 10 queues, fewer than the 40 values reported. The surplus is dropped
    // without an error, and the mark is cleared all the same.
    HostParameterChanges small(10);
    data = host.block(kSample32, kFrames);
    data.outputParameterChanges = &small;
    ASSERT_EQ(effect->process(data), kResultOk);
    EXPECT_EQ(small.getParameterCount(), 10);
    EXPECT_EQ(effect->blockProcessed, 0);
}

namespace {

struct CarelessBlock {
    const char* what;
    // The function changes process data that is otherwise complete, so each case has one defect.
    // Some cases write through the bus pointers into the harness itself, which is why the test
    // builds a new harness for every case.
    std::function<void(ProcessData&)> spoil;
};

const CarelessBlock kCarelessBlocks[] = {
    {"no input bus", [](ProcessData& d) { d.numInputs = 0; }},
    {"no output bus", [](ProcessData& d) { d.numOutputs = 0; }},
    {"no input buffers", [](ProcessData& d) { d.inputs = nullptr; }},
    {"no output buffers", [](ProcessData& d) { d.outputs = nullptr; }},
    {"an input bus without channels", [](ProcessData& d) { d.inputs[0].numChannels = 0; }},
    {"a negative channel count", [](ProcessData& d) { d.inputs[0].numChannels = -3; }},
    {"an output bus without its channel array",
     [](ProcessData& d) { d.outputs[0].channelBuffers32 = nullptr; }},
    {"an unknown sample size", [](ProcessData& d) { d.symbolicSampleSize = 7; }},
    {"a negative sample count", [](ProcessData& d) { d.numSamples = -5; }},
};

}  // namespace

TEST(Effect3Process, BlocksWithoutUsableBuffersLeaveTheOutputAlone)
{
    for (const CarelessBlock& c : kCarelessBlocks) {
        SCOPED_TRACE(c.what);
        IPtr<TemplateEffect3> effect = startedEffect();
        ProcessHarness host(2, 2, kFrames);
        host.fillInputs();
        // The marker value 7.0 shows whether anything was written. The component has to answer
        // kResultOk and leave even the intact channels alone.
        host.fillOutputs(7.0);
        ProcessData data = host.block(kSample32, kFrames);
        c.spoil(data);
        EXPECT_EQ(effect->process(data), kResultOk);
        for (const auto& channel : host.out32)
            EXPECT_EQ(channel, std::vector<float>(kFrames, 7.0f));
    }
}

TEST(Effect3Process, BusesWithFewerChannelsThanArrangedAreReadAndWrittenAsMono)
{
    struct Case {
        int32 inChannels, outChannels;
    };
    // The component is arranged as stereo each time, while the harness provides fewer channels on
    // at least one side. The component therefore has to go by the channel counts in the block and
    // not by its own arrangement.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{1, 1}}) {
        for (int32 size : {kSample32, kSample64}) {
            SCOPED_TRACE(std::to_string(c.inChannels) + " -> " + std::to_string(c.outChannels));
            IPtr<TemplateEffect3> effect =
                startedEffect(SpeakerArr::kStereo, SpeakerArr::kStereo, size);
            ProcessHarness host(c.inChannels, c.outChannels, kFrames);
            host.fillInputs();
            host.fillOutputs(7.0);
            ASSERT_EQ(host.run(*effect, size, kFrames), kResultOk);
            for (int32 ch = 0; ch < c.outChannels; ++ch) {
                for (double v : output(host, size, ch)) {
                    ASSERT_TRUE(std::isfinite(v));
                    // A sample still at the marker value was never written, so this checks that
                    // each provided output channel is filled over the whole block.
                    ASSERT_NE(v, 7.0);
                }
            }
        }
    }
}

TEST(Effect3Process, BeforeTheFirstActivationTheInputPassesUnchanged)
{
    // startedEffect is not used because it would activate the component. setupProcessing is not
    // called either, so the processor has never been prepared for a rate.
    IPtr<TemplateEffect3> effect = owned(new TemplateEffect3);
    effect->initialize(nullptr);
    ProcessHarness host(2, 2, kFrames);
    host.fillInputs();
    // One component takes both sizes in turn, since the size is read from the block.
    for (int32 size : {kSample32, kSample64}) {
        host.fillOutputs(7.0);
        ASSERT_EQ(host.run(*effect, size, kFrames), kResultOk);
        for (int32 ch = 0; ch < 2; ++ch) EXPECT_EQ(output(host, size, ch), input(host, size, ch));
    }
}
