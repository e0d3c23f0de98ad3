// The texts the CC and channel displays show for their values.
#include "midi_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Steinberg::Vst;

// Runs the display converters on chosen values and compares the text they write, first for
// controllers and then for channels. Both converters share one signature, so a single helper calls
// either of them and hands back the buffer as a string. A separate loop walks the whole controller
// name table.
std::string textOf(bool (*convert)(float, char*, void*), float value)
{
    char text[256];
    // The buffer starts without a zero byte, so the converter itself has to write the terminator
    // that ends the returned string.
    std::fill(std::begin(text), std::end(text), 'x');
    EXPECT_TRUE(convert(value, text, nullptr));
    return text;
}

struct NameCase {
    float value;
    const char* text;
};

TEST(MidiNames, TheCCDisplayNamesEveryControllerAndItsSpecialValues)
{
    // Indices 0 to 127 are controllers and 128 and 129 are special texts. The last two rows leave
    // the range: -0.5 reads like controller 0, and 2 reads like index 130.
    const NameCase cases[] = {
        {ccDisplayValue(0), "bank sel MSB CC#0"},
        {ccDisplayValue(1), "mod wheel CC#1"},
        {ccDisplayValue(3), "control change #3"},
        {ccDisplayValue(43), "express. LSB CC#43"},
        {ccDisplayValue(74), "brightness CC#74"},
        {ccDisplayValue(119), "control change #119"},
        {ccDisplayValue(127), "poly mode on CC#127"},
        {ccDisplayValue(128), "not assigned"},
        {ccDisplayValue(129), "not available"},
        {ccDisplayValue(130), ""},
        {-0.5f, "bank sel MSB CC#0"},
        {2.f, ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(textOf(convertCCProc, c.value), c.text) << c.value;
}

TEST(MidiNames, EveryUnnamedControllerIsAControlChangeNumber)
{
    int named = 0;
    for (int cc = 0; cc < 128; ++cc) {
        const std::string name = ccnames[cc];
        // Controller 3 is exactly "control change #3" and is skipped; controller 43 has a name of
        // its own, which must still carry "CC#43".
        if (name == "control change #" + std::to_string(cc)) continue;
        ++named;
        EXPECT_NE(name.find("CC#" + std::to_string(cc)), std::string::npos) << name;
    }
    EXPECT_EQ(named, 59);
}

TEST(MidiNames, TheChannelDisplayNamesOffTheSixteenChannelsAndOmni)
{
    // Values outside the range take the nearest end: -1 reads as OFF, like channel value 0.
    const NameCase cases[] = {
        {static_cast<float>(channelValue(0)), "OFF"},
        {static_cast<float>(channelValue(1)), "Ch 1"},
        {static_cast<float>(channelValue(10)), "Ch 10"},
        {static_cast<float>(channelValue(16)), "Ch 16"},
        {static_cast<float>(channelValue(17)), "OMNI"},
        {1.f, "OMNI"},
        {-1.f, "OFF"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(textOf(convertChannelProc, c.value), c.text) << c.value;
}

}  // namespace
