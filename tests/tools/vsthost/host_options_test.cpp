// The host's command line and its schedule of control changes.
#include "command_line.h"
#include "midi_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, as main() would receive it, so the tests list just the arguments.
// The vector is taken by value because it is changed here.
bool parse(std::vector<const char*> args, Korventon::HostOptions& options, std::string& error)
{
    args.insert(args.begin(), "kvt-host");
    return Korventon::parseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(HostOptions, ControlChangeTexts)
{
    // The texts read frame:channel:controller:value. In the refused cases the four numbers are
    // placeholders that are not compared.
    const struct {
        const char* text;
        bool valid;
        long frame;
        // Channels are written 1 to 16 and held as 0 to 15, so "44100:16:0:0" gives channel 15,
        // while 0 and 17 are refused.
        int channel, controller, value;
    } cases[] = {
        {"0:1:7:127", true, 0, 0, 7, 127}, {"44100:16:0:0", true, 44100, 15, 0, 0},
        {"10:0:7:1", false, 0, 0, 0, 0},   {"10:17:7:1", false, 0, 0, 0, 0},
        {"10:1:128:1", false, 0, 0, 0, 0}, {"10:1:7:128", false, 0, 0, 0, 0},
        {"-1:1:7:1", false, 0, 0, 0, 0},   {"10:1:7", false, 0, 0, 0, 0},
        {"10:1:7:1x", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Korventon::ControlChange change{};
        std::string error;
        EXPECT_EQ(Korventon::parseControlChange(c.text, change, error), c.valid) << c.text;
        // A refused text must leave a message; what it leaves in change is not looked at.
        if (!c.valid) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(change.frame, c.frame) << c.text;
        EXPECT_EQ(change.channel, c.channel) << c.text;
        EXPECT_EQ(change.controller, c.controller) << c.text;
        EXPECT_EQ(change.value, c.value) << c.text;
    }
}

TEST(HostOptions, ScheduleHandsOutEachBlocksChangesInFrameOrder)
{
    Korventon::MidiSchedule schedule;
    // The frames go in unsorted and with 10 twice, so the schedule has to sort them and keep both.
    // The frame number doubles as the controller number, which lets a later check recognise the
    // event.
    for (long frame : {70L, 10L, 64L, 10L, 63L})
        schedule.add({frame, 0, static_cast<int>(frame), 0});
    // A block holds its start but not its end: 0 with length 64 covers frames 0 to 63, so the
    // change at 64 belongs to the next block.
    const auto first = schedule.inBlock(0, 64);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].frame, 10);
    EXPECT_EQ(first[1].frame, 10);
    EXPECT_EQ(first[2].frame, 63);
    const auto second = schedule.inBlock(64, 64);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].frame, 64);
    EXPECT_EQ(second[1].frame, 70);

    // The list is given the block's start and turns absolute frames into offsets within the block:
    // 70 - 64 = 6.
    Korventon::MidiEventList list(second, 64);
    VstEvents* events = list.events();
    ASSERT_EQ(events->numEvents, 2);
    const auto* midi = reinterpret_cast<const VstMidiEvent*>(events->events[1]);
    EXPECT_EQ(midi->type, kVstMidiType);
    EXPECT_EQ(midi->byteSize, static_cast<VstInt32>(sizeof(VstMidiEvent)));
    EXPECT_EQ(midi->deltaFrames, 6);
    // Control change is 0xB0 with the channel in the low four bits, here channel 0. The next byte
    // is the controller, 70 as added above.
    EXPECT_EQ(midiByte(*midi, 0), 0xB0u);
    EXPECT_EQ(midiByte(*midi, 1), 70u);
}

TEST(HostOptions, CommandLine)
{
    Korventon::HostOptions options;
    std::string error;
    ASSERT_TRUE(
        parse({"fx.so", "--set", "3=0.25", "--tempo", "90", "--cc", "5:2:7:100", "--in", "a.wav",
               "--out", "b.wav", "--block", "64", "--double", "--chunk-out", "c.bin"},
              options, error))
        << error;
    EXPECT_EQ(options.plugin, "fx.so");
    ASSERT_EQ(options.parameters.size(), 1u);
    EXPECT_EQ(options.parameters[0].first, 3);
    EXPECT_EQ(options.parameters[0].second, 0.25f);
    EXPECT_EQ(options.tempo, 90.0);
    // The text 5:2:7:100 puts its change at frame 5, inside the block of frames 0 to 9.
    EXPECT_EQ(options.midi.inBlock(0, 10).size(), 1u);
    EXPECT_EQ(options.blockSize, 64);
    EXPECT_TRUE(options.doublePrecision);
    EXPECT_EQ(options.chunkOut, "c.bin");
    // The command line asked for other work, so the effect's description is not switched on by
    // itself.
    EXPECT_FALSE(options.info);

    Korventon::HostOptions plain;
    ASSERT_TRUE(parse({"fx.so"}, plain, error));
    EXPECT_TRUE(plain.info) << "with nothing else asked, the host shows the effect";

    // Among these are a missing plug-in, values out of range or not whole, --in without --out, an
    // unknown option, an option without its value and a second plug-in.
    const std::vector<std::vector<const char*>> refused = {
        {},
        {"fx.so", "--block", "0"},
        {"fx.so", "--block", "1.5"},
        {"fx.so", "--tempo", "-3"},
        {"fx.so", "--set", "x=1"},
        {"fx.so", "--in", "a.wav"},
        {"fx.so", "--wobble"},
        {"fx.so", "--tempo"},
        {"fx.so", "other.so"},
    };
    for (const auto& args : refused) {
        Korventon::HostOptions o;
        // Cleared before each case, so a message left by the previous one cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(parse(args, o, error)) << (args.size() > 1 ? args[1] : "(none)");
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
