// Parameter values onto the engine: the mapping's edge cases and the values
// from outside that must never upset it.
#include "signal_helpers.h"

#include "note_steps.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Korventon;

namespace {

constexpr double kRate = 48000.0;

// The seed and the start parameters are written before resumeKVT, so the processor starts up with
// them in place and the random modulation repeats from run to run.
struct Started {
    explicit Started(std::initializer_list<std::pair<int, float>> params = {})
    {
        p.setFixedRandomSeed(99);
        setAll(p, params);
        p.resumeKVT(kRate);
    }
    TemplateProcessor p;
};

}  // namespace

TEST(Mapping, BypassRaisesARestartOnlyWhenItChanges)
{
    Started s;
    s.p.processReplacingKVT(nullptr, nullptr, 0);
    // Start-up and the empty block may leave these flags set. Clearing them by hand means the
    // expectations below see just what setParameterKVT raises.
    s.p.setupDirty = s.p.resetPending = 0;
    s.p.setParameterKVT(kBypassId, 0.0f);
    EXPECT_EQ(s.p.setupDirty, 0);
    s.p.setParameterKVT(kBypassId, 1.0f);
    EXPECT_EQ(s.p.setupDirty, 1);
    EXPECT_EQ(s.p.resetPending, 1);
    EXPECT_EQ(s.p.bypassed, 1);
}

TEST(Mapping, SwitchPositionsRoundAsTheControlsShow)
{
    Started s;
    s.p.setParameterKVT(kVibratoModeId, 0.5f);
    EXPECT_EQ(s.p.settingsLeft.mode, 3);
    EXPECT_EQ(s.p.settingsRight.mode, 3);
    s.p.setParameterKVT(kQualityId, 0.25f);
    EXPECT_EQ(s.p.settingsLeft.configuration, 1);
    // The link switch is inverted and turns just above 0.75: 0.0 and 0.75 give leftRightMode 1,
    // while 0.76 gives 0. The tests below that set both channels to the same fast value use 0.0f.
    s.p.setParameterKVT(kLinkModeId, 0.75f);
    EXPECT_EQ(s.p.leftRightMode, 1);
    s.p.setParameterKVT(kLinkModeId, 0.76f);
    EXPECT_EQ(s.p.leftRightMode, 0);
    s.p.setParameterKVT(kLinkModeId, 0.0f);
    EXPECT_EQ(s.p.leftRightMode, 1);
}

TEST(Mapping, HiEqAtHalfIsFlat)
{
    Started s({{kHiEqId, 0.5f}});
    // The gains are linear factors, so flat means 1.0 rather than 0 dB. Writing this one parameter
    // also updates a second entry in paramValues, the one checked last.
    EXPECT_NEAR(s.p.settingsLeft.vibratoHiEqGain, 1.0, 1e-6);
    EXPECT_NEAR(s.p.settingsLeft.dryShelfGain, 1.0, 1e-6);
    EXPECT_NEAR(s.p.paramValues[kDryShelfEchoParamId], 0.5f, 1e-6);
}

TEST(Mapping, ThreePositionLeverMiddleStopsAtTheSlowSpeedWithoutLock)
{
    Started s({{kLeverModeId, 1.0f}, {kLeverId, 0.5f}});
    for (const vibrato_settings* v : {&s.p.settingsLeft, &s.p.settingsRight}) {
        // The middle position is expressed as stop = 1 together with lever = 0, which leaves the
        // speed at the slow value in both channels.
        EXPECT_EQ(v->stop, 1);
        EXPECT_EQ(v->lever, 0.0f);
        EXPECT_FLOAT_EQ(v->speed, v->slowSpeed);
    }
    EXPECT_EQ(s.p.lockStrength, 0.0);
}

