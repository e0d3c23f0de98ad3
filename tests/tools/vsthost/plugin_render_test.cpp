// Rendering through the loaded test effect: both precisions, MIDI reaching it
// at the right frames with the right bytes, its automation and edits reaching
// the host, and the host's tempo reaching it.
#include "block_renderer.h"
#include "loaded_effect.h"

#include "vst2/opcodes.h"

#include <gtest/gtest.h>

namespace {

using Korventon::LoadedEffect;

// Each channel holds one value throughout, so the expected output at any frame is that value times
// the gains in force there.
Korventon::AudioData constantStereo(long frames, double left, double right, int rate = 48000)
{
    Korventon::AudioData audio;
    audio.sampleRate = rate;
    audio.channels = {std::vector<double>(static_cast<size_t>(frames), left),
                      std::vector<double>(static_cast<size_t>(frames), right)};
    return audio;
}

// Reports a failed render with the renderer's own error text, but EXPECT_TRUE does not stop the
// test. Callers therefore wrap this in ASSERT_TRUE, so they never index into an output that was
// not filled.
bool render(LoadedEffect& loaded, const Korventon::AudioData& input,
            const Korventon::RenderSettings& settings, Korventon::AudioData& output)
{
    std::string error;
    const bool done =
        Korventon::renderAudio(*loaded.effect, loaded.host, input, settings, output, error);
    EXPECT_TRUE(done) << error;
    return done;
}

// The inputs are chosen so both channels end at the same magnitude: left 0.5 x 1.5 x 0.5 = 0.375,
// right -0.25 x 1.5 x 1 = -0.375. Swapped channels would show up as a wrong sign.
TEST(PluginRender, BothPrecisionsApplyGainAndPan)
{
    // The effect and its host are created anew for each precision, so the call count checked at
    // the end covers one render only.
    for (bool doublePrecision : {false, true}) {
        SCOPED_TRACE(doublePrecision ? "64-bit" : "32-bit");
        LoadedEffect loaded(GAINPAN_PLUGIN);
        ASSERT_TRUE(loaded.effect);
        loaded.effect->setParameter(0, 0.75f);  // gain 1.5
        loaded.effect->setParameter(1, 0.75f);  // right: full, left: half
        Korventon::RenderSettings settings;
        settings.blockSize = 100;
        settings.doublePrecision = doublePrecision;
        std::vector<double> progress;
        settings.progress = [&](double done) { progress.push_back(done); };
        Korventon::AudioData output;
        ASSERT_TRUE(render(loaded, constantStereo(1050, 0.5, -0.25), settings, output));
        // 1050 frames in blocks of 100 make ten full blocks and one of 50, hence 11 reports.
        // Asserting this first also keeps front() and back() off an empty vector.
        ASSERT_EQ(progress.size(), 11u);
        EXPECT_DOUBLE_EQ(progress.front(), 100.0 / 1050.0);
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
        ASSERT_EQ(output.channels.size(), 2u);
        ASSERT_EQ(output.frames(), 1050);
        // These are the first frame, both sides of the first block boundary, and the last frame of
        // the short final block.
        for (long i : {0L, 99L, 100L, 1049L}) {
            EXPECT_DOUBLE_EQ(output.channels[0][static_cast<size_t>(i)], 0.375) << i;
            EXPECT_DOUBLE_EQ(output.channels[1][static_cast<size_t>(i)], -0.375) << i;
        }
        const auto precision = loaded.host.callsOf(audioMasterGetTime);
        EXPECT_EQ(precision.size(), 11u) << "one time request per block";
    }
}

// The changes are added out of frame order and must come back sorted by frame. Frames 63 and 64
// straddle the first block boundary, and frame 300 lies at offset 44 of the block starting at 256,
// yet it is expected back as 300, counted from the start of the render.
TEST(PluginRender, MidiArrivesAtItsFramesWithItsBytes)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::RenderSettings settings;
    settings.blockSize = 64;
    // The fields are frame, zero-based channel, controller and value; the channel is added to
    // 0xB0, so channel 3 gives status 0xB3.
    const Korventon::ControlChange changes[] = {
        {300, 15, 1, 127},  // channel 16: status 0xBF
        {0, 0, 10, 0},     {63, 3, 74, 64},
        {64, 3, 75, 1},    {999, 0, 1, 1},  // beyond the end: never sent
    };
    for (const auto& c : changes) settings.midi.add(c);
    Korventon::AudioData output;
    ASSERT_TRUE(render(loaded, constantStereo(400, 0.0, 0.0), settings, output));

