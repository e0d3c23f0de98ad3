// The speed and inertia pairs switch faces, convert both ways and sync to tempo.
#include "params/exponential_forms.h"
#include "params/variation_mode_parameter.h"
#include "text_helpers.h"
#include "user_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KVT;
using namespace Korventon;
using Steinberg::FCast;
using Steinberg::Vst::ParamID;

namespace {

constexpr double kBD = 1.0;
constexpr double kLink = 0.5;
constexpr double kLR = 0.0;

// The eight pairs and the Mode as the controller builds them.
class VariationPairs : public testing::Test
{
protected:
    void SetUp() override
    {
        Korventon::addUserParameters(container, list);
        mode = FCast<VariationModeParameter>(container.getParameter(2));
        ASSERT_NE(mode, nullptr);
    }

    VariationParameter& p(ParamID id)
    {
        return *FCast<VariationParameter>(container.getParameter(id));
    }

    // As a preset load does it: the values arrive in the face the mode shows.
    void loadPair(double modeValue, ParamID left, double leftValue, ParamID right,
                  double rightValue)
    {
        mode->conversionEnabled(false);
        mode->setNormalized(modeValue);
        p(left).setNormalized(leftValue);
        p(right).setNormalized(rightValue);
        mode->conversionEnabled(true);
    }

    VariationParameterList list;
    Steinberg::Vst::ParameterContainer container;
    VariationModeParameter* mode = nullptr;
};

}  // namespace

TEST_F(VariationPairs, ModeNamesAndTheOneRoundingRule)
{
    EXPECT_EQ(textOf(*mode, 1.0), "B D");
    EXPECT_EQ(textOf(*mode, 0.5), "Link");
    EXPECT_EQ(textOf(*mode, 0.0), "L R");
    EXPECT_EQ(textOf(*mode, 1.5), "");
    // Exactly halfway between two modes the variation rule decides, everywhere.
    EXPECT_EQ(variationModeIndex(0.25), kModeLeftRight);
    EXPECT_EQ(variationModeIndex(0.75), kModeLink);
    EXPECT_EQ(textOf(*mode, 0.25), "L R");
    EXPECT_EQ(textOf(*mode, 0.75), "Link");

    EXPECT_EQ(mode->getModeIndex(), -1);
    EXPECT_TRUE(mode->setNormalized(0.6));
    EXPECT_EQ(mode->getModeIndex(), kModeLink);
    EXPECT_DOUBLE_EQ(mode->getNormalized(), 0.6);
    // Out-of-range values select the nearer end instead of a mode that is none.
    mode->setNormalized(7.0);
    EXPECT_EQ(mode->getModeIndex(), kModeBaseDeviation);
    for (VariationParameter* parameter : list)
        EXPECT_EQ(parameter->getFaceMode(), kModeBaseDeviation);
}

TEST_F(VariationPairs, ListIsSwitchedLeftBaseFirst)
{
    const ParamID order[] = {26, 28, 30, 20, 27, 29, 31, 21};
    ASSERT_EQ(list.size(), 8u);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->getInfo().id, order[i]);
    EXPECT_EQ(p(21).getPartner(), &p(20));
    EXPECT_EQ(p(27).getPartner(), &p(26));
    EXPECT_EQ(p(20).getPartner(), nullptr);
    for (ParamID id : {20, 21, 30, 31}) EXPECT_TRUE(p(id).getReversedSteps()) << id;
    for (ParamID id : {26, 27, 28, 29}) EXPECT_FALSE(p(id).getReversedSteps()) << id;
}

TEST_F(VariationPairs, FacesCarryTheirTitlesAndUnits)
{
    mode->setNormalized(kLR);
    EXPECT_EQ(narrow(p(21).getInfo().title), "FastR/V");
    EXPECT_EQ(narrow(p(21).getInfo().units), "Hz");
    EXPECT_EQ(narrow(p(27).getInfo().units), "s");
    mode->setNormalized(kBD);
    EXPECT_EQ(narrow(p(21).getInfo().units), "x");
    EXPECT_EQ(narrow(p(20).getInfo().units), "Hz");
    mode->setSync(kSyncOn);
    EXPECT_EQ(narrow(p(20).getInfo().units), "");
    EXPECT_EQ(narrow(p(21).getInfo().units), "");
}

