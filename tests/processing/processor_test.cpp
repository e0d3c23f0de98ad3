// The audio processor: lifecycle, the block chain, the sound of the modes,
// tempo following and the values it reports back.
#include "signal_helpers.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Korventon;
using Steinberg::Vst::ProcessContext;

namespace {

// Drives a TemplateProcessor directly, without a host, and checks its audio, its parameter echoes
// and its internal fields. Most tests build a Started, which seeds, sets parameters and then
// resumes at a rate; they then push generated sines through processReplacingKVT, often by way of
// render. Exactness tests compare two runs bit for bit or sample for sample, which works because
// both use the same seed. Tests of the sound measure the later part of a render, after the start
// has settled, with the periodicity and step measures. The remaining tests read
// getOutParamChangeKVT, or feed a ProcessContext to setSyncKVT and watch the tempo.
constexpr double kRate = 48000.0;

// A processor started at a rate with a fixed random seed.
struct Started {
    // Parameters are set before resumeKVT, so the processor starts with them in place instead of
    // changing to them while it runs. The rate comes first in the argument list, so a test that
    // passes parameters must name the rate too.
    explicit Started(double rate = kRate, std::initializer_list<std::pair<int, float>> params = {})
    {
        // With the same seed in each instance, two Started objects with equal parameters can be
        // compared sample for sample.
        p.setFixedRandomSeed(12345);
        setAll(p, params);
        p.resumeKVT(rate);
    }
    TemplateProcessor p;
};

// The context is zeroed first, so only the given state flags and the tempo carry information.
// Passing another state lets a test offer a tempo without the flag that marks it valid.
ProcessContext contextWithTempo(double tempo, uint32_t state = ProcessContext::kTempoValid)
{
    ProcessContext c{};
    c.state = state;
    c.tempo = tempo;
    return c;
}

}  // namespace