    const struct {
        long frame;
        unsigned char status, controller, value;
    } expected[] = {{0, 0xB0, 10, 0}, {63, 0xB3, 74, 64}, {64, 0xB3, 75, 1}, {300, 0xBF, 1, 127}};
    const auto& echoed = loaded.host.midiFromEffect();
    // The sizes must agree before the loop, because it indexes expected by the echoed count.
    ASSERT_EQ(echoed.size(), std::size(expected));
    for (size_t i = 0; i < echoed.size(); ++i) {
        EXPECT_EQ(echoed[i].frame, expected[i].frame) << i;
        EXPECT_EQ(echoed[i].bytes[0], expected[i].status) << i;
        EXPECT_EQ(echoed[i].bytes[1], expected[i].controller) << i;
        EXPECT_EQ(echoed[i].bytes[2], expected[i].value) << i;
    }
    EXPECT_EQ(loaded.effect->parameterDisplay(3), "4");
}

// One change at frame 40 falls in the second 32-frame block. It must move parameter 0 to 1.0 and
// reach the host as a begin, automate, end sequence.
TEST(PluginRender, ControllerEditsReachTheHostAsAutomation)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::RenderSettings settings;
    settings.blockSize = 32;
    settings.midi.add({40, 4, 7, 127});
    Korventon::AudioData output;
    ASSERT_TRUE(render(loaded, constantStereo(64, 0.5, 0.5), settings, output));

    std::vector<Korventon::HostCall> edits;
    // Other host calls, such as time requests, are dropped while the log's order is kept, so the
    // positions in edits prove the order of the three calls.
    for (const auto& call : loaded.host.calls())
        if (call.opcode == audioMasterBeginEdit || call.opcode == audioMasterAutomate ||
            call.opcode == audioMasterEndEdit)
            edits.push_back(call);
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].opcode, audioMasterBeginEdit);
    EXPECT_EQ(edits[1].opcode, audioMasterAutomate);
    EXPECT_EQ(edits[1].opt, 1.0f);
    EXPECT_EQ(edits[2].opcode, audioMasterEndEdit);
    for (const auto& e : edits) EXPECT_EQ(e.index, 0);
    EXPECT_EQ(loaded.effect->parameter(0), 1.0f);
    EXPECT_DOUBLE_EQ(output.channels[0][0], 0.5) << "before the change, gain 1";
    // Frame 32 comes before the change at frame 40 but already has the new gain: the effect
    // applies it to the whole block that contains the event.
    EXPECT_DOUBLE_EQ(output.channels[0][32], 1.0) << "the block after it, gain 2";
}

// The tempo goes in through the host's constructor argument and is read back from the effect's own
// display after a render.
TEST(PluginRender, HostTempoReachesTheEffect)
{
    LoadedEffect loaded(GAINPAN_PLUGIN, 133.5);
    ASSERT_TRUE(loaded.effect);
    Korventon::RenderSettings settings;
    Korventon::AudioData output;
    ASSERT_TRUE(render(loaded, constantStereo(10, 0.0, 0.0), settings, output));
    EXPECT_EQ(loaded.effect->parameterDisplay(2), "133.5");
    const auto requests = loaded.host.callsOf(audioMasterGetTime);
    ASSERT_FALSE(requests.empty());
    // The value of a time request is the mask of fields the effect wants, so equality means it
    // asks for the tempo and nothing else.
    EXPECT_EQ(requests[0].value, kVstTempoValid);
}

TEST(PluginRender, ImpossibleSettingsAreRefused)
{
    LoadedEffect loaded(GAINPAN_PLUGIN);
    ASSERT_TRUE(loaded.effect);
    Korventon::RenderSettings settings;
    settings.blockSize = 0;
    Korventon::AudioData output;
    std::string error;
    // Calls the renderer directly, because the render helper would record the expected refusal as
    // a test failure.
    EXPECT_FALSE(Korventon::renderAudio(*loaded.effect, loaded.host, constantStereo(10, 0, 0),
                                        settings, output, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
