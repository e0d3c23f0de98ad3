// The library's spare parameter classes and value helpers on their main paths.
#include "params/further/level_parameters.h"
#include "params/further/number_parameters.h"
#include "params/further/switch_parameters.h"
#include "params/further/value_helpers.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <map>

using namespace KVT;
using namespace Korventon;
using Steinberg::IPtr;
using Steinberg::Vst::Parameter;

namespace {

std::map<std::string, IPtr<Parameter>> makeParameters()
{
    std::map<std::string, IPtr<Parameter>> p;
    // Each new object is handed over without an extra reference, so the map is its sole owner
    // here.
    auto add = [&p](const char* name, Parameter* parameter) {
        p[name] = IPtr<Parameter>(parameter, false);
    };
    add("TwelveDB", new TwelveDBGainParameter(1, 1, u"Gain"));
    add("Percent", new PercentParameter(1, 2, u"Amount"));
    add("SpeakerDelay", new SpeakerDelayParameter(1, 3, u"Delay"));
    add("Stop", new StopParameter(1, 4, u"Motor"));
    add("Route", new RouteParameter(1, 5, u"Route"));
    add("Wet", new WetParameter(1, 6, u"Wet"));
    add("MainGain", new MainGainParameter(1, 7, u"Main"));
    add("Discrete", new DiscreteLinearParameter(1, 8, u"Steps", nullptr, 1, 8, 1));
    // A step of 0 cannot divide the range into values. The class has to survive this and shows
    // "bad" instead.
    add("NoStep", new DiscreteLinearParameter(1, 9, u"Broken", nullptr, 1, 8, 0));
    add("ScanType", new ScanTypeParameter(1, 10, u"Scan"));
    // This class lives in the Steinberg::Vst namespace and takes its title first, unlike the
    // others.
    add("Channel", new Steinberg::Vst::ChannelParameter(u"Channel", 1, 11));
    return p;
}

// SpeakerDelay shows milliseconds and, in brackets, the metres sound travels in that time: 50 ms
// is about 17 m. Discrete has eight values from 1 to 8, so the middle reads 5. The last two rows
// lie beyond the 32-bit integer range and must give an empty text.
const struct {
    const char* parameter;
    double value;
    const char* text;
} kTextCases[] = {
    {"TwelveDB", 0.0, "-12.00"},
    {"TwelveDB", 1.0, "12.00"},
    {"Percent", 0.255, "25.50"},
    {"SpeakerDelay", 0.0, "0.0(0)"},
    {"SpeakerDelay", 1.0, "50.0(17)"},
    {"Stop", 0.0, "Running"},
    {"Stop", 1.0, "Stopped"},
    {"Route", 0.0, "Middle"},
    {"Route", 0.5, "Stereo"},
    {"Route", 1.0, "Side"},
    {"Wet", 1.0, "0.00"},
    {"Wet", 0.0, "-inf"},
    {"MainGain", 0.0, "-oo"},
    {"MainGain", 0.5, "0.00"},
    {"MainGain", 1.0, "12.00"},
    {"Discrete", 0.0, "1"},
    {"Discrete", 0.5, "5"},
    {"Discrete", 1.0, "8"},
    {"NoStep", 0.5, "bad"},
    {"ScanType", 0.0, "lin"},
    {"ScanType", 0.5, "tanh"},
    {"ScanType", 1.0, "sine"},
    {"Channel", 0.25, "Left"},
    {"Channel", 0.75, "Right"},
    {"Discrete", 4e9, ""},
    {"Route", -1e20, ""},
};

}  // namespace

TEST(FurtherParameters, TextsOfTheirValues)
{
    auto parameters = makeParameters();
    for (const auto& c : kTextCases)
        EXPECT_EQ(textOf(*parameters[c.parameter], c.value), c.text)
            << c.parameter << " at " << c.value;
    EXPECT_EQ(parameters["Discrete"]->getInfo().stepCount, 8);
    EXPECT_EQ(parameters["Channel"]->getInfo().stepCount, 4);
    EXPECT_EQ(narrow(parameters["SpeakerDelay"]->getInfo().units), "ms (m)");
}

TEST(FurtherParameters, LevelsReadDecibelsAndPercent)
{
    auto parameters = makeParameters();
    // TwelveDB covers -12 to 12 dB, so 0 becomes 12 / 24 = 0.5, and 20 or -20 is held at the
    // nearer end. Wet ends at 0 dB, which is why 3 gives 1.0.
    const struct {
        const char* parameter;
        const char16_t* text;
        double value;
    } cases[] = {
        {"TwelveDB", u"20", 1.0}, {"TwelveDB", u"-20", 0.0}, {"TwelveDB", u"0", 0.5},
        {"Percent", u"42", 0.42}, {"Percent", u"150", 1.0},  {"Wet", u"3", 1.0},
        {"MainGain", u"0", 0.5},  {"MainGain", u"40", 1.0},
    };
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_TRUE(parameters[c.parameter]->fromString(c.text, value)) << c.parameter;
        // Going through decibels involves logarithms, so the result is compared with a small
        // tolerance.
        EXPECT_NEAR(value, c.value, 1e-5) << c.parameter;
    }
    double value = -1.0;
    EXPECT_FALSE(parameters["TwelveDB"]->fromString(u"loud", value));
    // Discrete refuses even "3", a number within its range, because it reads no text at all.
    EXPECT_FALSE(parameters["Discrete"]->fromString(u"3", value));
    EXPECT_FALSE(parameters["Route"]->fromString(u"Left", value));
}

TEST(ValueHelpers, StepsCountsAndBytes)
{
    EXPECT_DOUBLE_EQ(getFractionForControl(0.0, false), 96.0);
    EXPECT_DOUBLE_EQ(getFractionForControl(0.0, true), 0.25);
    // A control value above 1.0 is answered with -1.0.
    EXPECT_DOUBLE_EQ(getFractionForControl(1.5, false), -1.0);

    // The range is cut into n equal parts numbered from 0. 0.3 * 4 = 1.2 gives part 1, while 1.0
    // would give 4 and is held at the last part, 3. Negative input is held at 0.
    EXPECT_EQ(paramContToLong(1.0f, 4), 3);
    EXPECT_EQ(paramContToLong(0.3f, 4), 1);
    EXPECT_EQ(paramContToLong(-5.0f, 4), 0);
    EXPECT_EQ(float2long(0.5f, 4), 2);
    EXPECT_EQ(float2long(1.0f, 4), 3);
    EXPECT_FLOAT_EQ(long2float(0, 4), 0.125f);
    // The middle of each part, not a division of whole numbers.
    EXPECT_FLOAT_EQ(paramLongToCont(0, 4), 0.125f);
    EXPECT_FLOAT_EQ(paramLongToCont(3, 4), 0.875f);
    // The middle of a part survives the way back: part 2 of 5 is 2.5 / 5 = 0.5, and 0.5 * 5 = 2.5
    // is cut to 2.
    EXPECT_EQ(paramContToLong(paramLongToCont(2, 5), 5), 2);
    // With zero parts both directions return 0 instead of dividing by zero.
    EXPECT_EQ(paramContToLong(0.5f, 0), 0);
    EXPECT_FLOAT_EQ(paramLongToCont(1, 0), 0.0f);

    unsigned char bytes[4] = {1, 2, 3, 4};
    // The four bytes are reversed in place, so the array must hold at least four: 1, 2, 3, 4
    // becomes 4, 3, 2, 1.
    mySwapBytes(bytes);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[1], 3);
}
