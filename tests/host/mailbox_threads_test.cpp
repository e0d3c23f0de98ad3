// A writer thread fills the mailbox while the audio thread drains it block
// by block: the last value written for every id must reach the processor.
#include "param_mailbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Korventon::kNumProcessorParams;
using Korventon::ParamMailbox;

TEST(MailboxThreads, TheLastValueWrittenForEachIdArrives)
{
    ParamMailbox box;
    std::vector<float> applied(kNumProcessorParams, -1.0f);
    std::atomic<bool> writing{true};
    constexpr int kRounds = 200;

    std::thread writer([&] {
        for (int round = 1; round <= kRounds; ++round)
            for (long id = 0; id < kNumProcessorParams; ++id) box.write(id, float(round) / kRounds);
        writing.store(false, std::memory_order_release);
    });

    auto apply = [&](long id, float v) {
        // Values of one id only ever grow: a stale value overtaking a newer
        // one would show here.
        EXPECT_GE(v, applied[id]);
        applied[id] = v;
    };
    while (writing.load(std::memory_order_acquire)) box.drain(apply);
    writer.join();
    box.drain(apply);

    for (long id = 0; id < kNumProcessorParams; ++id) ASSERT_EQ(applied[id], 1.0f) << id;
}
