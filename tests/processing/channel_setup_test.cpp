// Channel records and setup: the rate bands, the value sets of the modes,
// tremolo factors and the speed derivation.
#include "anti_alias.h"
#include "template_processor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Korventon;

// A host rate up to 48000 is doubled for the line, one from 48001 to 96000 is used as it is, and
// the higher ones listed are divided by 2 or 4. The rows at 44100, 44101, 48000 and 48001 stand on
// both sides of the points where the filter or the band changes.
TEST(RateBands, EachHostRateGetsItsLineRateStereoFunctionAndFilter)
{
    struct Case {
        double host;
        double lineRate;
        StereoFunction function;
        RateBand band;
        // The rate the filter is designed for need not be the running rate: 22050 doubled runs at
        // 44100 but uses the 88200 design.
        double designRate;
        // The mask is the division ratio less one: 192000 / 96000 = 2 gives 1, and 768000 / 192000
        // = 4 gives 3.
        int mask;
        double gain;
    } cases[] = {
        {22050, 44100, vibrato_process_os2x_stereo, RateBand::Oversampled, 88200, 0, 0.0},
        {32000, 64000, vibrato_process_os2x_stereo, RateBand::Oversampled, 88200, 0, 0.0},
        {44100, 88200, vibrato_process_os2x_stereo, RateBand::Oversampled, 88200, 0, 0.0},
        {44101, 88202, vibrato_process_os2x_stereo, RateBand::Oversampled, 96000, 0, 0.0},
        {48000, 96000, vibrato_process_os2x_stereo, RateBand::Oversampled, 96000, 0, 0.0},
        {48001, 48001, vibrato_process_noos_stereo, RateBand::Native, 96000, 0, 0.0},
        {88200, 88200, vibrato_process_noos_stereo, RateBand::Native, 96000, 0, 0.0},
        {96000, 96000, vibrato_process_noos_stereo, RateBand::Native, 96000, 0, 0.0},
        {176400, 88200, vibrato_process_dsmp_stereo, RateBand::Downsampled, 176400, 1, 1.0},
        {192000, 96000, vibrato_process_dsmp_stereo, RateBand::Downsampled, 192000, 1, 1.0},
        {352800, 88200, vibrato_process_dsmp_stereo, RateBand::Downsampled, 352800, 3, 2.0},
        {384000, 96000, vibrato_process_dsmp_stereo, RateBand::Downsampled, 384000, 3, 2.0},
        {768000, 192000, vibrato_process_dsmp_stereo, RateBand::Downsampled, 384000, 3, 2.0},
    };
    for (const Case& c : cases) {
        TemplateProcessor p;
        p.resumeKVT(c.host);
        EXPECT_DOUBLE_EQ(p.internalSampleRate, c.lineRate) << c.host;
        for (vibrato_state* s : {p.stateLeft, p.stateRight}) {
            EXPECT_EQ(s->stereoFunction, c.function) << c.host;
            EXPECT_EQ(s->rateBand, c.band) << c.host;
            double a[10], b[11];
            // The design is worked out again for the row's rate, and its first coefficients on
            // each side identify the filter the channel got.
            anti_alias_design(c.designRate, a, b);
            EXPECT_DOUBLE_EQ(s->antiAliasA[0], a[0]) << c.host;
            EXPECT_DOUBLE_EQ(s->antiAliasB[0], b[0]) << c.host;
            EXPECT_EQ(s->downsampleMask, c.mask) << c.host;
            EXPECT_DOUBLE_EQ(s->downsampleGain, c.gain) << c.host;
        }
    }
}

