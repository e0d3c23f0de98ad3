// The component's identity, buses, sample sizes, process setup and state.
#include "template_effect3.h"

#include "template_controller3.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// processSetup is protected in the SDK's base class. The using declaration makes it public so that
// tests can see which setup the component kept.
class OpenEffect3 : public TemplateEffect3
{
public:
    using TemplateEffect3::processSetup;
};

// googletest builds a new fixture for each test, so every TEST_F starts with its own component,
// initialized and with its default buses.
struct Effect3 : ::testing::Test {
    void SetUp() override { ASSERT_EQ(effect->initialize(context), kResultOk); }
    void TearDown() override { effect->terminate(); }

    // The helpers that return a value use EXPECT because googletest's ASSERT macros return without
    // one and would not compile here. The zeroed result gives a failed call a defined value.
    BusInfo bus(MediaType type, BusDirection dir)
    {
        BusInfo info{};
        EXPECT_EQ(effect->getBusInfo(type, dir, 0, info), kResultTrue);
        return info;
    }
    SpeakerArrangement arrangement(BusDirection dir)
    {
        SpeakerArrangement arr = 0;
        EXPECT_EQ(effect->getBusArrangement(dir, 0, arr), kResultTrue);
        return arr;
    }
    // One audio bus each way and the event input last.
    void expectBusCounts()
    {
        EXPECT_EQ(effect->getBusCount(kAudio, kInput), 1);
        EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);
        EXPECT_EQ(effect->getBusCount(kEvent, kInput), 1);
        EXPECT_EQ(effect->getBusCount(kEvent, kOutput), 0);
        const BusInfo events = bus(kEvent, kInput);
        EXPECT_EQ(std::u16string(events.name), u"Event In");
        EXPECT_EQ(events.channelCount, 1);
    }

    IPtr<FObject> context = owned(new FObject);
    IPtr<OpenEffect3> effect = owned(new OpenEffect3);
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// A stream that takes and gives nothing, as a full disk would.
struct RefusingStream final : IBStream {
    // Both transfers report zero bytes as well as failing, so a caller that looks only at the
    // count also notices.
    tresult PLUGIN_API read(void*, int32, int32* done) override { return refuse(done); }
    tresult PLUGIN_API write(void*, int32, int32* done) override { return refuse(done); }
    tresult PLUGIN_API seek(int64, int32, int64*) override { return kResultFalse; }
    tresult PLUGIN_API tell(int64*) override { return kResultFalse; }
    tresult PLUGIN_API queryInterface(const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // The stream lives on the test's stack, so the counts are constants and release never deletes
    // it.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
    static tresult refuse(int32* done)
    {
        // The SDK lets callers leave out the byte count, so the pointer may be null.
        if (done) *done = 0;
        return kResultFalse;
    }
};
#pragma GCC diagnostic pop

std::string hex(const FUID& id)
{
    // A class id prints as 32 hexadecimal digits, and the last byte holds the terminating zero.
    // Comparing text makes a failed check readable.
    char text[33] = {};
    id.toString(text);
    return text;
}

}  // namespace

TEST(Effect3Identity, NamesTheControllerAndStartsWithTheProcessorsDefaults)
{
    // The component is deliberately not initialized here, so the checks see what its constructor
    // alone sets up. That is also why it has no bus yet.
    IPtr<OpenEffect3> effect = owned(new OpenEffect3);
    TUID controller = {};
    ASSERT_EQ(effect->getControllerClassId(controller), kResultTrue);
    EXPECT_EQ(hex(FUID::fromTUID(controller)), hex(TemplateController3::cid));
    EXPECT_TRUE(TemplateEffect3::cid.isValid());
    EXPECT_NE(hex(TemplateEffect3::cid), hex(TemplateController3::cid));

    // 1024 frames and 44100 Hz come from the SDK's AudioEffect constructor and hold until a setup
    // is accepted.
    EXPECT_EQ(effect->processSetup.maxSamplesPerBlock, 1024);
    EXPECT_EQ(effect->processSetup.sampleRate, 44100.0);
    EXPECT_EQ(effect->getLatencySamples(), 0u);
    EXPECT_EQ(effect->getTailSamples(), 0u);
    // The processor's constructor has run: defaults stored and applied.
    EXPECT_FLOAT_EQ(effect->paramValues[6], 0.75f);
    EXPECT_EQ(effect->settingsLeft.mode, 5);
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 0);

    void* processor = nullptr;
    ASSERT_EQ(effect->queryInterface(IAudioProcessor::iid, &processor), kResultOk);
    // With several base classes the interface pointer can differ from the object's own address, so
    // the comparison needs the cast. queryInterface added a reference, which the release below
    // gives back.
    EXPECT_EQ(processor, static_cast<IAudioProcessor*>(effect.get()));
    static_cast<IAudioProcessor*>(processor)->release();
}

