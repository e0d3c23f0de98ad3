// Every value class turns normalized values into the texts the user reads.
#include "params/choice_parameters.h"
#include "params/dummy_parameter.h"
#include "params/exponential_forms.h"
#include "params/lever_parameters.h"
#include "params/param_proc.h"
#include "params/percent_parameters.h"
#include "params/scale_parameters.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace KVT;
using namespace Korventon;
using Steinberg::IPtr;
using Steinberg::Vst::Parameter;

namespace {

// The SDK's flag for a parameter that can be automated.
constexpr Steinberg::int32 kAutomate = 1;

// One object of each class, as the plug-in configures them.
std::map<std::string, IPtr<Parameter>> makeParameters()
{
    std::map<std::string, IPtr<Parameter>> p;
    // The map adopts the initial reference of each object, so the parameters live as long as the
    // returned map and need no explicit release.
    auto add = [&p](const char* name, Parameter* parameter) {
        p[name] = IPtr<Parameter>(parameter, false);
    };
    add("OnOff", new OnOffParameter(kAutomate, 1, u"Sync"));
    add("Dummy", new DummyParameter(3, 0, u"ignored", false));
    add("Smooth", new SmoothParameter(kAutomate, 4, u"Quality"));
    add("Tremolo", new TremoloModeParameter(kAutomate, 5, u"Tremolo"));
    add("HiEQ", new EQModeParameter(kAutomate, 6, u"HiEQ"));
    add("ChorusMix", new ChorusMixParameter(kAutomate, 7, u"C-Mix"));
    add("Vibrato", new VibratoParameter(kAutomate, 8, u"VCmode", nullptr));
    // The null stands where a Lever would be given, so this object shows its own texts without
    // driving another parameter. The Lever tests below build a connected pair.
    add("LeverMode", new LeverModeParameter(kAutomate, 36, u"LvrMode", nullptr));
    add("SpeedMode", new SpeedModeParameter(kAutomate, 37, u"SpdMode"));
    add("Width", new LinearParameter(kAutomate, 13, u"InWidth", u"%", 0.0, 200.0, 1));
    add("TwoDigits", new LinearParameter(kAutomate, 50, u"Lin", nullptr, -1.0, 1.0, 2));
    add("Gain", new ExponentialParameter(kAutomate, 12, u"InGain", kGainForm.units, kGainForm.a,
                                         kGainForm.b, kGainForm.c, kGainForm.inDecibels));
    add("Time", new ExponentialParameter(kAutomate, 26, u"AccL/B", kTimeForm.units, kTimeForm.a,
                                         kTimeForm.b, kTimeForm.c, false));
    add("Speed", new ExponentialParameter(kAutomate, 20, u"FastL/B", kSpeedForm.units, kSpeedForm.a,
                                          kSpeedForm.b, kSpeedForm.c, false));
    add("Ratio", new ExponentialParameter(kAutomate, 21, u"FastR/V", kRatioForm.units, kRatioForm.a,
                                          kRatioForm.b, kRatioForm.c, false));
    // The range is exponential: 100 Hz times 200 to the power of the value. 0.5 gives 100 * 14.14
    // = 1414, shown as 1.41k, and 1.0 gives 20000. The text changes to k at 1000, between 0.43
    // (976) and 0.44 (1029).
    add("Cutoff", new CutoffParameter(kAutomate, 16, u"VibrLPF", 100.0, 200.0));
    add("Spread", new SpreadParameter(kAutomate, 25, u"FstSprd"));
    return p;
}

// The value is handed to the text conversion directly and never stored, which is why rows can hold
// numbers outside 0..1.
struct TextCase {
    const char* parameter;
    double value;
    const char* text;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const TextCase kTextCases[] = {
    {"OnOff", 0.0, "Off"}, {"OnOff", 0.49, "Off"}, {"OnOff", 0.5, "On"}, {"OnOff", 1.0, "On"},
    {"Dummy", 0.7, ""},
    {"Smooth", 0.0, "B3"}, {"Smooth", 0.5, "HiRes"}, {"Smooth", 0.74, "HiRes"},
    {"Smooth", 0.75, "Smooth"}, {"Smooth", 1.0, "Smooth"},
    {"Tremolo", 0.4252859950065613, "B3"}, {"Tremolo", 0.5, "STEADY"},
    {"Tremolo", 0.505, "STEADY"}, {"Tremolo", 0.51, "2%"}, {"Tremolo", 0.52, "4%"},
    {"Tremolo", 0.0, "-100%"}, {"Tremolo", 0.25, "-50%"}, {"Tremolo", 1.0, "100%"},
    {"HiEQ", 0.0, "MIN"}, {"HiEQ", 0.0001, "-99%"}, {"HiEQ", 0.5, "FLAT"}, {"HiEQ", 0.75, "B3"},
    {"HiEQ", 0.9, "80%"}, {"HiEQ", 0.9999, "99%"}, {"HiEQ", 1.0, "MAX"},
    {"ChorusMix", 0.36, "B3"}, {"ChorusMix", 0.5, "50 %"}, {"ChorusMix", 0.354, "35 %"},
    {"ChorusMix", 0.0, "0 %"}, {"ChorusMix", 1.0, "100 %"},
    {"Vibrato", 0.0, "V1"}, {"Vibrato", 0.2, "C1"}, {"Vibrato", 0.4, "V2"},
    {"Vibrato", 0.6, "C2"}, {"Vibrato", 0.8, "V3"}, {"Vibrato", 1.0, "C3"},
    {"LeverMode", 0.0, "Cont"}, {"LeverMode", 0.5, "Snap"}, {"LeverMode", 1.0, "Swi3"},
    {"SpeedMode", 0.0, "FastDwn"}, {"SpeedMode", 0.5, "FastUp"}, {"SpeedMode", 1.0, "Trigger"},
    {"Width", 0.0, "0.0"}, {"Width", 0.5, "100.0"}, {"Width", 1.0, "200.0"},
    {"TwoDigits", 0.25, "-0.50"},
    {"Gain", 0.0, "-oo"}, {"Gain", 0.5, "0.00"}, {"Gain", 1.0, "12.00"},
    {"Time", 0.0, "0.10"}, {"Time", 0.5, "2.00"}, {"Time", 1.0, "10.00"},
    {"Speed", 0.0, "0.00"}, {"Speed", 0.5, "6.87"}, {"Speed", 1.0, "10.00"},
    {"Ratio", 0.0, "0.50"}, {"Ratio", 0.5, "1.00"}, {"Ratio", 1.0, "2.00"},
    {"Cutoff", 0.0, "100"}, {"Cutoff", 0.43, "976"}, {"Cutoff", 0.44, "1.03k"},
    {"Cutoff", 0.5, "1.41k"}, {"Cutoff", 1.0, "20.00k"},
    {"Spread", 0.0, "-180"}, {"Spread", 0.5, "0"}, {"Spread", 1.0, "180"},
    // Hosts also ask for values a parameter cannot hold: no text, never a
    // float-to-int conversion out of range.
    {"Vibrato", 1e30, ""}, {"ChorusMix", -1e30, ""}, {"Tremolo", kNaN, ""},
    {"OnOff", 3e9, ""}, {"Gain", kNaN, ""}, {"Cutoff", 2.0, ""},
};
// clang-format on

}  // namespace

TEST(DisplayText, EveryClassShowsTheTextsOfItsValues)
{
    auto parameters = makeParameters();
    for (const TextCase& c : kTextCases) {
        // The map's index operator would insert a null pointer for a misspelt name and the next
        // line would dereference it, so the name is checked first.
        ASSERT_TRUE(parameters.count(c.parameter)) << c.parameter;
        EXPECT_EQ(textOf(*parameters[c.parameter], c.value), c.text)
            << c.parameter << " at " << c.value;
    }
}

TEST(DisplayText, LeverReadsAsItsLeverModeShowsIt)
{
    // The Lever is declared before the mode that receives its pointer, so it is destroyed after
    // it.
    IPtr<SpeedParameter> lever(new SpeedParameter(kAutomate, 9, u"Lever"), false);
    IPtr<LeverModeParameter> mode(new LeverModeParameter(kAutomate, 36, u"LvrMode", lever), false);
    // Continuous mode rounds to whole percent and names the two ends: 0.00499 rounds to 0 and
    // reads Slow, 0.005 reads 1, 0.996 rounds to 100 and reads Fast. Snap splits at 0.5. The
    // three-way switch rounds to the nearest of three positions, so 0.8 * 2 = 1.6 reads Fast.
    struct {
        double leverMode;
        double value;
        const char* text;
    } cases[] = {
        {0.0, 0.004, "Slow"}, {0.0, 0.00499, "Slow"}, {0.0, 0.005, "1"},   {0.0, 0.5, "50"},
        {0.0, 0.994, "99"},   {0.0, 0.996, "Fast"},   {0.5, 0.49, "Slow"}, {0.5, 0.5, "Fast"},
        {1.0, 0.0, "Slow"},   {1.0, 0.5, "Stop"},     {1.0, 0.8, "Fast"},
    };
    // Created at 1.0, the Lever Mode has already made the Lever a three-way switch.
    EXPECT_EQ(lever->getDisplayLeverMode(), kLeverSwitch3);
    for (const auto& c : cases) {
        // All rows share one pair, so the mode has to be set before the text is asked for.
        mode->setNormalized(c.leverMode);
        EXPECT_EQ(textOf(*lever, c.value), c.text) << c.leverMode << " " << c.value;
    }
}

TEST(DisplayText, LeverModeChangeRenotifiesAnUnchangedLever)
{
    IPtr<SpeedParameter> lever(new SpeedParameter(kAutomate, 9, u"Lever"), false);
    IPtr<LeverModeParameter> mode(new LeverModeParameter(kAutomate, 36, u"LvrMode", lever), false);
    EXPECT_FALSE(mode->setNormalized(1.0));  // the value it already has
    // setNormalized returns whether something changed. This is the baseline: storing the value the
    // Lever already has counts as no change.
    EXPECT_FALSE(lever->setNormalized(lever->getNormalized()));
    // The mode change alters what the Lever shows while its value stays the same, so the mode must
    // push the new display to the Lever itself.
    EXPECT_TRUE(mode->setNormalized(0.0));
    EXPECT_EQ(lever->getDisplayLeverMode(), kLeverContinuous);
    // The lever mode push counted as the Lever's change: repeating it is none.
    EXPECT_FALSE(lever->setNormalized(lever->getNormalized()));
}

TEST(DisplayText, ValuesAreClampedAndNaNIsNeverStored)
{
    auto parameters = makeParameters();
    for (auto& [name, parameter] : parameters) {
        // A known value goes in first, so the NaN check can tell a refused store from one that
        // replaced it. 0.25 also comes back unrounded from the stepped classes, which means that
        // choices are formed when texts are made, not when values are stored.
        parameter->setNormalized(0.25);
        EXPECT_FALSE(parameter->setNormalized(kNaN)) << name;
        EXPECT_DOUBLE_EQ(parameter->getNormalized(), 0.25) << name;
        parameter->setNormalized(7.0);
        EXPECT_DOUBLE_EQ(parameter->getNormalized(), 1.0) << name;
        parameter->setNormalized(-7.0);
        EXPECT_DOUBLE_EQ(parameter->getNormalized(), 0.0) << name;
    }
}

TEST(DisplayText, TitlesAreCutToFitTheirBuffer)
{
    // The SDK's title buffer holds 128 UTF-16 units. Of the 300 characters 127 fit, and the last
    // place must stay free for the terminator.
    std::u16string longTitle(300, u'T');
    IPtr<OnOffParameter> parameter(new OnOffParameter(kAutomate, 1, longTitle.c_str()), false);
    const auto& title = parameter->getInfo().title;
    EXPECT_EQ(title[127], 0);
    EXPECT_EQ(narrow(title).size(), 127u);
}

TEST(DisplayText, OnlyTheLinearClassReadsText)
{
    auto parameters = makeParameters();
    // -1.0 is no valid normalized value, so a call that reported success without writing would be
    // noticed.
    double value = -1.0;
    // Width runs from 0 to 200, so 150 becomes 150 / 200 = 0.75, while 900 is above the range and
    // is held at 1.0.
    EXPECT_TRUE(parameters["Width"]->fromString(u"150", value));
    EXPECT_DOUBLE_EQ(value, 0.75);
    EXPECT_TRUE(parameters["Width"]->fromString(u"900", value));
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_FALSE(parameters["Width"]->fromString(u"wide", value));
    // Number parsers commonly accept "nan", so it needs its own refusal; otherwise NaN could reach
    // a caller as a valid value.
    EXPECT_FALSE(parameters["Width"]->fromString(u"nan", value));
    EXPECT_FALSE(parameters["Gain"]->fromString(u"3", value));
    EXPECT_FALSE(parameters["OnOff"]->fromString(u"On", value));
}

TEST(ParamProc, AppendsTheUnitsAfterABlank)
{
    auto parameters = makeParameters();
    IPtr<LinearParameter> drive(new LinearParameter(kAutomate, 14, u"Drive", u"%", 0.0, 100.0, 1),
                                false);
    // The raw pointers are borrowed from the map and from drive, which both outlive the loop.
    struct {
        Parameter* parameter;
        float value;
        const char* text;
    } cases[] = {
        {drive, 0.5f, "50.0 %"},
        {parameters["Cutoff"], 1.0f, "20.00k Hz"},
        {parameters["Gain"], 0.0f, "-oo dB"},
        {parameters["ChorusMix"], 0.5f, "50 %"},  // no units: no blank
    };
    for (const auto& c : cases) {
        // The functions receive a bare pointer without a size, so the buffer has to have the
        // agreed kValueTextSize.
        char text[kValueTextSize] = {};
        EXPECT_TRUE(ParamProc(c.value, text, c.parameter));
        EXPECT_STREQ(text, c.text);
    }
    // With no parameter the call returns false and must leave the caller's buffer as it was.
    char untouched[kValueTextSize] = "keep";
    EXPECT_FALSE(ParamProc(0.5f, untouched, nullptr));
    EXPECT_STREQ(untouched, "keep");
}

TEST(ParamProc, DefaultProcessorWritesTheTextWithoutUnits)
{
    auto parameters = makeParameters();
    // The buffer starts with old text to show that it is replaced from the beginning, not appended
    // to.
    char text[kValueTextSize] = "old text";
    EXPECT_TRUE(DefaultParameterProcessor(1.0f, text, parameters["Cutoff"]));
    EXPECT_STREQ(text, "20.00k");
    EXPECT_FALSE(DefaultParameterProcessor(1.0f, text, nullptr));
}
