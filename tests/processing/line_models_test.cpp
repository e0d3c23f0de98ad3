// The line models: Quality selects B3, High Resolution and SMOOTH; their
// paired forms, plate maps, ring and amplitude indexing; the B3/HiRes switch;
// and the two spare models that nothing selects.
#include "line_hires.h"
#include "line_models.h"
#include "line_smooth.h"
#include "vibrato_pair.h"
#include "signal_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace Korventon;

namespace {

// A 48 kHz host is oversampled, so the line itself runs at 96 kHz.
constexpr double kRate = 48000.0;
// Quality is a parameter from 0 to 1 with three choices, which sit at its ends and its middle.
constexpr float kB3 = 0.0f, kHiRes = 0.5f, kSmooth = 1.0f;

// A processor ready to render. The seed is fixed so that runs repeat, and the parameters are set
// before resumeKVT so that it starts with them in place.
struct Started {
    explicit Started(double rate = kRate, std::initializer_list<std::pair<int, float>> params = {})
    {
        p.setFixedRandomSeed(4321);
        setAll(p, params);
        p.resumeKVT(rate);
    }
    TemplateProcessor p;
};

// Applies pending settings without processing a frame.
void applySettings(TemplateProcessor& p)
{
    float buffer[2] = {0.0f, 0.0f};
    float* io[2] = {buffer, buffer + 1};
    // With a frame count of 0 the block takes over changed parameters while the line, its cells
    // and the scanner stand still. Tests can therefore compare state right before and after a
    // switch.
    p.processReplacingKVT(io, io, 0);
}

// The processor with its channel records up to date.
const TemplateProcessor& withRecords(TemplateProcessor& p)
{
    // Without this call the records may still hold values from before the last blocks, and a test
    // would read or copy old state.
    p.releaseChannels();
    return p;
}

// Everything the two channels' line functions read and write, so that a
// stretch of line samples can be run twice from the same start.
struct Snapshot {
    // withRecords runs before any member is copied. It returns a const reference, which selects
    // the constructor below; a non-const one would make this constructor call itself.
    explicit Snapshot(TemplateProcessor& p) : Snapshot(withRecords(p)) {}
    // Copying a record copies only its pointers to the shelves and cells, so what they point to is
    // saved separately. The cell arrays are reached through the left record alone, and that one
    // copy serves both channels.
    explicit Snapshot(const TemplateProcessor& p)
        : left(*p.stateLeft),
          right(*p.stateRight), shelves{*p.stateLeft->dryShelf, *p.stateLeft->inputShelf,
                                        *p.stateRight->dryShelf, *p.stateRight->inputShelf}
    {
        std::memcpy(cellIn, p.stateLeft->cellInputs, sizeof cellIn);
        std::memcpy(cellAp, p.stateLeft->cellAllpassOutputs, sizeof cellAp);
    }
    // Use this only on the processor the snapshot was taken from: the saved records bring back
    // their pointers, and the shelves and cells are then written through them into that
    // processor's storage.
    void restore(TemplateProcessor& p) const
    {
        *p.stateLeft = left;
        *p.stateRight = right;
        *p.stateLeft->dryShelf = shelves[0];
        *p.stateLeft->inputShelf = shelves[1];
        *p.stateRight->dryShelf = shelves[2];
        *p.stateRight->inputShelf = shelves[3];
        std::memcpy(p.stateLeft->cellInputs, cellIn, sizeof cellIn);
        std::memcpy(p.stateLeft->cellAllpassOutputs, cellAp, sizeof cellAp);
    }
    vibrato_state left, right;
    biquad_state shelves[4];
    double cellIn[kCellStride * kLineSections];
    double cellAp[kCellStride * kLineSections];
};

double runLine(LineModel model, vibrato_state* s, double x)
{
    double y;
    model(s, &x, &y);
    return y;
}

// A sine whose period is a whole number of samples near 1 kHz, and that period.
int periodNear1k(double rate) { return int(std::lround(rate / 1000.0)); }

// Finds the largest jump between neighbouring samples in the range from "from" up to, but not
// including, "to". A click shows as a jump above that of the plain signal. A range of fewer than
// two samples gives 0.
double maxStep(const std::vector<float>& x, int from, int to)
{
    double m = 0.0;
    for (int i = from + 1; i < to; ++i) m = std::max(m, double(std::fabs(x[i] - x[i - 1])));
    return m;
}

// Taps whose value is their number.
struct NumberedTaps {
    // Reading through these taps returns the position that was read: an equal blend of taps 3 and
    // 4 gives 3.5.
    double operator[](int i) const { return i; }
};
struct UnitTaps {
    // With all taps at 1 the tap blend drops out, and what a read returns is the amplitude factor
    // alone.
    double operator[](int) const { return 1.0; }
};

// One channel set up from settings of our choosing at a line rate of 96 kHz.
struct Channel {
    Channel(int mode, int configuration) : settings(p.settingsLeft)
    {
        settings.mode = mode;
        settings.configuration = configuration;
        settings.tremoloShape = 1.0f;
    }
    // Can be called again after a change of settings. It returns the same record each time, so a
    // pointer from an earlier call sees the new values, and anything to be compared later must be
    // copied first.
    vibrato_state* setUp()
    {
        vibrato_setup(&settings, p.stateLeft, 1, 96000.0, 48000.0);
        return p.stateLeft;
    }
    // Must be declared before settings, which the constructor initialises from this processor's
    // own.
    TemplateProcessor p;
    vibrato_settings settings;
};

// Fills in only what a position read needs: full weight on one depth and tremolo factors of 1. The
// other fields are zero, so this record is not fit for running a line.
vibrato_state stateWithDepth(int depth)
{
    vibrato_state s{};
    s.modeWeight[depth] = 1.0;
    std::fill(std::begin(s.tremoloFactors), std::end(s.tremoloFactors), 1.0);
    return s;
}

}  // namespace

