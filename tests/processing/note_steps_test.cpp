/*
 * Pins both ends of the 32-step note table and the markers that out-of-range lookups return.
 */
#include "note_steps.h"

#include <gtest/gtest.h>

using namespace Korventon;

TEST(NoteSteps, RatesFallFromTripletSixtyFourthToFourWholeNotes)
{
    EXPECT_STREQ(noteStepName(0), "1/64t");
    EXPECT_DOUBLE_EQ(noteStepRate(0), 96.0);
    EXPECT_STREQ(noteStepName(31), "4");
    EXPECT_DOUBLE_EQ(noteStepRate(31), 0.25);
    EXPECT_DOUBLE_EQ(noteStepRate(20), 16.0 / 3.0);
}

TEST(NoteSteps, LookupsOutsideTheTableAreMarked)
{
    // The lowest int is spelt as a difference because 2147483648 does not fit an int.
    for (int k : {-1, 32, -2147483647 - 1, 2147483647}) {
        EXPECT_DOUBLE_EQ(noteStepRate(k), -1.0) << k;
        EXPECT_STREQ(noteStepName(k), "bad") << k;
    }
}
