// A second thread writes parameter values through the host's path while
// blocks run: the last value written for each id reaches the processor.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Korventon;

TEST(MailboxThreads, TheLastValueWrittenForEachIdReachesTheProcessor)
{
    Plugin p;
    // Ids whose values the processor keeps as given and nothing echoes back.
    const VstInt32 ids[] = {Korventon::kInWidthId, Korventon::kOutWidthId, Korventon::kOutGainId,
                            Korventon::kChorusMixId};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int round = 1; round <= 300; ++round)
            for (VstInt32 id : ids) p.effect->pendingParamChanges.write(id, float(round) / 300.0f);
        done = true;
    });
    while (!done) p.block(64);
    writer.join();
    p.block(64);
    for (VstInt32 id : ids) EXPECT_FLOAT_EQ(p.effect->paramValues[id], 1.0f) << id;
}
