#pragma once

// Bounded text for the host's fixed-size buffers.
#include <cstddef>

// Writes src into dst, at most capacity bytes with the terminator; an absent
// src writes an empty text. Nothing is written when dst is absent or
// capacity is 0.
void copyHostText(char* dst, size_t capacity, const char* src);

// A roomy buffer that an effect's text operation writes into instead of the
// host's own; deliver() then hands the host no more than its buffer holds.
// The scratch starts as a copy of the host's buffer, since some hosts put a
// request there (a value to show, for example).
class HostTextAnswer
{
public:
    HostTextAnswer(const char* hostBuffer, size_t hostCapacity);
    char* text() { return scratch_; }
    void deliver(char* hostBuffer);

private:
    static constexpr size_t kScratchSize = 512;
    size_t capacity_;
    char scratch_[kScratchSize] = {};
};