TEST(LineModels, QualitySelectsEachModelAndItsPairedForm)
{
    const struct {
        float quality;
        LineModel line;
        PairedLineModel paired;
    } cases[] = {
        {kB3, vibrato_process_mono, vibrato_process_pair_b3},
        {kHiRes, vibrato_process_mono_smooth, vibrato_process_pair_hires},
        {kSmooth, vibrato_process_mono_soft_new, vibrato_process_pair_smooth},
    };
    // One processor goes through all three qualities, so the test covers the switch between models
    // as well as the choice at the start.
    Started s(kRate, {{kVibratoModeId, 0.0f}});
    for (const auto& c : cases) {
        s.p.setParameterKVT(kQualityId, c.quality);
        applySettings(s.p);
        for (const vibrato_state* st : {s.p.stateLeft, s.p.stateRight}) {
            EXPECT_EQ(st->lineFunction, c.line) << c.quality;
            EXPECT_EQ(st->pairedLineFunction, c.paired) << c.quality;
        }
    }
}

TEST(LineModels, PairedFormsMatchTwoSingleChannelCalls)
{
    for (float quality : {kB3, kHiRes, kSmooth}) {
        Started s(kRate, {{kQualityId, quality},
                          {kVibratoModeId, 0.8f},
                          {kLeverId, 1.0f},
                          {kSlowSpreadId, 0.8f},
                          {kTremoloId, 0.9f}});
        // Different sines on the two channels, and a spread between them, make a mix-up of left
        // and right show. The 4096 frames fill the cells and filters, so the comparison does not
        // start from zeros.
        render(s.p, sine(300, kRate, 4096), sine(520, kRate, 4096));
        const Snapshot start(s.p);
        vibrato_state* L = s.p.stateLeft;
        vibrato_state* R = s.p.stateRight;
        const LineModel line = L->lineFunction;
        const PairedLineModel paired = L->pairedLineFunction;
        ASSERT_NE(paired, nullptr);

        double pairOut[256][2];
        for (int n = 0; n < 256; ++n) {
            const double in[2] = {std::sin(0.05 * n), 0.7 * std::cos(0.031 * n)};
            paired(L, R, in, pairOut[n]);
        }
        const Snapshot afterPair(s.p);
        // Both forms must start from the same state; without this the single calls would go on
        // where the paired run ended.
        start.restore(s.p);
        for (int n = 0; n < 256; ++n) {
            // The paired form may round differently, so the outputs need to agree only within
            // 1e-12.
            ASSERT_NEAR(runLine(line, L, std::sin(0.05 * n)), pairOut[n][0], 1e-12) << n;
            ASSERT_NEAR(runLine(line, R, 0.7 * std::cos(0.031 * n)), pairOut[n][1], 1e-12) << n;
        }
        EXPECT_NEAR(L->phase, afterPair.left.phase, 1e-15);
        EXPECT_NEAR(R->phase, afterPair.right.phase, 1e-15);
        // Equal outputs could hide state that has begun to drift, so the cells are compared too.
        for (int i = 0; i < kCellStride * kLineSections; ++i)
            ASSERT_NEAR(L->cellInputs[i], afterPair.cellIn[i], 1e-12) << i;
    }
}