TEST(Mapping, StopSurvivesEveryReapplicationOfTheThreePositionLever)
{
    Started s({{kLeverModeId, 1.0f}, {kLeverId, 1.0f}, {kStopId, 1.0f}, {kSyncId, 1.0f}});
    ASSERT_EQ(s.p.settingsLeft.stop, 1);
    // In this lever mode the lever also decides stop, so each code path that applies it again
    // could clear a stop set by its own parameter. The three writes below take three such paths.
    s.p.setParameterKVT(kFastLeftBaseId, 0.7f);  // a speed change re-applies the lever
    EXPECT_EQ(s.p.settingsLeft.stop, 1);
    s.p.setParameterKVT(264, 0.4f);  // so does the lock time
    EXPECT_EQ(s.p.settingsRight.stop, 1);
    Steinberg::Vst::ProcessContext c{};
    // The context starts zeroed, and a VST 3 tempo counts only with its flag set in state. 133
    // differs from the 120 BPM of the other synced tests, so this is a real change.
    c.state = Steinberg::Vst::ProcessContext::kTempoValid;
    c.tempo = 133.0;
    s.p.setSyncKVT(&c);  // and a tempo change
    EXPECT_EQ(s.p.settingsLeft.stop, 1);
    s.p.setParameterKVT(kStopId, 0.0f);
    s.p.setParameterKVT(kLeverId, 1.0f);
    EXPECT_EQ(s.p.settingsLeft.stop, 0);
}

TEST(Mapping, EqualFastSpeedsLockAtTheFastEnd)
{
    Started s({{kLinkModeId, 0.0f},
               {kFastLeftBaseId, 0.05f},
               {kFastRightDeviationId, 0.05f},
               {kLeverId, 1.0f}});
    EXPECT_EQ(s.p.lockAtFast, 1);
    EXPECT_NEAR(s.p.lockStrengthOut, 1.0, 1e-6);

    // Each channel is pulled towards the other with the lock time, 0.15 s at
    // its default, so the distance between them falls to 1/e in half of it.
    // The scanners turn at about 1 Hz: neither wraps meanwhile.
    const std::vector<float> halfLockTime(int(0.075 * kRate));
    render(s.p, halfLockTime, halfLockTime);  // past the pending restart
    // Wherever this file reads or writes stateLeft or stateRight after a render, releaseChannels
    // comes in between. Keep that order.
    s.p.releaseChannels();
    // The phases are set 0.2 of a turn apart by hand, and dividing by 0.2 later gives the share
    // that is left: 1/e, or about 0.074 of a turn. In 0.075 s the scanners advance by less than a
    // tenth of a turn, so 0.3 stays well below the wrap at 1.
    s.p.stateLeft->phase = 0.1;
    s.p.stateRight->phase = 0.3;
    render(s.p, halfLockTime, halfLockTime);
    s.p.releaseChannels();
    EXPECT_NEAR((s.p.stateRight->phase - s.p.stateLeft->phase) / 0.2, std::exp(-1.0), 0.002);

    s.p.setParameterKVT(263, 0.0f);
    EXPECT_EQ(s.p.lockAtFast, 0);
}

TEST(Mapping, DifferingSlowRandomnessForbidsTheSlowLock)
{
    Started s({{kSlowRandomDifferenceId, 1.0f}, {kSlowRandomDepthId, 0.5f}, {kLeverId, 0.0f}});
    EXPECT_DOUBLE_EQ(s.p.stateRight->rndDiffSlow, 1.5);
    EXPECT_EQ(s.p.stateLeft->rndDiffSlow, 0.0);
    EXPECT_EQ(s.p.lockStrength, 0.0);
}

TEST(Mapping, SyncedFastSpeedIsANoteStep)
{
    Started s({{kSyncId, 1.0f}, {kLeverId, 1.0f}, {kLinkModeId, 0.0f}, {kFastLeftBaseId, 1.0f}});
    // The parameter's top value selects note step 0, and the lever at 1.0 makes the current speed
    // the fast one.
    EXPECT_FLOAT_EQ(s.p.settingsLeft.fastSpeed, float(noteStepRate(0) * 120.0 / 240.0));
    EXPECT_FLOAT_EQ(s.p.settingsLeft.speed, s.p.settingsLeft.fastSpeed);
}