TEST(Processor, BypassCopiesTheInputBitForBit)
{
    Started s(kRate, {{kBypassId, 1.0f}});
    auto inL = sine(440, kRate, 4096), inR = sine(660, kRate, 4096);
    inL[7] = 1e-40f;  // even a denormal passes unchanged
    const Stereo out = render(s.p, inL, inR);
    // Comparing bytes is stricter than comparing floats: it would tell -0 from +0, and it catches
    // the denormal at index 7 being flushed to zero.
    EXPECT_EQ(0, std::memcmp(out.left.data(), inL.data(), inL.size() * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(out.right.data(), inR.data(), inR.size() * sizeof(float)));
}

TEST(Processor, SingleAndDoublePrecisionAgree)
{
    Started a, b;
    const int n = 8192;
    const auto in = sine(300, kRate, n);
    const Stereo f = render(a.p, in, in);
    // The doubles are widened from the float input, so both runs receive exactly the same values
    // and any difference arises inside the processing or in rounding the output to float.
    std::vector<double> dl(in.begin(), in.end()), dr(in.begin(), in.end()), ol(n), orr(n);
    // Blocks of 512 match render's default, so precision is the only thing that differs between
    // the runs; 8192 is 16 whole blocks.
    for (int pos = 0; pos < n; pos += 512) {
        double* i2[2] = {dl.data() + pos, dr.data() + pos};
        double* o2[2] = {ol.data() + pos, orr.data() + pos};
        b.p.processDoubleReplacingKVT(i2, o2, 512);
    }
    for (int i = 0; i < n; ++i) {
        ASSERT_NEAR(f.left[i], ol[i], 1e-6) << i;
        ASSERT_NEAR(f.right[i], orr[i], 1e-6) << i;
    }
}

TEST(Processor, TheOutputDoesNotDependOnHowTheStreamIsCutIntoBlocks)
{
    // The lanes carry the channels from block to block, at twice the host
    // rate with a line sample halfway through its cells; a setup in between
    // (here a change of mode at a frame that every block size meets) and
    // handing the records back after every block must not show.
    const struct {
        double rate;
        float quality;
    } cases[] = {{44100, 0.0f}, {48000, 0.5f},  {48000, 1.0f},
                 {96000, 0.0f}, {192000, 0.5f}, {384000, 0.0f}};
    // Both numbers are multiples of 512, 32, 3 and 1 (3072 = 6 x 512 = 1024 x 3). A block size
    // that does not divide 3072 would step over changeAt, and the mode change below would never
    // happen.
    const int n = 6144, changeAt = 3072;
    for (const auto& c : cases) {
        const auto inL = sine(330, c.rate, n), inR = sine(523, c.rate, n);
        std::vector<float> reference;
        // 512 comes first, without the release, and so becomes the reference for the other seven
        // runs of the same case.
        for (int block : {512, 1, 3, 32}) {
            for (bool release : {false, true}) {
                Started s(c.rate, {{kQualityId, c.quality},
                                   {kVibratoModeId, 0.4f},
                                   {kLeverId, 1.0f},
                                   {kFastRandomDepthId, 0.6f}});
                std::vector<float> l = inL, r = inR;
                for (int pos = 0; pos < n; pos += block) {
                    if (pos == changeAt) s.p.setParameterKVT(kVibratoModeId, 1.0f);
                    float* io[2] = {l.data() + pos, r.data() + pos};
                    s.p.processReplacingKVT(io, io, std::min(block, n - pos));
                    if (release) s.p.releaseChannels();
                }
                // The right channel is appended to the left, so one comparison covers both.
                l.insert(l.end(), r.begin(), r.end());
                if (reference.empty()) reference = l;
                EXPECT_EQ(l, reference) << c.rate << " Hz, quality " << c.quality << ", blocks of "
                                        << block << (release ? ", records handed back" : "");
            }
        }
    }
}

TEST(Processor, InPlaceEqualsOutOfPlace)
{
    Started a, b;
    const auto in = sine(500, kRate, 4096);
    const Stereo ref = render(a.p, in, in);
    std::vector<float> l = in, r = in;
    // Blocks of 256 here against 512 in render: the comparison also relies on the output not
    // depending on the block size.
    for (size_t pos = 0; pos < l.size(); pos += 256) {
        float* io[2] = {l.data() + pos, r.data() + pos};
        b.p.processReplacingKVT(io, io, 256);
    }
    EXPECT_EQ(l, ref.left);
    EXPECT_EQ(r, ref.right);
}

TEST(Processor, EmptyBlocksAndBlocksBeforeTheFirstStartAreHarmless)
{
    TemplateProcessor fresh;
    auto in = sine(440, kRate, 64);
    // The filler 9.0 lies outside the sine's range of ±0.5, so an output that was not written
    // cannot pass for the input.
    std::vector<float> out(64, 9.0f), out2(64, 9.0f);
    float* i2[2] = {in.data(), in.data()};
    float* o2[2] = {out.data(), out2.data()};
    fresh.processReplacingKVT(i2, o2, 64);  // never started: the input passes
    EXPECT_EQ(out, in);
    EXPECT_EQ(fresh.blockProcessed, 1);

    Started s;
    s.p.setParameterKVT(kVibratoModeId, 1.0f);
    ASSERT_EQ(s.p.setupDirty, 1);
    // Cleared by hand, so that the 1 expected below can only come from the empty block.
    s.p.blockProcessed = 0;
    s.p.processReplacingKVT(i2, o2, 0);  // a 0-frame block still updates
    EXPECT_EQ(s.p.setupDirty, 0);
    EXPECT_EQ(s.p.blockProcessed, 1);
    // Null buffer lists with a non-zero frame count: the test passes if the call simply returns.
    s.p.processReplacingKVT(nullptr, nullptr, 64);
}

TEST(Processor, ARateBelowOneHertzOnlySnapsTheSmoothers)
{
    Started s;
    s.p.setParameterKVT(kOutGainId, 1.0f);
    // Taken before the second resume, to show that a rate of 0.5 leaves the running rates alone
    // while outGain still jumps to its target.
    const double lineRate = s.p.internalSampleRate;
    s.p.resumeKVT(0.5);
    EXPECT_EQ(s.p.outGain, s.p.outGainTarget);
    EXPECT_EQ(s.p.internalSampleRate, lineRate);
    EXPECT_EQ(s.p.hostSampleRate, kRate);
}

TEST(Processor, MonoOutputCarriesTheMidSignalAndMonoInputFeedsBoth)
{
    Started mono;
    mono.p.stereoOutput = 0;
    auto in = sine(440, kRate, 2048);
    // The value 7.0 marks the second output buffer: with stereoOutput at 0 the processor must not
    // write to it at all.
    std::vector<float> out0(2048), untouched(2048, 7.0f);
    float* i2[2] = {in.data(), in.data()};
    float* o2[2] = {out0.data(), untouched.data()};
    mono.p.processReplacingKVT(i2, o2, 2048);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](float v) { return v == 7.0f; }));
    // energy is a mean square, 0.125 for the 0.5 amplitude input, so 0.01 asks only for a clearly
    // audible signal. The first 1024 frames are left out as the start.
    EXPECT_GT(energy(out0.data() + 1024, 1024), 0.01);

    Started a, b;
    b.p.stereoInput = 0;
    const auto silence = std::vector<float>(2048, 0.0f);
    const Stereo both = render(a.p, in, in);
    // The right input is silent, so equality with the run fed on both sides shows that the left
    // input alone reaches both channels.
    const Stereo fed = render(b.p, in, silence);
    EXPECT_EQ(both.left, fed.left);
    EXPECT_EQ(both.right, fed.right);
}