TEST_F(Effect3, InitializeAddsStereoBusesAndRefusesASecondContext)
{
    expectBusCounts();
    for (BusDirection dir : {kInput, kOutput}) {
        const BusInfo info = bus(kAudio, dir);
        EXPECT_EQ(std::u16string(info.name), dir == kInput ? u"Stereo In" : u"Stereo Out");
        EXPECT_EQ(info.channelCount, 2);
        EXPECT_EQ(info.busType, kMain);
        EXPECT_EQ(info.flags, uint32(BusInfo::kDefaultActive));
    }
    EXPECT_EQ(effect->getHostContext(), context.get());

    // The refused call must leave the first context in place and must not add a second set of
    // buses, which the repeated bus count would reveal.
    IPtr<FObject> other = owned(new FObject);
    EXPECT_EQ(effect->initialize(other), kResultFalse);
    EXPECT_EQ(effect->getHostContext(), context.get());
    expectBusCounts();

    // A new life after terminate.
    EXPECT_EQ(effect->terminate(), kResultOk);
    // terminate removes the buses. Without that, the next initialize would leave two of each.
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 0);
    EXPECT_EQ(effect->initialize(other), kResultOk);
    expectBusCounts();
}

namespace {

// The first two fields are what the host asks for, the rest what it must find afterwards. The
// installed arrangements differ from the requested ones when the request is refused.
struct ArrangementCase {
    SpeakerArrangement in, out;
    tresult result;
    const char16_t* inName;
    const char16_t* outName;
    SpeakerArrangement installedIn, installedOut;
    uint8 stereoInput, stereoOutput;
};

using namespace SpeakerArr;
// The channel count decides, not the speakers: kSpeakerL is accepted as mono and kStereoSurround
// as stereo, and both are installed as given. The refused rows all end with plain stereo on both
// sides and both flags at 1, for example 5.1 to stereo.
const ArrangementCase kArrangements[] = {
    {kMono, kMono, kResultOk, u"Mono In", u"Mono Out", kMono, kMono, 0, 0},
    {kSpeakerL, kSpeakerR, kResultOk, u"Mono In", u"Mono Out", kSpeakerL, kSpeakerR, 0, 0},
    {kMono, kStereo, kResultOk, u"Mono In", u"Stereo Out", kMono, kStereo, 0, 1},
    {kStereo, kStereo, kResultOk, u"Stereo In", u"Stereo Out", kStereo, kStereo, 1, 1},
    {kStereoSurround, kStereo, kResultOk, u"Stereo In", u"Stereo Out", kStereoSurround, kStereo, 1,
     1},
    {kStereo, kMono, kResultFalse, u"Stereo In", u"Stereo Out", kStereo, kStereo, 1, 1},
    {k51, kStereo, kResultFalse, u"Stereo In", u"Stereo Out", kStereo, kStereo, 1, 1},
    {kMono, k51, kResultFalse, u"Stereo In", u"Stereo Out", kStereo, kStereo, 1, 1},
    {kEmpty, kEmpty, kResultFalse, u"Stereo In", u"Stereo Out", kStereo, kStereo, 1, 1},
};

}  // namespace

TEST_F(Effect3, OneBusEachWayIsTakenAsGivenOrReplacedByPlainStereo)
{
    for (const ArrangementCase& c : kArrangements) {
        // The outcome depends on this call alone, not on the one before.
        for (SpeakerArrangement before : {kMono, kStereo}) {
            SCOPED_TRACE(std::to_string(c.in) + " -> " + std::to_string(c.out) + " after " +
                         std::to_string(before));
            SpeakerArrangement prior[] = {before};
            // Starting from mono shows that a refused request really installs stereo, and starting
            // from stereo shows that an accepted mono request replaces it.
            effect->setBusArrangements(prior, 1, prior, 1);
            SpeakerArrangement in[] = {c.in}, out[] = {c.out};
            EXPECT_EQ(effect->setBusArrangements(in, 1, out, 1), c.result);
            expectBusCounts();
            EXPECT_EQ(std::u16string(bus(kAudio, kInput).name), c.inName);
            EXPECT_EQ(std::u16string(bus(kAudio, kOutput).name), c.outName);
            EXPECT_EQ(arrangement(kInput), c.installedIn);
            EXPECT_EQ(arrangement(kOutput), c.installedOut);
            EXPECT_EQ(bus(kAudio, kOutput).flags, uint32(BusInfo::kDefaultActive));
            EXPECT_EQ(effect->stereoInput, c.stereoInput);
            EXPECT_EQ(effect->stereoOutput, c.stereoOutput);
        }
    }
}

