// The effect face of the plug-in object: identity, parameters and their
// texts, properties, pins, arrangements and capabilities.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

using namespace Korventon;

TEST(Shell, IdentityAndFixedNumbers)
{
    Plugin p;
    const AEffect* record = p.effect->getAeffect();
    EXPECT_EQ(record->uniqueID, 0x4B4C6D76);
    EXPECT_EQ(record->numPrograms, 1);
    EXPECT_EQ(record->numParams, 44);
    EXPECT_EQ(record->numInputs, 2);
    EXPECT_EQ(record->numOutputs, 2);
    // An editor, replacing and double processing, chunks, no sound in stop.
    EXPECT_EQ(record->flags, 0x1231);
    char text[64] = {};
    EXPECT_TRUE(p.effect->getEffectName(text));
    EXPECT_STREQ(text, "KVT Lumivar");
    EXPECT_TRUE(p.effect->getProductString(text));
    EXPECT_STREQ(text, "KVT Lumivar");
    EXPECT_TRUE(p.effect->getVendorString(text));
    EXPECT_STRNE(text, "");
    EXPECT_EQ(p.effect->getVendorVersion(), 1000);
    EXPECT_EQ(p.effect->getPlugCategory(), kPlugCategEffect);
}

TEST(Shell, CapabilitiesAnswerWhatThePluginDoes)
{
    // The answer has three values: 1 for yes, -1 for no and 0 for a text the plug-in does not
    // know. The match is exact, so a capital R at the front or a trailing space turns a known text
    // into an unknown one.
    Plugin p;
    struct Case {
        const char* text;
        VstInt32 answer;
    } cases[] = {
        {"receiveVstEvents", 1},
        {"receiveVstMidiEvent", 1},
        {"receiveVstTimeInfo", 1},
        {"1in1out", 1},
        {"1in2out", 1},
        {"2in2out", 1},
        {"plugAsChannelInsert", 1},
        {"sendVstEvents", -1},
        {"sendVstMidiEvent", -1},
        {"offline", -1},
        {"noRealTime", -1},
        {"bypass", -1},
        {"MPE", -1},
        {"midiProgramNames", -1},
        {"2in1out", -1},
        {"4in4out", -1},
        {"flyToTheMoon", 0},
        {"", 0},
        {"ReceiveVstEvents", 0},
        {"2in2out ", 0},
    };
    for (const Case& c : cases) {
        char text[64];
        // canDo takes a mutable char pointer, so the literal is copied into a buffer first.
        std::strcpy(text, c.text);
        EXPECT_EQ(p.effect->canDo(text), c.answer) << c.text;
    }
    EXPECT_EQ(p.effect->canDo(nullptr), 0);
}

TEST(Shell, ParameterNamesAndDisplaysFitTheHostsBuffers)
{
    Plugin p;
    char text[16];
    for (VstInt32 i = 0; i < 44; ++i) {
        // The filler leaves no zero byte behind, so a name written without its terminator cannot
        // pass by luck. Seven characters and the terminator fill the eight bytes a VST 2 host has
        // to offer.
        std::memset(text, 'X', sizeof text);
        p.effect->getParameterName(i, text);
        EXPECT_LE(std::strlen(text), 7u) << i;
        // Zeros this time, because getParameterDisplay also reads the buffer: a marker at its
        // front asks for the text of another value than the current one.
        std::memset(text, 0, sizeof text);
        p.effect->getParameterDisplay(i, text);
        EXPECT_LE(std::strlen(text), 7u) << i;
    }
    p.effect->getParameterName(9, text);
    EXPECT_STREQ(text, "Lever");
    // One below the range, one just past the last index 43, and one far outside. The old text must
    // be replaced by an empty one, not left standing for the host to show.
    for (VstInt32 bad : {-1, 44, 400}) {
        std::strcpy(text, "old");
        p.effect->getParameterName(bad, text);
        EXPECT_STREQ(text, "") << bad;
        std::strcpy(text, "old");
        p.effect->getParameterDisplay(bad, text);
        EXPECT_STREQ(text, "") << bad;
    }
    p.effect->getParameterLabel(3, text);
    EXPECT_STREQ(text, "  ");
}