TEST(Processor, OutputWidthZeroMakesMono)
{
    // Different input tones and a wide scanner spread make the channels differ as much as possible
    // before the width of 0 joins them.
    Started s(kRate, {{kOutWidthId, 0.0f}, {kSlowSpreadId, 1.0f}});
    const auto l = sine(440, kRate, 4096), r = sine(770, kRate, 4096);
    const Stereo out = render(s.p, l, r);
    for (int i = 2048; i < 4096; ++i) ASSERT_EQ(out.left[i], out.right[i]);
}

TEST(Sound, AStoppedScannerIsTimeInvariant)
{
    // A 1 kHz sine repeats every 48 samples: so must the output of a
    // time-invariant chain, whatever its filters and saturation do.
    Started s(kRate, {{kStopId, 1.0f}});
    const int n = 1 << 15;
    const auto in = sine(1000, kRate, n);
    const Stereo out = render(s.p, in, in);
    // The share is a ratio of energies, so 1e-10 means a deviation of about 1e-5 of the signal's
    // amplitude. Measuring starts halfway through, when the start has died away.
    EXPECT_LT(aperiodicShare(out.left, n / 2, 48), 1e-10);
    EXPECT_LT(aperiodicShare(out.right, n / 2, 48), 1e-10);
}

TEST(Sound, VibratoDepthGrowsFromV1ToV3)
{
    double spread[3];
    for (int depth = 0; depth < 3; ++depth) {
        // The mode parameter spans six modes in steps of 0.2; depths 0, 1 and 2 give 0, 0.4 and
        // 0.8, which are V1, V2 and V3.
        Started s(kRate, {{kVibratoModeId, float(2 * depth) / 5.0f}, {kLeverId, 1.0f}});
        const int n = int(kRate) * 2;
        const auto in = sine(1000, kRate, n);
        const Stereo out = render(s.p, in, in);
        // The spread is in samples, around a nominal period of 48, and is taken over the last
        // second, which holds several turns of the scanner.
        spread[depth] = periodSpread(out.left.data() + n / 2, n / 2);
    }
    EXPECT_GT(spread[0], 0.05);
    EXPECT_LT(spread[0], spread[1]);
    EXPECT_LT(spread[1], spread[2]);
}