TEST(Mapping, RandomModulationStaysStableAtEverySyncedSpeed)
{
    // At 120 BPM the note steps reach 48 Hz, across the band where the
    // smoother's formula would put its pole above 1.
    for (int step = 0; step < 12; ++step) {
        // Step 0 is the parameter value 1.0 and each further step lies 1/31 lower, down to 20/31
        // at step 11. Both channels get the same value.
        Started s({{kSyncId, 1.0f},
                   {kLinkModeId, 0.0f},
                   {kLeverId, 1.0f},
                   {kFastRandomDepthId, 1.0f},
                   {kFastLeftBaseId, 1.0f - step / 31.0f},
                   {kFastRightDeviationId, 1.0f - step / 31.0f}});
        // This is checked before any audio runs: a pole above 1 would make the smoother's state
        // grow with each sample. The two seconds rendered next give such growth time to show, and
        // rndStage2 is checked apart from the output.
        ASSERT_LE(s.p.stateLeft->rndSmoothTarget, 1.0) << step;
        const auto in = sine(440, kRate, int(kRate) * 2);
        const Stereo out = render(s.p, in, in);
        s.p.releaseChannels();
        ASSERT_TRUE(allFinite(out.left)) << step;
        ASSERT_TRUE(std::isfinite(s.p.stateLeft->rndStage2)) << step;
        ASSERT_GE(s.p.stateLeft->phase, 0.0);
        ASSERT_LT(s.p.stateLeft->phase, 1.0);
    }
}

TEST(Mapping, ValuesFromOutsideNeverUpsetTheEngine)
{
    const float nasty[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           1e30f,
                           -1e30f,
                           2.0f,
                           -1.0f};
    // Bypass stays off and the mode stays put, so the engine runs every bad value.
    const struct {
        const char* name;
        float mode;
    } modes[] = {{"V2", 0.4f}, {"C2", 0.6f}};
    const auto in = sine(440, kRate, 256);
    for (const auto& m : modes) {
        Started s({{kVibratoModeId, m.mode}});
        for (float v : nasty) {
            // The range starts at -3, so it includes ids that cannot be an index into paramValues.
            for (int id = -3; id < 320; ++id)
                if (id != kBypassId && id != kVibratoModeId) s.p.setParameterKVT(id, v);
            // If one of the writes had switched bypass on, finite output would say nothing about
            // the engine.
            ASSERT_EQ(s.p.bypassed, 0);
            const Stereo out = render(s.p, in, in, 128);
            ASSERT_TRUE(allFinite(out.left)) << m.name << " " << v;
            ASSERT_TRUE(allFinite(out.right)) << m.name << " " << v;
            // Restore sane calibration values for the next round.
            TemplateProcessor fresh;
            // Ids outside 216 to 265 are not put back, so they carry their last stored value into
            // the next round.
            for (int id = 216; id <= 265; ++id) s.p.setParameterKVT(id, fresh.paramValues[id]);
        }
        for (int id = 0; id < kNumUserParams; ++id) {
            // A comparison with NaN is false, so a stored NaN fails here as well as a value out of
            // range.
            EXPECT_GE(s.p.paramValues[id], 0.0f) << id;
            EXPECT_LE(s.p.paramValues[id], 1.0f) << id;
        }
    }
}

TEST(Mapping, NonFiniteInputIsSilencedNotSpread)
{
    Started s;
    auto in = sine(440, kRate, 4096);
    // In a feedback path a single NaN would stay for good, so the whole output is checked,
    // including everything after these two samples.
    in[100] = std::numeric_limits<float>::quiet_NaN();
    in[200] = std::numeric_limits<float>::infinity();
    const Stereo out = render(s.p, in, in);
    EXPECT_TRUE(allFinite(out.left));
    EXPECT_TRUE(allFinite(out.right));
}
