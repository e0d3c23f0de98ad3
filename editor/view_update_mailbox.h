#pragma once

#include "param_tag_table.h"

#include <atomic>
#include <cstdint>

namespace Korventon {

// Hands view updates from threads that must not touch the views (the audio
// thread, the host's automation thread) to the UI thread. Posting is two
// lock-free stores and never waits; the UI thread takes the latest value of
// every posted tag at its next tick. Tags above the bar's are ignored.
class ViewUpdateMailbox
{
public:
    static constexpr uint32_t kTagCount = kManualTag + 1;

    void post(uint32_t tag, double value)
    {
        if (tag >= kTagCount) return;
        values[tag].store(value, std::memory_order_relaxed);
        pending[tag].store(true, std::memory_order_release);
    }

    // A direct update on the UI thread supersedes what another thread posted
    // before it.
    void drop(uint32_t tag)
    {
        if (tag < kTagCount) pending[tag].store(false, std::memory_order_relaxed);
    }

    void clear()
    {
        for (auto& flag : pending) flag.store(false, std::memory_order_relaxed);
    }

    // Calls apply(tag, value) for every tag posted since the last take.
    template <class Apply>
    void take(Apply&& apply)
    {
        for (uint32_t tag = 0; tag < kTagCount; ++tag) {
            if (pending[tag].exchange(false, std::memory_order_acquire))
                apply(tag, values[tag].load(std::memory_order_relaxed));
        }
    }

private:
    std::atomic<double> values[kTagCount] = {};
    std::atomic<bool> pending[kTagCount] = {};
};

}  // namespace Korventon