// The bypass line's block form runs on the lanes, with the control and lock
// steps there; the same block through each channel's line function on its
// record gives the same output, phase distances and records.
TEST(LineModels, TheBypassLineOnTheLanesMatchesItsLineOnTheRecords)
{
    // One host rate for each band: oversampled, native and downsampled.
    for (double rate : {48000.0, 96000.0, 192000.0}) {
        Started s(rate, {{kVibratoModeId, 0.8f}, {kLeverId, 0.4f}, {kSlowSpreadId, 0.8f}});
        // Mode -1 is written straight into the settings, and setupDirty makes the next block set
        // the channels up from them.
        s.p.settingsLeft.mode = s.p.settingsRight.mode = -1;
        s.p.setupDirty = 1;
        render(s.p, sine(300, rate, 2048), sine(520, rate, 2048));
        const Snapshot start(s.p);
        vibrato_state* L = s.p.stateLeft;
        vibrato_state* R = s.p.stateRight;
        ASSERT_EQ(L->lineFunction, vibrato_process_mono_bypass);

        constexpr int kFrames = 300;  // more than one stretch of the scanner's stages
        struct Run {
            double l[kFrames], r[kFrames], distance[kFrames];
            vibrato_state left, right;
        };
        // Runs one block from the saved start, on the lanes or, with the block function replaced,
        // through each channel's own line function. Both ways pass through the same adopt and
        // publish calls, so a difference can come only from the block function.
        auto run = [&](bool onLanes) {
            start.restore(s.p);
            auto lanes = std::make_unique<vibrato_pair>();
            vibrato_pair_adopt(lanes.get(), L, R);
            if (!onLanes) lanes->block = vibrato_block_separate;
            auto out = std::make_unique<Run>();
            for (int i = 0; i < kFrames; ++i) {
                out->l[i] = std::sin(0.05 * i);
                out->r[i] = 0.7 * std::cos(0.031 * i);
            }
            vibrato_process_block(lanes.get(), L, R, out->l, out->r, out->distance, kFrames);
            // The results are on the lanes until they are published, so the records may be copied
            // only after this.
            vibrato_pair_publish(lanes.get(), L, R);
            out->left = *L;
            out->right = *R;
            return out;
        };
        const auto lanes = run(true);
        const auto records = run(false);
        for (int i = 0; i < kFrames; ++i) {
            // Unlike the paired forms, the two ways must agree exactly, without a tolerance.
            ASSERT_EQ(lanes->l[i], records->l[i]) << rate << " " << i;
            ASSERT_EQ(lanes->r[i], records->r[i]) << rate << " " << i;
            ASSERT_EQ(lanes->distance[i], records->distance[i]) << rate << " " << i;
        }
        for (auto side :
             {std::make_pair(&Run::left, "left"), std::make_pair(&Run::right, "right")}) {
            const vibrato_state& a = (*lanes).*side.first;
            const vibrato_state& b = (*records).*side.first;
            EXPECT_EQ(a.phase, b.phase) << rate << " " << side.second;
            EXPECT_EQ(a.spread, b.spread) << rate << " " << side.second;
            EXPECT_EQ(a.rndFactor, b.rndFactor) << rate << " " << side.second;
            // Equal seeds show that both ways drew the same number of random values, which the
            // output of a bypass line would not reveal.
            EXPECT_EQ(a.randomSeed, b.randomSeed) << rate << " " << side.second;
            EXPECT_EQ(a.rndStage2, b.rndStage2) << rate << " " << side.second;
            EXPECT_EQ(a.lockStrengthNow, b.lockStrengthNow) << rate << " " << side.second;
            EXPECT_EQ(a.downFilterState[0], b.downFilterState[0]) << rate << " " << side.second;
        }
    }
}