TEST(Sound, ChorusMixSetsTheDryAndWetShares)
{
    auto modulated = [](float mix) {
        Started s(kRate, {{kVibratoModeId, 0.2f}, {kChorusMixId, mix}, {kLeverId, 1.0f}});
        const int n = 1 << 15;
        const auto in = sine(1000, kRate, n);
        return aperiodicShare(render(s.p, in, in).left, n / 2, 48);
    };
    // Dry only: the running scanner is not heard. The more wet, the more it is.
    const double dry = modulated(0.0f), half = modulated(0.5f), wet = modulated(1.0f);
    // The same limit as for a stopped scanner, although the lever is at fast here: any leak of the
    // wet path would exceed it.
    EXPECT_LT(dry, 1e-10);
    EXPECT_GT(half, 1e-4);
    EXPECT_GT(wet, half);
}

TEST(Sound, AModeChangeCrossFadesWithoutAStep)
{
    // The scanner is stopped so that its modulation adds no steps of its own, and the mode change
    // is the only event.
    Started s(kRate, {{kVibratoModeId, 0.0f}, {kStopId, 1.0f}});
    const int n = 1 << 14;
    const auto in = sine(100, kRate, n);
    std::vector<float> l = in, r = in;
    auto maxJump = [](const std::vector<float>& x, int from, int to) {
        double m = 0.0;
        for (int i = from + 1; i < to; ++i) m = std::max(m, double(std::fabs(x[i] - x[i - 1])));
        return m;
    };
    for (int pos = 0; pos < n; pos += 256) {
        // n / 2 is 8192, or 32 blocks of 256, so the loop is sure to land on it.
        if (pos == n / 2) s.p.setParameterKVT(kVibratoModeId, 0.8f);  // V1 to V3
        float* io[2] = {l.data() + pos, r.data() + pos};
        s.p.processReplacingKVT(io, io, 256);
    }
    const double before = maxJump(l, n / 4, n / 2);
    // The window opens 16 samples before the change, so it includes the step across the block
    // boundary itself.
    const double across = maxJump(l, n / 2 - 16, n / 2 + 4096);
    EXPECT_LT(across, 1.2 * before);
}

TEST(Sound, TheScannerTurnsAtItsSpeedAtEveryHostRate)
{
    // FAST at the default speed: 12.619491978609625 (1 - e^(-1.5722622033643923 / 2)) Hz.
    const double fast = 12.619491978609625 * (1.0 - std::exp(-1.5722622033643923 * 0.5));
    for (double rate : {22050.0, 32000.0, 44100.0, 384000.0, 768000.0}) {
        Started s(rate, {{kLeverId, 1.0f}});
        const int frames = int(rate);
        const auto in = sine(220, rate, frames);
        // Cycles the left scanner turns through in one second, frame by frame.
        s.p.releaseChannels();
        // The phase is read from the channel record, which is current only after releaseChannels
        // has handed it back; hence the call before this line and after each frame.
        double cycles = 0.0, last = s.p.stateLeft->phase;
        for (int i = 0; i < frames; ++i) {
            float* i2[2] = {const_cast<float*>(&in[i]), const_cast<float*>(&in[i])};
            float l, r;
            float* o2[2] = {&l, &r};
            s.p.processReplacingKVT(i2, o2, 1);
            s.p.releaseChannels();
            const double now = s.p.stateLeft->phase;
            // Phase is counted in cycles and wraps at 1. Going from 0.9999 to 0.0002 gives -0.9997
            // + 1 = 0.0003. This holds while the scanner turns less than one cycle per frame, and
            // here it turns at most about 0.0003.
            cycles += now - last + (now < last ? 1.0 : 0.0);
            last = now;
        }
        EXPECT_NEAR(cycles, fast, 0.001 * fast) << rate;
    }
}