TEST(ChannelSetup, AFreshChannelRunsTheBypassLine)
{
    TemplateProcessor p;
    // Before any mode is applied the settings hold mode -1.
    vibrato_settings s = p.settingsLeft;
    s.mode = -1;
    // The third argument, 1, makes setup start from the new values instead of gliding to them.
    // 96000 is the line rate that belongs to a 48000 Hz host.
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    EXPECT_EQ(p.stateLeft->lineFunction, vibrato_process_mono_bypass);
    EXPECT_DOUBLE_EQ(p.stateLeft->wetGainTarget, 0.0);
    EXPECT_DOUBLE_EQ(p.stateLeft->dryGainTarget, 1.0);
    // A phase other than 0 shows that the bypass line itself sets it back.
    p.stateLeft->phase = 0.3;
    double in = 0.25, out = 0.0;
    p.stateLeft->lineFunction(p.stateLeft, &in, &out);
    EXPECT_EQ(out, 0.25);
    EXPECT_EQ(p.stateLeft->phase, 0.0);
    EXPECT_EQ(p.stateLeft->spread, 0.0);
}

TEST(ChannelSetup, ChorusMixBalancesWetAndDry)
{
    TemplateProcessor p;
    vibrato_settings s = p.settingsLeft;
    s.mode = 3;
    s.chorusLevel = 0.8f;
    s.chorusMix = 0.0f;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    EXPECT_DOUBLE_EQ(p.stateLeft->wetGainTarget, 0.0);
    // At mix 0 the whole chorus level is dry, and at mix 1 it is all wet. The tolerance covers
    // 0.8f, which is not exactly 0.8 as a double.
    EXPECT_NEAR(p.stateLeft->dryGainTarget, 0.8, 1e-7);
    s.chorusMix = 1.0f;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    EXPECT_NEAR(p.stateLeft->wetGainTarget, 0.8, 1e-7);
    EXPECT_NEAR(p.stateLeft->dryGainTarget, 0.0, 1e-7);
    // Modes come in pairs of vibrato and chorus for one depth, so mode 3 belongs to depth 3 / 2 =
    // 1.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p.stateLeft->modeWeightTarget[k], k == 1 ? 1.0 : 0.0);
}

TEST(ChannelSetup, ModeSwitchWithoutResetGlidesTheGains)
{
    TemplateProcessor p;
    p.resumeKVT(48000.0);
    vibrato_settings s = p.settingsLeft;
    // Modes 2 and 3 share depth 1, so the switch changes the gains and leaves the depth weights
    // where they are.
    s.mode = 2;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    const double wetBefore = p.stateLeft->wetGain;
    s.mode = 3;
    vibrato_setup(&s, p.stateLeft, 0, 96000.0, 48000.0);
    EXPECT_EQ(p.stateLeft->wetGain, wetBefore);  // kept, the line glides it
    EXPECT_EQ(p.stateLeft->modeWeightTarget[1], 1.0);
    // The glide has a time constant of 50 ms: it covers 63 % of the way in
    // 50 ms of line samples.
    const double dryBefore = p.stateLeft->dryGain, dryTarget = p.stateLeft->dryGainTarget;
    ASSERT_GT(dryTarget - dryBefore, 0.5);  // from none in V2 to most of the chorus level in C2
    double in = 0.0, out = 0.0;
    // 0.05 * 96000 = 4800 line samples are one time constant, after which 1 - 1/e = 0.632 of the
    // way is covered.
    for (int n = 0; n < int(0.05 * 96000.0); ++n) p.stateLeft->lineFunction(p.stateLeft, &in, &out);
    EXPECT_NEAR((p.stateLeft->dryGain - dryBefore) / (dryTarget - dryBefore), 1.0 - std::exp(-1.0),
                1e-6);
}

TEST(ChannelSetup, TremoloFactorsFollowTheirBases)
{
    TemplateProcessor p;
    vibrato_settings s = p.settingsLeft;
    s.mode = 0;
    s.tremolo = 0.0f;
    s.tremoloShape = 1.0f;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    for (double f : p.stateLeft->tremoloFactors) EXPECT_EQ(f, 1.0);
    s.tremolo = 2.0f;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    // A factor is 1 - tremolo * base. The first base is 0.285, so a tremolo of 2 gives 1 - 0.57 =
    // 0.43.
    EXPECT_NEAR(p.stateLeft->tremoloFactors[0], 0.43, 1e-12);
    EXPECT_NEAR(p.stateLeft->tremoloFactors[25], 1.0 - 2.0 * 0.0208333333333125, 1e-12);
    s.tremolo = -2.0f;  // no upper clamp
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    EXPECT_GT(p.stateLeft->tremoloFactors[0], 1.0);
}