TEST(LineModels, EveryModelRendersAtEveryRateBand)
{
    for (float quality : {kB3, kHiRes, kSmooth}) {
        for (double rate : {22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0}) {
            const int period = periodNear1k(rate);
            // The length is cut to whole periods. At 22050 Hz the period is 22 samples, and 5512 /
            // 22 * 22 gives 5500.
            const int n = int(rate / 4) / period * period;
            const auto in = sine(rate / period, rate, n);
            const double inEnergy = energy(in.data() + n / 2, n / 2);

            Started running(rate,
                            {{kQualityId, quality}, {kVibratoModeId, 0.8f}, {kLeverId, 1.0f}});
            const Stereo out = render(running.p, in, in);
            ASSERT_TRUE(allFinite(out.left) && allFinite(out.right)) << quality << " " << rate;
            // Only the second half is measured, after the start has settled. The bounds of 0.2 and
            // 5 are wide, to catch a silent or runaway model and not to fix its gain.
            EXPECT_GT(energy(out.left.data() + n / 2, n / 2), 0.2 * inEnergy)
                << quality << " " << rate;
            EXPECT_LT(energy(out.left.data() + n / 2, n / 2), 5.0 * inEnergy)
                << quality << " " << rate;
            // A moving scanner keeps changing the delay, so the output no longer repeats with the
            // period of the input.
            EXPECT_GT(aperiodicShare(out.left, n / 2, period), 1e-4) << quality << " " << rate;

            // A stopped scanner leaves a time-invariant chain, whatever the model.
            Started stopped(rate, {{kQualityId, quality}, {kVibratoModeId, 0.8f}, {kStopId, 1.0f}});
            const Stereo still = render(stopped.p, in, in);
            EXPECT_LT(aperiodicShare(still.right, n / 2, period), 1e-10) << quality << " " << rate;
        }
    }
}

TEST(LineModels, VibratoDepthGrowsFromV1ToV3AndTheModelsAgree)
{
    double spread[3][3];
    const float qualities[3] = {kB3, kHiRes, kSmooth};
    for (int q = 0; q < 3; ++q) {
        for (int depth = 0; depth < 3; ++depth) {
            // Depths 0, 1 and 2 become 0, 0.4 and 0.8, which select the vibrato modes 0, 2 and 4
            // and leave out the chorus modes between them.
            Started s(kRate, {{kQualityId, qualities[q]},
                              {kVibratoModeId, float(2 * depth) / 5.0f},
                              {kLeverId, 1.0f}});
            const int n = int(kRate) * 2;
            const auto in = sine(1000, kRate, n);
            spread[q][depth] = periodSpread(render(s.p, in, in).left.data() + n / 2, n / 2);
        }
        EXPECT_GT(spread[q][0], 0.05) << q;
        EXPECT_LT(spread[q][0], spread[q][1]) << q;
        EXPECT_LT(spread[q][1], spread[q][2]) << q;
    }
    // The finer models reach about the delays of the B3 line at each depth.
    for (int q = 1; q < 3; ++q)
        for (int depth = 0; depth < 3; ++depth) {
            EXPECT_GT(spread[q][depth], 0.75 * spread[0][depth]) << q << " " << depth;
            EXPECT_LT(spread[q][depth], 1.33 * spread[0][depth]) << q << " " << depth;
        }
}

TEST(HiRes, PositionsReadTheTapsInOrderAndMirror)
{
    // The tap that position 24, the deepest, reads for V1, V2 and V3.
    const int deepest[3] = {24, 36, 54};
    // hires_position takes its tremolo factors from a member f. With all of them at 1, its result
    // is the tap position alone.
    struct UnitFactors {
        double f[kTremoloSlots + 1];
    } ones;
    std::fill(std::begin(ones.f), std::end(ones.f), 1.0);
    for (int depth = 0; depth < 3; ++depth) {
        const vibrato_state s = stateWithDepth(depth);
        double previous = -1.0;
        for (int k = 0; k <= 24; ++k) {
            const double tap = hires_position(&s, ones, NumberedTaps{}, k);
            EXPECT_GT(tap, previous) << depth << " " << k;
            // For k = 0 this asks for kHiResPositions itself, one past the last position, which
            // has to read like position 0.
            EXPECT_EQ(hires_position(&s, ones, NumberedTaps{}, kHiResPositions - k), tap) << k;
            if (depth == 0) {
                EXPECT_EQ(tap, k);  // V1 steps one section per position
            }
            previous = tap;
        }
        EXPECT_EQ(hires_position(&s, ones, NumberedTaps{}, 0), 0.0);
        EXPECT_EQ(hires_position(&s, ones, NumberedTaps{}, 24), deepest[depth]);
    }
    // The first four plates are the same whatever the depth blend.
    vibrato_state blend = stateWithDepth(0);
    // The weights add up to only 0.7, yet plates 0 to 3 must read exactly tap k, so the blend
    // cannot take part there.
    blend.modeWeight[0] = 0.2;
    blend.modeWeight[2] = 0.5;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(hires_position(&blend, ones, NumberedTaps{}, k), k);
}

