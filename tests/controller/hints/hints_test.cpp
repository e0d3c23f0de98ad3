// Hints and long names: the texts for each tag, within their buffers.
#include "hints/parameter_hints.h"
#include "hints/verbose_names.h"
#include "template_controller3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace Korventon;

namespace {

// Checks the hint and long-name writers by handing them buffers longer than they may use, filled
// beforehand with this byte. What is left of the fill afterwards tells three outcomes apart: text
// written, the buffer cleared, or nothing touched. The hint tests call the free function with a
// state and a tempo of their own choice; one test goes through a real controller to see which of
// its parameters supplies that state.
constexpr char kCanary = '\x5A';

// A hint written into a buffer that is larger than it has to be, so that a
// write past the 129 bytes shows.
struct HintBuffer {
    char bytes[200];
    HintBuffer() { std::memset(bytes, kCanary, sizeof bytes); }
    bool untouched(size_t from) const
    {
        for (size_t i = from; i < sizeof bytes; ++i)
            if (bytes[i] != kCanary) return false;
        return true;
    }
    // A tag without a hint must clear all 129 bytes, not just the first, and still leave the rest
    // of the buffer alone.
    bool zeroed() const
    {
        for (size_t i = 0; i < kHintTextSize; ++i)
            if (bytes[i] != 0) return false;
        return untouched(kHintTextSize);
    }
};

// Use this only for tags and states that do produce text: the conversion to std::string reads up
// to a zero byte, and an untouched buffer holds nothing but the fill. Tests of the untouched case
// work on HintBuffer directly.
std::string hint(int tag, double state, double tempo = 120.0)
{
    HintBuffer buffer;
    writeParameterHint(tag, state, tempo, buffer.bytes);
    return buffer.bytes;
}

struct HintCase {
    int tag;
    double state;
    const char* text;
};

const HintCase kHintCases[] = {
    {0, 1.0, "Bypass - click to turn off bypass and enable all processing inside the plug-in"},
    {0, 0.0, "Bypass - click to bypass all processing inside the plug-in"},
    {1, 1.0, "Tempo Sync - currently ON [BPM: 120.00], click to disable"},
    {1, 0.0, "Tempo Sync - currently OFF, click to enable"},
    {2, 1.0, "Mode - BD mode: speeds/inertia params are set in BASE/DEVIATION pairs"},
    {2, 0.75,
     "Mode - Link mode: speeds/inertia params are LR values with a constant ratio (linked)"},
    {2, 0.25, "Mode - LR mode: speeds/inertia params are separate values (LEFT/RIGHT)"},
    {4, 0.5, "Currently selected configuration: High Resolution (smoother)"},
    {7, 0.2, "Controls the ratio between the wet (vibrato) signal and the dry signal"},
    {7, 0.0, "Chorus mix - no effect in the Vibrato (V) modes"},
    {8, 1.0, "Mode selector - currently selected: C3 (deep chorus)"},
    {9, 1.0, "Lever - sets the scanner speed to either SLOW, STOP or FAST"},
    {10, 0.0,
     "Speed button - when pressed, sets the lever to FAST, when released, sets it to SLOW"},
    {20, 1.0, "Controls the base frequency of the FAST rotation for both channels"},
    {20, 0.5, "Controls the FAST rotation frequency for both channels (right channel is linked)"},
    {20, 0.0, "Controls the FAST rotation frequency for the left channel"},
    {29, 0.0, "Sets the deceleration time for the right channel"},
    {25, 0.0, "Controls the scanner position phase offset between the L channel and the R channel"},
    {35, 0.0, "Controls the scanner position phase offset between the L channel and the R channel"},
    {267, 0.0,
     "Indicates the rotational phase difference between the left channel and the right channel"},
    {327, 0.0,
     "MIDI Channel - allows you to select the MIDI channel to receive MIDI CC messages from"},
    {337, 0.0, "Click to open the KVT Lumivar Operation Manual"},
};

}  // namespace

TEST(Hints, EachTagGetsItsText)
{
    for (const HintCase& c : kHintCases)
        EXPECT_EQ(hint(c.tag, c.state), c.text) << c.tag << " at " << c.state;
    EXPECT_EQ(hint(1, 1.0, 100.0), "Tempo Sync - currently ON [BPM: 100.00], click to disable");
}

