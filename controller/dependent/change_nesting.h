#pragma once

#include <atomic>

namespace Korventon {

// Tells a change of a user parameter from the changes that the dependent
// rules make while applying it, and from the values a preset brings: MIDI
// learn and forget pick up only the parameter that was moved, never one that
// merely followed it or was applied with a preset.
class ChangeNesting
{
public:
    class Scope
    {
    public:
        // A scope that does not count never nests and is never outermost.
        Scope(ChangeNesting& counter, bool counts)
            : nesting(counts ? &counter : nullptr),
              outer(counts && counter.depth.fetch_add(1, std::memory_order_relaxed) == 0)
        {}
        ~Scope()
        {
            if (nesting) nesting->depth.fetch_sub(1, std::memory_order_relaxed);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool outermost() const { return outer; }

    private:
        ChangeNesting* nesting;
        bool outer;
    };

private:
    std::atomic<int> depth{0};
};

}  // namespace Korventon