TEST_F(VariationPairs, FreeSpeedsConvertToLeftRightAndBack)
{
    loadPair(kBD, 20, 0.5, 21, 0.5);
    mode->setNormalized(kLR);
    EXPECT_NEAR(p(20).getNormalized(), 0.5, 1e-9);
    EXPECT_NEAR(p(21).getNormalized(), 0.5, 1e-9);

    // Base 5 Hz, ratio 2: left 5/sqrt 2, right 5 sqrt 2.
    loadPair(kBD, 30, speedToNormalized(5.0), 31, 1.0);
    mode->setNormalized(kLink);
    double left = kSpeedForm.plain(p(30).getNormalized());
    double right = kSpeedForm.plain(p(31).getNormalized());
    EXPECT_NEAR(left, 5.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(right, 5.0 * std::sqrt(2.0), 1e-9);

    // Computed back from those left and right values (not restored).
    loadPair(kLR, 30, speedToNormalized(left), 31, speedToNormalized(right));
    mode->setNormalized(kBD);
    EXPECT_NEAR(p(31).getNormalized(), 1.0, 1e-9);
    EXPECT_NEAR(kSpeedForm.plain(p(30).getNormalized()), 5.0, 1e-9);
}

TEST_F(VariationPairs, SpeedConversionEdges)
{
    // A stopped channel has no ratio: base 0, deviation 0.5.
    loadPair(kLR, 20, 0.0, 21, 0.7);
    mode->setNormalized(kBD);
    EXPECT_DOUBLE_EQ(p(20).getNormalized(), 0.0);
    EXPECT_NEAR(p(21).getNormalized(), 0.5, 1e-12);

    // 10 Hz comes out a hair below 1 and is limited to exactly 1.0.
    loadPair(kBD, 20, 1.0, 21, 0.5);
    mode->setNormalized(kLR);
    EXPECT_EQ(p(20).getNormalized(), 1.0);
    EXPECT_EQ(p(21).getNormalized(), 1.0);
}

TEST_F(VariationPairs, FreeTimesConvertToLeftRightAndBack)
{
    loadPair(kBD, 26, 0.5, 27, 1.0);  // 2 s, L/R = 2
    mode->setNormalized(kLR);
    EXPECT_NEAR(kTimeForm.plain(p(26).getNormalized()), 2.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(kTimeForm.plain(p(27).getNormalized()), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(p(26).getNormalized(), 0.5998, 1e-4);
    EXPECT_NEAR(p(27).getNormalized(), 0.4068, 1e-4);

    double left = p(26).getNormalized();
    double right = p(27).getNormalized();
    loadPair(kLR, 26, left, 27, right);
    mode->setNormalized(kBD);
    EXPECT_NEAR(p(27).getNormalized(), 1.0, 1e-9);
    EXPECT_NEAR(p(26).getNormalized(), 0.5, 1e-9);
}

TEST_F(VariationPairs, RoundTripsWithoutEditsGiveBackTheSameValues)
{
    loadPair(kBD, 28, 0.3, 29, 0.8);
    loadPair(kBD, 20, 0.123, 21, 0.97);
    mode->setNormalized(kLR);
    mode->setNormalized(kBD);
    EXPECT_EQ(p(28).getNormalized(), 0.3);
    EXPECT_EQ(p(29).getNormalized(), 0.8);
    EXPECT_EQ(p(20).getNormalized(), 0.123);
    EXPECT_EQ(p(21).getNormalized(), 0.97);

    mode->setNormalized(kLR);
    double left = p(20).getNormalized();
    double right = p(21).getNormalized();
    mode->setNormalized(kBD);
    mode->setNormalized(kLink);
    EXPECT_EQ(p(20).getNormalized(), left);
    EXPECT_EQ(p(21).getNormalized(), right);

    // An edit makes the next switch compute afresh.
    p(21).setNormalized(0.5);
    mode->setNormalized(kBD);
    EXPECT_NE(p(21).getNormalized(), 0.97);
}

TEST_F(VariationPairs, LinkAndLeftRightShowOneFaceWithoutConverting)
{
    loadPair(kLR, 20, 0.2, 21, 0.9);
    mode->setNormalized(kLink);
    mode->setNormalized(kLR);
    EXPECT_EQ(p(20).getNormalized(), 0.2);
    EXPECT_EQ(p(21).getNormalized(), 0.9);
    EXPECT_EQ(p(21).getFaceMode(), kModeLeftRight);
}

TEST_F(VariationPairs, SwitchWithoutConversionDoesNotRestoreStaleValues)
{
    // Convert once (remembering left/right values), then let a preset put the
    // pair back into base/deviation unconverted, with values equal to those
    // the left/right face held.
    loadPair(kBD, 20, 0.5, 21, 0.5);
    mode->setNormalized(kLR);
    loadPair(kBD, 20, 0.5, 21, 0.5);
    mode->setNormalized(kLR);
    // The pair is computed from its base and deviation, not taken from
    // the initial remembered (0, 0).
    EXPECT_NEAR(p(20).getNormalized(), 0.5, 1e-9);
    EXPECT_NEAR(p(21).getNormalized(), 0.5, 1e-9);
}

TEST_F(VariationPairs, SyncedSpeedsSnapToNearestNoteSteps)
{
    mode->setSync(kSyncOn);
    const double quarter = 9.0 / 31.0;  // "1/4", 2 Hz at 120 BPM
    loadPair(kBD, 20, quarter, 21, 0.5);
    mode->setNormalized(kLR);
    EXPECT_DOUBLE_EQ(p(20).getNormalized(), quarter);
    EXPECT_DOUBLE_EQ(p(21).getNormalized(), quarter);

    // Ratio 2: 1.414 Hz and 2.828 Hz lie nearest to "1/4." and "1/8.".
    loadPair(kBD, 20, quarter, 21, 1.0);
    mode->setNormalized(kLR);
    EXPECT_DOUBLE_EQ(p(20).getNormalized(), 7.0 / 31.0);
    EXPECT_DOUBLE_EQ(p(21).getNormalized(), 11.0 / 31.0);
    EXPECT_EQ(textOf(p(20), p(20).getNormalized()), "1/4.");
    EXPECT_EQ(textOf(p(21), p(21).getNormalized()), "1/8.");
}

TEST_F(VariationPairs, SyncedTimesSnapToNearestNoteSteps)
{
    mode->setSync(kSyncOn);
    const double quarter = 22.0 / 31.0;  // "1/4", 0.5 s at 120 BPM
    loadPair(kBD, 26, quarter, 27, 0.5);
    mode->setNormalized(kLR);
    EXPECT_DOUBLE_EQ(p(26).getNormalized(), quarter);
    EXPECT_DOUBLE_EQ(p(27).getNormalized(), quarter);

    // While synced every switch computes afresh: back to the step nearest to
    // the geometric mean, with ratio 1.
    p(27).setNormalized(24.0 / 31.0);  // "1/4.", 0.75 s
    mode->setNormalized(kBD);
    mode->setNormalized(kLR);
    mode->setNormalized(kBD);
    EXPECT_DOUBLE_EQ(p(26).getNormalized(), 23.0 / 31.0);  // nearest to 0.61 s: "1/2t"
    EXPECT_NEAR(kRatioForm.plain(p(27).getNormalized()), 0.5 / 0.75, 1e-9);
}

TEST_F(VariationPairs, SyncedDisplayShowsNoteSteps)
{
    mode->setNormalized(kLR);
    mode->setSync(kSyncOn);
    EXPECT_EQ(textOf(p(20), 1.0), "1/64t");
    EXPECT_EQ(textOf(p(20), 0.0), "4");
    EXPECT_EQ(textOf(p(26), 0.0), "1/64t");
    EXPECT_EQ(textOf(p(26), 1.0), "4");
    EXPECT_EQ(textOf(p(26), 22.0 / 31.0), "1/4");
    // Values no step stands for.
    EXPECT_EQ(textOf(p(26), 1.2), "bad");
    EXPECT_EQ(textOf(p(20), -1e300), "bad");
    EXPECT_EQ(textOf(p(20), std::numeric_limits<double>::quiet_NaN()), "bad");

    mode->setNormalized(kBD);
    EXPECT_EQ(textOf(p(21), 0.5), "1.00");   // the deviation stays a ratio
    EXPECT_EQ(textOf(p(30), 1.0), "1/64t");  // its partner a note step
    mode->setSync(kSyncFree);
    EXPECT_EQ(textOf(p(30), 0.5), "6.87");
}

TEST_F(VariationPairs, UnusableTempoLeavesConversionsFinite)
{
    mode->setSync(kSyncOn);
    for (double bpm : {0.0, -120.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
        mode->setTempo(bpm);
    for (VariationParameter* parameter : list) EXPECT_DOUBLE_EQ(parameter->getTempo(), 120.0);

    loadPair(kBD, 26, 0.4, 27, 0.9);
    loadPair(kBD, 20, 0.4, 21, 0.9);
    mode->setNormalized(kLR);
    mode->setNormalized(kLink);
    p(27).setNormalized(0.3);
    mode->setNormalized(kBD);
    for (VariationParameter* parameter : list) {
        EXPECT_TRUE(isNormalized(parameter->getNormalized())) << parameter->getInfo().id;
        EXPECT_FALSE(parameter->setNormalized(std::numeric_limits<double>::quiet_NaN()));
        EXPECT_TRUE(isNormalized(parameter->getNormalized()));
    }
}

TEST(VariationParameter, WithoutFacesKeepsNothing)
{
    Steinberg::IPtr<VariationParameter> empty(new VariationParameter(nullptr, nullptr), false);
    EXPECT_TRUE(empty->setNormalized(0.3));
    EXPECT_DOUBLE_EQ(empty->getNormalized(), -1.0);
    empty->setMode(kModeBaseDeviation);
    EXPECT_EQ(empty->getFaceMode(), kModeBaseDeviation);
}