TEST(Reported, OutputIdsFollowTheProcessor)
{
    Started s(kRate, {{kHiEqId, 0.3f}});
    EXPECT_EQ(s.p.getOutParamChangeKVT(0), kNoParamChange);
    EXPECT_EQ(s.p.getOutParamChangeKVT(268), kNoParamChange);
    EXPECT_DOUBLE_EQ(s.p.getOutParamChangeKVT(kTempoOutParamId), 120.0);
    EXPECT_NEAR(s.p.getOutParamChangeKVT(kVibratoHiEqEchoParamId), 0.3, 1e-7);
    EXPECT_NEAR(s.p.getOutParamChangeKVT(kDryShelfEchoParamId), 0.3, 1e-7);
    EXPECT_NEAR(s.p.getOutParamChangeKVT(kTremoloEchoParamId), 0.4252859950065613, 1e-7);

    // The drive in calibration form runs from 0 to 1, through 0.2464 at
    // Drive's default; the cells' drive from 0.01 to 2.
    const struct {
        float drive;
        double echo, cells;
    } curve[] = {{0.0f, 0.0, 0.01}, {0.5f, 0.2464, 0.500336}, {1.0f, 1.0, 2.0}};
    for (const auto& c : curve) {
        Started d(kRate, {{kDriveId, c.drive}});
        EXPECT_NEAR(d.p.getOutParamChangeKVT(kVibratoDriveEchoParamId), c.echo, 1e-7) << c.drive;
        EXPECT_NEAR(d.p.getOutParamChangeKVT(kChorusDriveEchoParamId), c.echo, 1e-7) << c.drive;
        // The cells' drive follows the echo linearly as 0.01 + 1.99 x echo: 0.2464 gives 0.500336,
        // and the ends give 0.01 and 2.
        EXPECT_NEAR(d.p.settingsLeft.vibratoDrive, c.cells, 1e-6) << c.drive;
        EXPECT_NEAR(d.p.settingsRight.chorusDrive, c.cells, 1e-6) << c.drive;
    }
}

TEST(Reported, PhaseMeterSeesInPhaseAndOpposedScanners)
{
    auto meter = [](float slowSpread) {
        Started s(kRate, {{kLeverId, 0.0f}, {kSlowSpreadId, slowSpread}});
        const auto in = sine(440, kRate, int(kRate) * 2);
        // The audio is discarded; the two seconds are run only to bring the scanners to their
        // spread before the meter is read.
        render(s.p, in, in);
        return s.p.getOutParamChangeKVT(kPhaseDifferenceOutParamId);
    };
    EXPECT_NEAR(meter(0.5f), 1.0, 1e-6);  // equal phases
    EXPECT_NEAR(meter(1.0f), 0.0, 1e-3);  // half a cycle apart
}

TEST(Reported, StatorWeightsOfAStoppedScannerSitOnPlateZero)
{
    // Three seconds are rendered below so that the scanner has come to rest before its weights are
    // read.
    Started s(kRate, {{kStopId, 1.0f}});
    const auto in = sine(440, kRate, int(kRate) * 3);
    render(s.p, in, in);
    EXPECT_NEAR(s.p.getOutParamChangeKVT(kStatorWeightsLeftOutParamId), 1.0, 1e-3);
    EXPECT_NEAR(s.p.getOutParamChangeKVT(kStatorWeightsRightOutParamId), 1.0, 1e-3);
    // The left weights occupy 16 consecutive ids, the first being plate zero.
    for (int k = 1; k < 16; ++k)
        EXPECT_NEAR(s.p.getOutParamChangeKVT(kStatorWeightsLeftOutParamId + k), 0.0, 1e-3) << k;
}