TEST(ChannelSetup, VeryLowShelfGainsAreDesignedAtTheirFloor)
{
    TemplateProcessor p;
    vibrato_settings s = p.settingsLeft;
    s.mode = 1;
    s.dryShelfGain = 1e-7f;
    s.chorusHiEqGain = 1e-7f;
    vibrato_setup(&s, p.stateLeft, 1, 96000.0, 48000.0);
    biquad_state expected{};
    // As an amplitude, 1e-7 would be -140 dB. The expected filters are designed at -60 dB for the
    // dry shelf and -120 dB for the input shelf, since each has its own floor.
    biquad_setup(biquad_params{s.dryShelfFreq, s.dryShelfQ, -60.0, kBiquadHighShelf, 0.0},
                 &expected, 1, 96000.0);
    EXPECT_DOUBLE_EQ(p.stateLeft->dryShelf->target.b0, expected.target.b0);
    biquad_setup(biquad_params{s.chorusHiEqFreq, s.chorusHiEqQ, -120.0, kBiquadHighShelf, 0.0},
                 &expected, 1, 96000.0);
    EXPECT_DOUBLE_EQ(p.stateLeft->inputShelf->target.b0, expected.target.b0);
}

TEST(SpeedDerivation, StopHoldsTheScannerAndEngagesTheBrake)
{
    TemplateProcessor p;
    vibrato_settings s = p.settingsLeft;
    s.speed = 6.0f;
    s.lever = 1.0f;
    s.slowSpread = 0.1f;
    s.fastSpread = 0.2f;
    s.restBrake = 1;
    s.stop = 0;
    vibrato_set_speed(&s, p.stateLeft, 1, 96000.0);
    // The increment is turns per line sample, 6 / 96000 = 6.25e-5. With the lever at 1 the fast
    // spread applies.
    EXPECT_NEAR(p.stateLeft->incrementTarget, 6.0 / 96000.0, 1e-15);
    EXPECT_NEAR(p.stateLeft->spreadTarget, 0.2, 1e-7);
    EXPECT_EQ(p.stateLeft->brakeCoef, 0.0);
    s.stop = 1;
    // Without a reset only the targets move. Stop overrides the lever, which stays at 1 in the
    // settings: the effective lever becomes 0, and the spread target falls back to the slow 0.1.
    vibrato_set_speed(&s, p.stateLeft, 0, 96000.0);
    EXPECT_EQ(p.stateLeft->incrementTarget, 0.0);
    EXPECT_NEAR(p.stateLeft->spreadTarget, 0.1, 1e-7);
    EXPECT_EQ(p.stateLeft->leverEffective, 0.0);
    // The brake needs both restBrake and stop; before the stop it was 0 although restBrake was
    // already set.
    EXPECT_DOUBLE_EQ(p.stateLeft->brakeCoef, 1.0 - p.stateLeft->decelGlide);
}

TEST(SpeedDerivation, NoLockClearsTheLockWeightsAtOnce)
{
    TemplateProcessor p;
    vibrato_settings s = p.settingsLeft;
    s.lockStrength = 0.01f;
    vibrato_set_speed(&s, p.stateLeft, 1, 96000.0);
    EXPECT_NEAR(p.stateLeft->lockStrengthNow, 0.01, 1e-9);
    s.lockStrength = 0.0f;
    vibrato_set_speed(&s, p.stateLeft, 0, 96000.0);
    EXPECT_EQ(p.stateLeft->lockStrengthTarget, 0.0);
    // Other values glide when the reset argument is 0, but a lock strength of 0 must take effect
    // in the same call.
    EXPECT_EQ(p.stateLeft->lockStrengthNow, 0.0);
}
