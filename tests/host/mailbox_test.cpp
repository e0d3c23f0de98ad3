/*
 * Checks the mailbox from a single thread: values wait per id until a drain takes them, and ids it
 * does not accept leave no trace.
 */
#include "param_mailbox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Korventon::ParamMailbox;

namespace {

std::vector<std::pair<long, float>> drained(ParamMailbox& box)
{
    std::vector<std::pair<long, float>> taken;
    box.drain([&](long id, float v) { taken.emplace_back(id, v); });
    return taken;
}

}  // namespace

// Id 9 is written twice around id 2, so both the overwrite and the sorting show in the result.
TEST(Mailbox, KeepsTheLastValueOfEachIdAndDeliversInAscendingOrder)
{
    ParamMailbox box;
    EXPECT_FALSE(box.hasPending());
    box.write(9, 0.25f);
    box.write(2, 0.5f);
    box.write(9, 0.75f);
    box.write(314, 0.1f);
    EXPECT_TRUE(box.hasPending());
    const auto taken = drained(box);
    const std::vector<std::pair<long, float>> expected = {{2, 0.5f}, {9, 0.75f}, {314, 0.1f}};
    EXPECT_EQ(taken, expected);
    EXPECT_FALSE(box.hasPending());
    EXPECT_TRUE(drained(box).empty());
}

TEST(Mailbox, IdsOutsideTheProcessorRangeNeverReachIt)
{
    ParamMailbox box;
    // 315 is the first id past the end, as 314 is still delivered in the test above.
    for (long id : {-1L, -1000L, 315L, 317L, 100000L}) box.write(id, 0.5f);
    EXPECT_FALSE(box.hasPending());
    EXPECT_TRUE(drained(box).empty());
}