TEST(Reported, CalibrationEchoesReproduceTheSettingsWithoutANewSetup)
{
    Started s(kRate,
              {{kTremoloId, 0.7f}, {kHiEqId, 0.9f}, {kDriveId, 0.3f}, {kVibratoModeId, 0.0f}});
    const auto in = sine(440, kRate, 512);
    // Processing a block clears the pending setup, so a setupDirty of 1 afterwards could only come
    // from the echoes.
    render(s.p, in, in);
    const vibrato_settings before = s.p.settingsLeft;
    // Each echo is read as a double and written back as a float, as a host would do; the rounding
    // must neither request a setup nor move the settings by a single bit.
    for (int id : {237, 248, 254, 257, 258})
        s.p.setParameterKVT(id, float(s.p.getOutParamChangeKVT(id)));
    EXPECT_EQ(s.p.setupDirty, 0);
    EXPECT_EQ(0, std::memcmp(&before, &s.p.settingsLeft, sizeof before));
}

TEST(Tempo, FollowsTheHostAndIgnoresTempiThatCannotBe)
{
    Started s(kRate, {{kSyncId, 1.0f}, {kLeverId, 1.0f}, {kLinkModeId, 0.0f}});
    // Taken at the initial 120 BPM, so 140 BPM must raise the speed by 140 / 120, about 1.167. No
    // block is processed in between: setSyncKVT itself updates the settings.
    const float fastBefore = s.p.settingsLeft.fastSpeed;
    ProcessContext c = contextWithTempo(140.0);
    s.p.setSyncKVT(&c);
    EXPECT_DOUBLE_EQ(s.p.getOutParamChangeKVT(kTempoOutParamId), 140.0);
    EXPECT_NEAR(s.p.settingsLeft.fastSpeed, fastBefore * 140.0 / 120.0, 1e-4);

    for (double bad : {0.0, -60.0, std::nan(""), double(INFINITY)}) {
        ProcessContext b = contextWithTempo(bad);
        s.p.setSyncKVT(&b);
        EXPECT_DOUBLE_EQ(s.p.tempo, 140.0) << bad;
    }
    // The tempo is taken even though only the musical position is flagged as valid.
    ProcessContext musicOnly = contextWithTempo(90.0, ProcessContext::kProjectTimeMusicValid);
    s.p.setSyncKVT(&musicOnly);
    EXPECT_DOUBLE_EQ(s.p.tempo, 90.0);
    ProcessContext none = contextWithTempo(100.0, 0);
    s.p.setSyncKVT(&none);
    s.p.setSyncKVT(nullptr);
    // One check covers both calls above: neither the 100 BPM without flags nor the null context
    // may replace 90.
    EXPECT_DOUBLE_EQ(s.p.tempo, 90.0);
}

TEST(Random, AFixedSeedMakesRendersRepeatable)
{
    // Builds its own processor because Started always uses one seed. Both random depths are at
    // full, so the seed has an audible effect.
    auto renderWith = [](uint32_t seed) {
        TemplateProcessor p;
        p.setFixedRandomSeed(seed);
        setAll(p, {{kFastRandomDepthId, 1.0f}, {kSlowRandomDepthId, 1.0f}, {kLeverId, 1.0f}});
        p.resumeKVT(kRate);
        const auto in = sine(700, kRate, 16384);
        return render(p, in, in).left;
    };
    EXPECT_EQ(renderWith(7), renderWith(7));
    // Without this line the test would also pass if the seed were ignored.
    EXPECT_NE(renderWith(7), renderWith(8));
}

TEST(Reported, TheListOfOutputIdsIsExactlyTheIdsThatReport)
{
    Started s;
    std::vector<int> reporting;
    // Ids are collected in ascending order, so kOutputParamIds must be sorted and free of
    // duplicates as well as complete.
    for (long id = 0; id < kNumProcessorParams; ++id)
        if (s.p.getOutParamChangeKVT(id) != kNoParamChange) reporting.push_back(int(id));
    EXPECT_EQ(reporting, std::vector<int>(std::begin(kOutputParamIds), std::end(kOutputParamIds)));
}