TEST(HiRes, TremoloFadesOutAlongTheFirstEighteenPositions)
{
    // Mode 0 is V1, and configuration 1 is the High Resolution line.
    Channel channel(0, 1);
    channel.settings.tremolo = 1.0f;
    const vibrato_state* s = channel.setUp();
    const StateFactors h = state_factors(s);
    double previous = 0.0;
    for (int k = 0; k <= 24; ++k) {
        const double level = hires_position(s, h, UnitTaps{}, k);
        if (k < 18) {
            EXPECT_GT(level, previous) << k;
        } else {
            EXPECT_EQ(level, 1.0) << k;
        }
        previous = level;
    }
    // The first plate has the base 0.285, so a tremolo of 1 leaves 0.715 of the level.
    EXPECT_NEAR(hires_position(s, h, UnitTaps{}, 0), 1.0 - 0.285, 1e-12);
}

TEST(HiRes, SwitchingWithB3KeepsTheCellsAndMakesNoClick)
{
    Started s(kRate, {{kQualityId, kB3}, {kVibratoModeId, 0.8f}, {kLeverId, 1.0f}});
    // The switches come at frames 8192, 16384 and 24576, to High Resolution, to B3 and back to
    // High Resolution. All three are multiples of the block size; otherwise pos would step over
    // them.
    const int n = 1 << 15, block = 256;
    const auto in = sine(100, kRate, n);
    std::vector<float> l = in, r = in;
    for (int pos = 0; pos < n; pos += block) {
        if (pos == n / 4 || pos == n / 2 || pos == 3 * n / 4) {
            const float to = pos == n / 2 ? kB3 : kHiRes;
            s.p.setParameterKVT(kQualityId, to);
            // The cells are brought up to date before they are copied, or the comparison after the
            // switch would see old values.
            s.p.releaseChannels();
            std::vector<double> before(s.p.stateLeft->cellInputs,
                                       s.p.stateLeft->cellInputs + kCellStride * kLineSections);
            applySettings(s.p);
            ASSERT_EQ(s.p.stateLeft->lineFunction,
                      to == kB3 ? vibrato_process_mono : vibrato_process_mono_smooth);
            for (int i = 0; i < kCellStride * kLineSections; ++i)
                ASSERT_EQ(s.p.stateLeft->cellInputs[i], before[i]) << pos << " " << i;
        }
        float* io[2] = {l.data() + pos, r.data() + pos};
        s.p.processReplacingKVT(io, io, block);
    }
    // The reference is taken from frames 4096 to 8192, after the start and before the first
    // switch.
    const double steady = maxStep(l, n / 8, n / 4);
    for (int at : {n / 4, n / 2, 3 * n / 4}) {
        EXPECT_LT(maxStep(l, at - 16, at + 16), 1.2 * steady) << at;
        EXPECT_LT(maxStep(r, at - 16, at + 16), 1.2 * steady) << at;
    }
}

TEST(Smooth, DelayReadWrapsAroundTheRing)
{
    // Each slot holds the age of its value relative to the one just written,
    // so a read at any delay must give 1 + that delay, wherever it wraps.
    for (int written : {0, 1, 2, 128, 254, 255}) {
        double ring[kHistoryRingSize];
        // The slot just written has age 0 and the ages grow backwards from it. Adding the ring
        // size before the remainder keeps the index from going negative.
        for (int age = 0; age < kHistoryRingSize; ++age)
            ring[(written - age + kHistoryRingSize) % kHistoryRingSize] = age;
        for (double delay : {0.0, 0.25, 1.0, 1.5, 2.0, 17.75, 90.0, 92.0, 250.5}) {
            EXPECT_NEAR(smooth_delay_read(ring, written, delay), 1.0 + delay, 1e-9)
                << written << " " << delay;
        }
        // Delays nothing asks for still read inside the ring.
        for (double wild : {-1e12, 1e12, double(NAN), double(INFINITY)})
            smooth_delay_read(ring, written, wild);
    }
}

