/*
 * Cuts text to the size of the host's buffer and always terminates what it writes.
 */
#include "vst2/host_text.h"

#include <cstring>

void copyHostText(char* dst, size_t capacity, const char* src)
{
    if (!dst || capacity == 0) return;
    // Ends at most at capacity - 1, which leaves room for the terminator.
    size_t n = 0;
    if (src)
        while (n + 1 < capacity && src[n] != '\0') ++n;
    if (n) std::memcpy(dst, src, n);
    dst[n] = '\0';
}

HostTextAnswer::HostTextAnswer(const char* hostBuffer, size_t hostCapacity)
    : capacity_(hostCapacity < kScratchSize ? hostCapacity : kScratchSize)
{
    if (hostBuffer) std::memcpy(scratch_, hostBuffer, capacity_);
}

void HostTextAnswer::deliver(char* hostBuffer)
{
    // Stops the scan in copyHostText inside the scratch.
    scratch_[kScratchSize - 1] = '\0';
    copyHostText(hostBuffer, capacity_, scratch_);
}
