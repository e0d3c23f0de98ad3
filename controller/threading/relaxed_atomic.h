#pragma once

#include <atomic>

namespace Korventon {

// A word that one thread writes while another reads it, where only the value
// itself matters and nothing else has to be ordered with it (the MIDI map and
// learn state that the audio thread changes while the editor shows them). It
// reads and assigns like a plain value.
template <class T>
class RelaxedAtomic
{
public:
    static_assert(std::atomic<T>::is_always_lock_free, "the audio thread must never wait");

    constexpr RelaxedAtomic(T initial = T()) noexcept : value(initial) {}
    RelaxedAtomic(const RelaxedAtomic&) = delete;
    // Copies the value, not the atomic.
    RelaxedAtomic& operator=(const RelaxedAtomic& other) noexcept { return *this = T(other); }

    operator T() const noexcept { return value.load(std::memory_order_relaxed); }
    RelaxedAtomic& operator=(T next) noexcept
    {
        value.store(next, std::memory_order_relaxed);
        return *this;
    }

private:
    std::atomic<T> value;
};

// One word of a plain record that threads share without a lock: a preset's
// values, which MIDI control changes write on the host's threads while the
// editor reads them, and which the byte images read as plain floats.
template <typename T>
T loadRelaxed(const T& slot) noexcept
{
    T value;
    __atomic_load(&slot, &value, __ATOMIC_RELAXED);
    return value;
}

template <typename T>
void storeRelaxed(T& slot, T value) noexcept
{
    __atomic_store(&slot, &value, __ATOMIC_RELAXED);
}

}  // namespace Korventon