TEST(Smooth, StagesAreShelvesThatPassTheLowsAndScaleTheHighs)
{
    // Five stages of one (coefficient, blend): a constant passes them
    // unchanged, and the highest frequency (samples of alternating sign)
    // leaves with the gain of the five one-pole shelves there,
    // (k + (1 - k)(1 - c) / (1 + c))^5.
    const struct {
        // For c = 0.35 and k = 0.5, one shelf passes 0.5 + 0.5 * 0.65 / 1.35 = 0.7407 of the
        // highest frequency, and five pass 0.7407^5 = 0.2230.
        double c, k, top;
    } cases[] = {{0.26, 1.0, 1.0},
                 {0.35, 0.5, 0.22301350200402018},
                 {0.4, 0.1778279410038923, 0.0418935333782431},
                 {0.9, 0.01, 9.239363033545904e-07}};
    auto run = [](double c, double k, double (*input)(int)) {
        // The stages start with arbitrary memory, and 1000 samples let it die away: even for c =
        // 0.9, 0.9^1000 is far below the tolerances.
        double alpha, beta, stages[5] = {0.3, -0.2, 0.05, 0.7, -0.6}, a = 0.0;
        smooth_stage_constants(c, k, &alpha, &beta);
        for (int sample = 0; sample < 1000; ++sample) {
            a = input(sample);
            for (double& stage : stages) a = smooth_stage(&stage, a, c, alpha, beta);
        }
        return a;
    };
    for (const auto& cs : cases) {
        EXPECT_NEAR(run(cs.c, cs.k, [](int) { return 0.8; }), 0.8, 1e-12) << cs.c;
        const double top = run(cs.c, cs.k, [](int n) { return n % 2 ? -1.0 : 1.0; });
        // The tolerance scales with the expected gain, since a fixed one would let the smallest,
        // about 9e-7, pass unnoticed. The sign is dropped because it depends on which sample came
        // last.
        EXPECT_NEAR(std::fabs(top), cs.top, 1e-9 * cs.top) << cs.c;
    }
    // A blend of 1, section 0's, passes any input unchanged.
    double alpha, beta, stage = 0.4;
    smooth_stage_constants(0.26, 1.0, &alpha, &beta);
    for (int n = 0; n < 50; ++n)
        ASSERT_EQ(smooth_stage(&stage, std::sin(0.7 * n), 0.26, alpha, beta), std::sin(0.7 * n));
}

TEST(Smooth, AmplitudeCurveWrapsAroundItsSixteenPoints)
{
    double A[kSmoothAmplitudePoints];
    // The values all differ, so reading a wrong point cannot go unseen.
    for (int k = 0; k < kSmoothAmplitudePoints; ++k) A[k] = 1.0 + k * k;
    auto at = [&](int k) { return A[(k + kSmoothAmplitudePoints) % kSmoothAmplitudePoints]; };
    for (int j : {0, 1, 2, 14, 15}) {
        // At a whole position the curve gives the point below; towards the
        // next one the point itself; halfway the four-point cubic.
        EXPECT_EQ(smooth_amplitude(A, j, 0.0), at(j - 1)) << j;
        EXPECT_EQ(smooth_amplitude(A, j, 1.0), at(j)) << j;
        // For j = 0 the inner points are 1 and 226 and the outer ones 2 and 197, which gives (9 *
        // 227 - 199) / 16 = 115.25.
        const double half = (9.0 * (at(j) + at(j - 1)) - (at(j + 1) + at(j - 2))) / 16.0;
        EXPECT_NEAR(smooth_amplitude(A, j, 0.5), half, 1e-12) << j;
    }
}

TEST(Smooth, AmplitudeTableIsFlatWithoutTremoloAndStartsOnThePlateOneFactor)
{
    for (int mode = 0; mode < 6; ++mode) {
        Channel channel(mode, 2);
        channel.settings.tremolo = 0.0f;
        double A[kSmoothAmplitudePoints];
        smooth_amplitude_table(channel.setUp(), A);
        for (double a : A) EXPECT_EQ(a, 1.0) << mode;

        channel.settings.tremolo = 1.5f;
        const vibrato_state* s = channel.setUp();
        smooth_amplitude_table(s, A);
        // At index 0 and fraction 0 the curve returns the last point of the table, and that is the
        // one that has to hold the factor of plate one.
        EXPECT_EQ(smooth_amplitude(A, 0, 0.0), s->tremoloFactors[1]) << mode;
        // The table is symmetric about points 0 and 8, which have no partner, so k runs from 1 to
        // 7.
        for (int k = 1; k < 8; ++k) EXPECT_EQ(A[k], A[kSmoothAmplitudePoints - k]) << k;
    }
}