// Unlike a refused arrangement, which falls back to stereo, a call with the wrong number of buses
// or without its arrays must leave the buses as they are.
TEST_F(Effect3, OtherBusCountsAndMissingArraysChangeNothing)
{
    SpeakerArrangement mono[] = {kMono, kMono};
    // The test starts from mono because the fallback is stereo, so an unwanted fallback would
    // change both the names and the flags.
    ASSERT_EQ(effect->setBusArrangements(mono, 1, mono, 1), kResultOk);
    struct Call {
        SpeakerArrangement* in;
        int32 numIns;
        SpeakerArrangement* out;
        int32 numOuts;
    };
    // The array has two entries so that the calls announcing two buses still point at real data.
    SpeakerArrangement stereo[] = {kStereo, kStereo};
    for (const Call& call :
         {Call{stereo, 0, stereo, 1}, Call{stereo, 1, stereo, 0}, Call{stereo, 2, stereo, 1},
          Call{stereo, 1, stereo, 2}, Call{stereo, -1, stereo, 1}, Call{nullptr, 1, stereo, 1},
          Call{stereo, 1, nullptr, 1}, Call{nullptr, 0, nullptr, 0}}) {
        EXPECT_EQ(effect->setBusArrangements(call.in, call.numIns, call.out, call.numOuts),
                  kResultFalse);
        expectBusCounts();
        EXPECT_EQ(std::u16string(bus(kAudio, kInput).name), u"Mono In");
        EXPECT_EQ(effect->stereoInput, 0);
        EXPECT_EQ(effect->stereoOutput, 0);
    }
}

TEST(Effect3SampleSizes, ThirtyTwoAndSixtyFourBitSamplesOnly)
{
    IPtr<TemplateEffect3> effect = owned(new TemplateEffect3);
    // The valid constants are 0 and 1, so 2 and -1 lie just outside them. 32 and 64 are the bit
    // counts a caller might pass by mistake.
    const struct {
        int32 size;
        tresult answer;
    } cases[] = {{kSample32, kResultTrue}, {kSample64, kResultTrue}, {2, kResultFalse},
                 {-1, kResultFalse},       {32, kResultFalse},       {64, kResultFalse}};
    for (const auto& c : cases) EXPECT_EQ(effect->canProcessSampleSize(c.size), c.answer) << c.size;
}