TEST(Shell, ADisplayRequestShowsTheHostsValueLimitedToTheRange)
{
    Plugin p;
    // Builds the host's request in the buffer itself: the four marker characters, then the raw
    // bytes of the float at offset 4. The answer overwrites the request in the same buffer.
    auto display = [&](float v) {
        char text[16] = {'1', 'E', 'A', 'D'};
        std::memcpy(text + 4, &v, sizeof v);
        p.effect->getParameterDisplay(Korventon::kOutGainId, text);
        return std::string(text);
    };
    // Stores the value first and then asks with a zeroed buffer, so the text is that of the
    // parameter as it stands.
    auto current = [&](float v) {
        p.effect->setParameter(Korventon::kOutGainId, v);
        char text[16] = {};
        p.effect->getParameterDisplay(Korventon::kOutGainId, text);
        return std::string(text);
    };
    // The declarators run from left to right, so the stored gain is 0 afterwards. When
    // display(1.0f) still equals one below, the text must come from the request and not from the
    // parameter.
    const std::string one = current(1.0f), zero = current(0.0f);
    EXPECT_NE(one, zero);
    EXPECT_EQ(display(1.5f), one);
    EXPECT_EQ(display(-0.2f), zero);
    EXPECT_EQ(display(std::nanf("")), zero);
    EXPECT_EQ(display(1.0f), one);
}

TEST(Shell, ParameterPropertiesFollowTheirTable)
{
    Plugin p;
    // Steps are fractions of the normalized range: 0.2 crosses it in five steps, 1/35 in 35. Index
    // 20 has a small step of half its large one.
    struct Case {
        VstInt32 index;
        VstInt32 flags;
        float step, small, large;
    } cases[] = {
        {9, 4, 0.01f, 0.01f, 0.02f}, {11, 5, 0.5f, 0.5f, 0.5f},
        {0, 5, 0.5f, 0.5f, 0.5f},    {4, 4, 0.5f, 0.5f, 0.5f},
        {8, 4, 0.2f, 0.2f, 0.2f},    {20, 4, 1.0f / 35, 1.0f / 70, 1.0f / 35},
    };
    for (const Case& c : cases) {
        VstParameterProperties props{};
        ASSERT_TRUE(p.effect->getParameterProperties(c.index, &props)) << c.index;
        EXPECT_EQ(props.flags, c.flags) << c.index;
        EXPECT_FLOAT_EQ(props.stepFloat, c.step) << c.index;
        EXPECT_FLOAT_EQ(props.smallStepFloat, c.small) << c.index;
        EXPECT_FLOAT_EQ(props.largeStepFloat, c.large) << c.index;
        EXPECT_LE(std::strlen(props.shortLabel), 7u);
    }
    // 44 is the first index past the end; index 3 is valid, so the second refusal is due to the
    // null pointer alone.
    VstParameterProperties props{};
    EXPECT_FALSE(p.effect->getParameterProperties(44, &props));
    EXPECT_FALSE(p.effect->getParameterProperties(3, nullptr));
    EXPECT_TRUE(p.effect->canParameterBeAutomated(20));
    EXPECT_FALSE(p.effect->canParameterBeAutomated(-1));
}

TEST(Shell, SpeakerArrangementsChooseMonoOrStereo)
{
    Plugin p;
    VstSpeakerArrangement one{}, two{};
    one.numChannels = 1;
    two.numChannels = 2;
    EXPECT_TRUE(p.effect->setSpeakerArrangement(&one, &one));
    EXPECT_EQ(p.effect->stereoInput, 0);
    EXPECT_EQ(p.effect->stereoOutput, 0);
    EXPECT_TRUE(p.effect->setSpeakerArrangement(&one, &two));
    EXPECT_EQ(p.effect->stereoInput, 0);
    EXPECT_EQ(p.effect->stereoOutput, 1);
    // Stereo in with mono out is refused, in line with the -1 for 2in1out, yet the call still has
    // an effect: the input flag goes from 0 to 1, leaving stereo on both sides.
    EXPECT_FALSE(p.effect->setSpeakerArrangement(&two, &one));
    EXPECT_EQ(p.effect->stereoInput, 1);
    EXPECT_EQ(p.effect->stereoOutput, 1);
    EXPECT_TRUE(p.effect->setSpeakerArrangement(&two, &two));
    EXPECT_FALSE(p.effect->setSpeakerArrangement(nullptr, nullptr));
    EXPECT_EQ(p.effect->stereoOutput, 1);
}