TEST(Smooth, DepthCurveRisesFromNothingToEachDepthsDelay)
{
    const double deepest[3] = {8.0, 11.99, 18.0};
    for (int depth = 0; depth < 3; ++depth) {
        double w[3] = {0.0, 0.0, 0.0};
        w[depth] = 1.0;
        EXPECT_NEAR(smooth_depth(w, 0.0), 0.0, 0.01) << depth;
        EXPECT_NEAR(smooth_depth(w, 1.0), deepest[depth], 0.01) << depth;
        // Each value is compared with the one a step before, so a flat stretch fails as well as a
        // fall.
        for (double t = 0.05; t <= 1.0; t += 0.05)
            EXPECT_GT(smooth_depth(w, t), smooth_depth(w, t - 0.05)) << depth << " " << t;
    }
}

TEST(Smooth, SetupConvertsTheSectionTableAndWidensTheOutputLowPass)
{
    Channel channel(0, 0);
    const vibrato_state* s = channel.setUp();
    EXPECT_EQ(s->smoothCoef[0], 0.0);  // only the SMOOTH model needs them
    // A copy, because the next setUp overwrites this same record.
    const biquad_coefs b3 = s->outputLpCoefs;

    channel.settings.configuration = 2;
    channel.setUp();
    // The first and last sections' cutoffs, 20259 Hz and 14100 Hz, as one-pole
    // coefficients at 96 kHz.
    EXPECT_NEAR(s->smoothCoef[0], 0.265550977958161, 1e-14);
    // A cutoff f becomes exp(-2 pi f / 96000): for 14100 Hz that is exp(-0.9228) = 0.3974.
    EXPECT_NEAR(s->smoothCoef[18], 0.3973877232607095, 1e-14);
    EXPECT_EQ(s->smoothGain[0], 1.0);
    // 0.1778 is an amplitude of -15 dB.
    EXPECT_NEAR(s->smoothGain[18], 0.1778279410038923, 1e-15);
    const biquad_coefs smooth = s->outputLpCoefs;

    channel.settings.configuration = 1;
    channel.setUp();
    EXPECT_EQ(s->outputLpCoefs.a1, smooth.a1);
    channel.settings.configuration = 0;
    // The factor is the fourth root of 2. A B3 line whose cutoff is raised by it must get the same
    // filter that the other two models get by themselves.
    channel.settings.vibratoOutputLpFreq *= 1.189207115f;
    channel.setUp();
    EXPECT_NEAR(s->outputLpCoefs.a1, smooth.a1, 1e-6);
    // Guards the comparisons above, which would also hold if no model changed the filter.
    EXPECT_NE(b3.a1, smooth.a1);
}

TEST(SpareVariants, SCurveBlendMeetsTheLinearOneAtWholeAndHalfPositions)
{
    // The stopped scanner stays at the phase that each case sets.
    Started s(kRate, {{kQualityId, kHiRes}, {kVibratoModeId, 0.8f}, {kStopId, 1.0f}});
    render(s.p, sine(300, kRate, 4096), sine(300, kRate, 4096));
    s.p.releaseChannels();
    vibrato_state* L = s.p.stateLeft;
    // Without a spread the left channel reads exactly at its phase.
    L->spread = L->spreadTarget = 0.0;
    const struct {
        double position;  // in stator positions
        bool same;
    } cases[] = {{10.0, true}, {10.5, true}, {33.5, true}, {10.3, false}, {40.8, false}};
    for (const auto& c : cases) {
        // The phase is a fraction of a turn, so a position is divided by the number of positions.
        L->phase = c.position / kHiResPositions;
        const Snapshot start(s.p);
        const double linear = runLine(vibrato_process_mono_smooth, L, 0.4);
        start.restore(s.p);
        const double scurve = runLine(vibrato_process_mono_soft_old, L, 0.4);
        // An S-shaped blend crosses the straight one at its ends and its middle, so fractions of 0
        // and 0.5 agree while 0.3 and 0.8 do not.
        if (c.same) {
            EXPECT_NEAR(scurve, linear, 1e-9) << c.position;
        } else {
            EXPECT_GT(std::fabs(scurve - linear), 1e-6) << c.position;
        }
        // It leaves the SMOOTH line's state alone.
        EXPECT_EQ(0, std::memcmp(L->historyRing, start.left.historyRing, sizeof L->historyRing));
        EXPECT_EQ(L->historyIndex, start.left.historyIndex);
        start.restore(s.p);
    }
}