TEST(Effect3Setup, RatesBelowOneHertzOrNotANumberArePassedOver)
{
    for (double rate :
         {0.999, 0.0, -48000.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        // Each rate gets a new component, so the defaults checked below cannot come from an
        // earlier round. The host is told kResultOk, but nothing of the setup is kept: the sample
        // size stays at 32 bits although 64 was asked for.
        IPtr<OpenEffect3> effect = owned(new OpenEffect3);
        ProcessSetup setup{kRealtime, kSample64, 512, rate};
        EXPECT_EQ(effect->setupProcessing(setup), kResultOk) << rate;
        EXPECT_EQ(effect->processSetup.sampleRate, 44100.0) << rate;
        EXPECT_EQ(effect->processSetup.symbolicSampleSize, kSample32) << rate;
        // Zero rates mean that the processor was never prepared, neither by the constructor nor by
        // this call.
        EXPECT_EQ(effect->hostSampleRate, 0.0) << rate;
        EXPECT_EQ(effect->internalSampleRate, 0.0) << rate;
    }
}

TEST(Effect3Setup, PreparesTheProcessorKeepsTheSetupAndLeavesTheSmoothersToActivation)
{
    IPtr<OpenEffect3> effect = owned(new OpenEffect3);
    ProcessSetup setup{kOffline, kSample64, 256, 48000.0};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    EXPECT_EQ(effect->processSetup.sampleRate, 48000.0);
    EXPECT_EQ(effect->processSetup.symbolicSampleSize, kSample64);
    EXPECT_EQ(effect->processSetup.maxSamplesPerBlock, 256);
    EXPECT_EQ(effect->hostSampleRate, 48000.0);
    // The processor runs internally at twice the host rate here, 2 * 48000 = 96000.
    EXPECT_EQ(effect->internalSampleRate, 96000.0);
    // The coefficient belongs to a one-pole smoother with a time constant of 20 ms. At 48000 Hz
    // that is 960 samples, so each sample covers 1 - exp(-1/960), about 0.00104, of the remaining
    // distance.
    EXPECT_DOUBLE_EQ(effect->smoothingCoeff, 1.0 - std::exp(-1.0 / (0.02 * 48000.0)));
    EXPECT_NE(effect->stateLeft->stereoFunction, nullptr);
    // Not snapped yet: the smoothed gains still start from 0.
    EXPECT_EQ(effect->inGain, 0.0);
    EXPECT_EQ(effect->outGain, 0.0);

    EXPECT_EQ(effect->setActive(true), kResultOk);
    // Activation moves the smoothed values straight to their targets, so playback does not begin
    // with a fade from 0.
    EXPECT_EQ(effect->inGain, effect->inGainTarget);
    EXPECT_EQ(effect->outWidth, effect->outWidthTarget);

    // A sample size it cannot process is refused after the processor was prepared for it;
    // the setup stays, and activation brings the processor back to the setup's rate.
    ProcessSetup odd{kRealtime, 7, 64, 96000.0};
    EXPECT_EQ(effect->setupProcessing(odd), kResultFalse);
    EXPECT_EQ(effect->processSetup.sampleRate, 48000.0);
    EXPECT_EQ(effect->processSetup.symbolicSampleSize, kSample64);
    // For the moment the processor and the kept setup disagree, 96000 against 48000, until the
    // next setActive.
    EXPECT_EQ(effect->hostSampleRate, 96000.0);
    EXPECT_EQ(effect->setActive(true), kResultOk);
    EXPECT_EQ(effect->hostSampleRate, 48000.0);
    EXPECT_EQ(effect->internalSampleRate, 96000.0);
}

TEST(Effect3Setup, ActivationAndDeactivationRestartAtTheKeptRate)
{
    // Both directions are run because deactivation restarts the processor just as activation does.
    for (TBool state : {TBool(true), TBool(false)}) {
        IPtr<OpenEffect3> effect = owned(new OpenEffect3);
        EXPECT_EQ(effect->setActive(state), kResultOk);
        // No setup was given yet, so the rate is the SDK's default of 44100, doubled internally to
        // 88200.
        EXPECT_EQ(effect->hostSampleRate, 44100.0);
        EXPECT_EQ(effect->internalSampleRate, 88200.0);
        ProcessSetup setup{kRealtime, kSample32, 1024, 192000.0};
        ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
        // The gain is pulled away from its target by hand, so the check below can tell that
        // setActive snaps it again.
        effect->outGain = 0.0;
        EXPECT_EQ(effect->setActive(state), kResultOk);
        EXPECT_EQ(effect->hostSampleRate, 192000.0);
        // A high host rate is halved instead of doubled: 192000 becomes 96000.
        EXPECT_EQ(effect->internalSampleRate, 96000.0);
        EXPECT_EQ(effect->outGain, effect->outGainTarget);
    }
}

TEST(Effect3State, WritesOneZeroWordAndReadsNothing)
{
    IPtr<TemplateEffect3> effect = owned(new TemplateEffect3);
    IPtr<MemoryStream> stream = owned(new MemoryStream);
    ASSERT_EQ(effect->getState(stream), kResultOk);
    ASSERT_EQ(stream->getSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stream->getData()[i], 0) << i;

    int64 position = -1;
    // The stream is rewound because getState left its position at the end. A position still at 0
    // after setState then shows that no byte was read.
    stream->seek(0, IBStream::kIBSeekSet, &position);
    EXPECT_EQ(effect->setState(stream), kResultOk);
    stream->tell(&position);
    EXPECT_EQ(position, 0);

    // A missing stream is no error for setState, which reads nothing anyway, but getState has
    // nowhere to write its word. A stream that refuses the write makes getState fail too.
    EXPECT_EQ(effect->setState(nullptr), kResultOk);
    EXPECT_EQ(effect->getState(nullptr), kInvalidArgument);
    RefusingStream refusing;
    EXPECT_EQ(effect->getState(&refusing), kResultFalse);
}
