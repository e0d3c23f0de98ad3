/*
 * Replaces the global allocation functions with malloc and free, and counts requests in one atomic
 * that allocationCount() reads. The array form of new goes through the single form, so it counts
 * once.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// These replacements are the allocator itself: they pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-size request asks for 1 byte, since malloc(0) may return null and would then end in
    // bad_alloc.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace Korventon {

long allocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace Korventon