TEST(SpareVariants, AllPassCoefficientsAreDefinedForEveryCellAndChangeSmoothly)
{
    double c[kSmoothSections];
    apf_cell_coefficients(0.0, c);
    for (double a : c) EXPECT_EQ(a, 0.9);
    apf_cell_coefficients(2.5, c);
    EXPECT_EQ(c[0], -0.227);
    EXPECT_EQ(c[1], -0.227);
    // The third cell is halfway through its change: 0.9 - 0.5 * 1.117 = 0.3415. The cells before
    // it have finished, and those after it have not begun.
    EXPECT_NEAR(c[2], 0.3415, 1e-15);
    for (int k = 3; k < kSmoothSections; ++k) EXPECT_EQ(c[k], 0.9) << k;
    apf_cell_coefficients(18.0, c);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(c[k], -0.227) << k;
    EXPECT_EQ(c[18], 0.9);
    for (int whole = 1; whole <= 18; ++whole) {
        double below[kSmoothSections];
        apf_cell_coefficients(whole - 1e-9, below);
        apf_cell_coefficients(whole, c);
        // Just below a whole number the changing cell has come to about 0.9 - 1.117 = -0.217, and
        // at the number it takes -0.227. The bound of 0.0101 admits that step of 0.01 and nothing
        // larger.
        for (int k = 0; k < kSmoothSections; ++k) EXPECT_NEAR(below[k], c[k], 0.0101) << whole;
    }
}

TEST(SpareVariants, TheyRunOnTheirMainPathsWithoutDisturbingSmooth)
{
    for (LineModel variant : {vibrato_process_mono_soft_new_apf, vibrato_process_mono_soft_old}) {
        for (bool stop : {false, true}) {
            Started s(kRate, {{kQualityId, kSmooth},
                              {kVibratoModeId, 0.8f},
                              {kLeverId, 1.0f},
                              {kStopId, stop ? 1.0f : 0.0f}});
            const int n = 1 << 15;
            const auto in = sine(1000, kRate, n);
            render(s.p, in, in, n / 4);
            // Taking the snapshot also releases the channels, so the function pointers written to
            // the records below are in force for the next render.
            const Snapshot smooth(s.p);
            for (vibrato_state* st : {s.p.stateLeft, s.p.stateRight}) {
                st->lineFunction = variant;
                // The paired function still belongs to SMOOTH; with it cleared, each channel runs
                // its own line function.
                st->pairedLineFunction = nullptr;
            }
            const Stereo out = render(s.p, in, in);
            ASSERT_TRUE(allFinite(out.left));
            // Half of the output is set against the whole input, so the bound amounts to 0.4 of
            // the input's energy over the same time.
            EXPECT_GT(energy(out.left.data() + n / 2, n / 2), 0.2 * energy(in.data(), n));
            if (stop) {
                // A 1000 Hz sine repeats after 48 samples at 48 kHz.
                EXPECT_LT(aperiodicShare(out.left, n / 2, 48), 1e-10);
            } else {
                EXPECT_GT(aperiodicShare(out.left, n / 2, 48), 1e-4);
            }
            // The SMOOTH line's ring, index and tables are as it left them.
            const vibrato_state* L = s.p.stateLeft;
            EXPECT_EQ(0,
                      std::memcmp(L->historyRing, smooth.left.historyRing, sizeof L->historyRing));
            EXPECT_EQ(L->historyIndex, smooth.left.historyIndex);
            EXPECT_EQ(0, std::memcmp(L->smoothCoef, smooth.left.smoothCoef, sizeof L->smoothCoef));
            EXPECT_EQ(0, std::memcmp(L->smoothGain, smooth.left.smoothGain, sizeof L->smoothGain));
        }
    }
}