TEST(Hints, ExactlyTheTagsWithAHintGetText)
{
    // The full list of described tags, gaps included. Giving another tag a hint means extending it
    // here, since the loop demands a cleared buffer for the tags it rejects.
    auto hasHint = [](int tag) {
        return (tag >= 0 && tag <= 37 && tag != 3 && tag != 15 && tag != 19 && tag != 24 &&
                tag != 34) ||
               tag == 267 || (tag >= 303 && tag <= 308) || tag == 313 || tag == 314 ||
               (tag >= 316 && tag <= 337);
    };
    for (int tag = -3; tag <= 400; ++tag) {
        // These two fall inside the 316 to 337 range but neither get text nor clear the buffer;
        // the next test covers them.
        if (tag == 328 || tag == 329) continue;
        HintBuffer buffer;
        writeParameterHint(tag, 0.5, 120.0, buffer.bytes);
        if (hasHint(tag))
            EXPECT_GE(std::strlen(buffer.bytes), 20u) << tag;
        else
            EXPECT_TRUE(buffer.zeroed()) << tag;
    }
}

TEST(Hints, ArrowTagsAndUndescribedStatesLeaveTheBuffer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The last three are described tags in states that no text covers. NaN fails every ordered
    // comparison, and 1.5 and -0.2 lie outside 0 to 1. A caller therefore has to give the buffer
    // its contents beforehand.
    const HintCase cases[] = {
        {328, 0.5, ""}, {329, 0.5, ""}, {8, nan, ""}, {2, 1.5, ""}, {7, -0.2, ""}};
    for (const HintCase& c : cases) {
        HintBuffer buffer;
        writeParameterHint(c.tag, c.state, 120.0, buffer.bytes);
        EXPECT_TRUE(buffer.untouched(0)) << c.tag;
    }
}

TEST(Hints, EveryHintFitsItsBuffer)
{
    for (int tag = -2; tag <= 345; ++tag) {
        for (double state : {0.0, 0.2, 0.5, 1.0}) {
            HintBuffer buffer;
            // A tempo of 1e300 has 301 digits before the decimal point, far more than 129 bytes
            // hold, so the Tempo Sync text has to be cut off and still end in a zero.
            writeParameterHint(tag, state, 1e300, buffer.bytes);
            ASSERT_TRUE(buffer.untouched(kHintTextSize)) << tag;
            if (!buffer.untouched(0)) {
                ASSERT_EQ(buffer.bytes[kHintTextSize - 1], 0) << tag;
            }
        }
    }
}

TEST(Hints, ControllerDescribesItsCurrentValues)
{
    // false makes the pointer take over the reference that new created instead of adding a second
    // one, which would never be released.
    Steinberg::IPtr<Steinberg::Vst::TemplateController3> controller(
        new Steinberg::Vst::TemplateController3, false);
    ASSERT_EQ(controller->initialize(nullptr), Steinberg::kResultOk);
    char text[kHintTextSize];
    controller->setParamNormalized(8, 0.2);
    // Parameter 8 was set, yet the hint asked for is 7: the controller has to look up the mode
    // selector's value. Tag 26 below depends on parameter 2 in the same way.
    controller->getParameterHint(7, text);
    EXPECT_STREQ(text, "Controls the ratio between the wet (vibrato) signal and the dry signal");
    controller->setParamNormalized(2, 0.5);
    controller->getParameterHint(26, text);
    EXPECT_STREQ(text, "Sets the acceleration time for both channels (right channel is linked)");
    controller->setParamNormalized(1, 1.0);
    controller->getParameterHint(1, text);
    EXPECT_STREQ(text, "Tempo Sync - currently ON [BPM: 120.00], click to disable");
}

TEST(VerboseNames, UserParametersHaveLongNames)
{
    const struct {
        int id;
        const char* name;
    } cases[] = {{0, "Bypass"},
                 {2, "Mode (LR/Link/BD)"},
                 {8, "Type"},
                 {16, "LPF Freq"},
                 {21, "RIGHT/DEV FAST Speed"},
                 {37, "Speed Mode"},
                 {3, "ERR"},
                 {38, "ERR"},
                 {43, "ERR"},
                 {44, "ERR"},
                 {-1, "ERR"}};
    for (const auto& c : cases) {
        char name[kVerboseNameSize];
        writeVerboseName(c.id, name);
        EXPECT_STREQ(name, c.name) << c.id;
    }
    // Runs one past the valid ids at both ends. A length below kVerboseNameSize proves that the
    // terminator is inside the buffer, and the 16 extra bytes show any write beyond it.
    for (int id = -1; id <= 44; ++id) {
        char buffer[kVerboseNameSize + 16];
        std::memset(buffer, kCanary, sizeof buffer);
        writeVerboseName(id, buffer);
        EXPECT_LT(std::strlen(buffer), kVerboseNameSize);
        for (size_t i = kVerboseNameSize; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], kCanary) << id;
    }
}