TEST(Shell, PinsAndProgramNames)
{
    Plugin p;
    VstPinProperties pin{};
    // Pin indices count from 0 and the labels from 1, so index 1 reads "2 In".
    ASSERT_TRUE(p.effect->getInputProperties(1, &pin));
    EXPECT_STREQ(pin.label, "KVT Lumivar 2 In");
    EXPECT_EQ(pin.flags, 3);
    ASSERT_TRUE(p.effect->getOutputProperties(0, &pin));
    EXPECT_STREQ(pin.label, "KVT Lumivar 1 Out");
    EXPECT_FALSE(p.effect->getOutputProperties(2, &pin));
    EXPECT_FALSE(p.effect->getInputProperties(0, nullptr));

    char name[64];
    // 36 names, 0 to 35, can be listed although the effect record counts a single program.
    EXPECT_TRUE(p.effect->getProgramNameIndexed(0, 35, name));
    EXPECT_LE(std::strlen(name), 23u);
    EXPECT_FALSE(p.effect->getProgramNameIndexed(0, 36, name));
    EXPECT_FALSE(p.effect->getProgramNameIndexed(0, -1, name));
    char longName[] = "A name of thirty characters!!";
    p.effect->setProgramName(longName);
    p.effect->getProgramName(name);
    // 23 characters and a terminator are kept, which leaves "A name of thirty charac".
    EXPECT_EQ(std::string(name), std::string(longName).substr(0, 23));
    EXPECT_EQ(p.effect->getProgram(), 0);
}

TEST(Shell, TheChunkRestoresTheWholeStateAndRefusesWhatIsNotAChunk)
{
    Plugin p;
    void* data = nullptr;
    const VstInt32 size = p.effect->getChunk(&data, false);
    ASSERT_EQ(size, 58193);
    // Copied at once, since data points to memory the test does not own and later getChunk calls
    // may write there again.
    const std::vector<uint8_t> saved(static_cast<uint8_t*>(data),
                                     static_cast<uint8_t*>(data) + size);
    EXPECT_EQ(saved[3], 2);  // 00 00 00 02, then the magic
    EXPECT_EQ(saved[4], 0x76);

    char name[] = "Renamed";
    p.effect->setProgramName(name);
    p.effect->setParameter(Korventon::kOutGainId, 0.9f);
    std::vector<uint8_t> copy = saved;
    ASSERT_EQ(p.effect->setChunk(copy.data(), VstInt32(copy.size()), false), 0);
    char shown[64];
    p.effect->getProgramName(shown);
    EXPECT_STRNE(shown, "Renamed");
    p.effect->getChunk(&data, false);
    // Equal bytes show that both the renamed program and the changed gain went back to the saved
    // state.
    EXPECT_EQ(0, std::memcmp(data, saved.data(), saved.size()));

    // Truncated, empty or absent: refused, and nothing changes.
    p.effect->setProgramName(name);
    for (VstInt32 cut : {0, 5, 40, 49, 1000, 58192}) {
        std::vector<uint8_t> part(saved.begin(), saved.begin() + cut);
        // An empty vector may return a null data pointer. One spare byte keeps the cut of 0 a test
        // of an empty chunk, apart from the null case below; the size passed on is still cut.
        part.resize(std::max<VstInt32>(cut, 1));
        EXPECT_EQ(p.effect->setChunk(part.data(), cut, false), -1) << cut;
    }
    EXPECT_EQ(p.effect->setChunk(nullptr, 58193, false), -1);
    EXPECT_EQ(p.effect->getChunk(nullptr, false), 0);
    p.effect->getProgramName(shown);
    EXPECT_STREQ(shown, "Renamed");
}
