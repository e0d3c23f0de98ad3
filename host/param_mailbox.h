#pragma once

#include "param_tag_table.h"

#include <atomic>
#include <cstdint>

namespace Korventon {

// The last-value mailbox that carries parameter values from any thread to
// the audio thread: one atomic slot per processor id and a dirty flag. A
// writer never waits and the audio thread never waits; several writes to one
// id before the next block leave only the last value, and no written value
// is lost (a write that races the drain is taken by it or by the next one).
class ParamMailbox
{
public:
    static constexpr float kEmpty = float(kNoParamChange);

    ParamMailbox()
    {
        for (auto& slot : slots_) slot.store(kEmpty, std::memory_order_relaxed);
    }

    // Ids outside 0..314 do not travel to the processor.
    static bool carries(long id) { return id >= 0 && id < kNumProcessorParams; }

    void write(long id, float value)
    {
        if (!carries(id)) return;
        slots_[id].store(value, std::memory_order_relaxed);
        dirty_.store(1, std::memory_order_release);
    }

    bool hasPending() const { return dirty_.load(std::memory_order_relaxed) != 0; }

    // Audio thread: hands every waiting value to apply(id, value) in
    // ascending id order and empties the slots.
    template <typename Apply>
    void drain(Apply&& apply)
    {
        if (!dirty_.load(std::memory_order_relaxed)) return;
        dirty_.exchange(0, std::memory_order_acquire);
        for (long id = 0; id < kNumProcessorParams; ++id) {
            // Most slots are empty: look before taking, since the exchange
            // is a locked instruction. A write that lands after the look
            // has set the flag again and is taken by the next drain.
            if (slots_[id].load(std::memory_order_relaxed) == kEmpty) continue;
            const float value = slots_[id].exchange(kEmpty, std::memory_order_acq_rel);
            if (value != kEmpty) apply(id, value);
        }
    }

private:
    static_assert(std::atomic<float>::is_always_lock_free, "the mailbox must not lock");
    static_assert(std::atomic<uint8_t>::is_always_lock_free, "the mailbox must not lock");

    std::atomic<float> slots_[kNumProcessorParams];
    std::atomic<uint8_t> dirty_{0};
};

}  // namespace Korventon
