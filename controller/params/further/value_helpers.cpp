/*
 * Converts between normalized values and indices, with counts of 0 or below giving 0 instead of a
 * division. An index becomes the middle of its part, so that converting it back tolerates small
 * rounding errors.
 */
#include "value_helpers.h"

#include "../note_step_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace KVT {

namespace {

// A value outside 0..1 is taken at its nearer end, so that the products below
// stay within the count.
float unitValue(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

double getFractionForControl(double value, bool reversed)
{
    int step = noteStepIndex(value);
    // -1 marks an invalid value and must not be mirrored, as it would turn into 32, past the last
    // step.
    if (step >= 0 && reversed) step = kLastNoteStep - step;
    return Korventon::noteStepRate(step);
}

int paramContToLong(float value, int count)
{
    if (count <= 0) return 0;
    int index = static_cast<int>(static_cast<float>(count) * unitValue(value));
    // A value of 1.0 yields count itself and is pulled back: with 4 parts, 0.5 gives 2 and 1.0
    // gives 3.
    return index < count ? index : count - 1;
}

float paramLongToCont(int index, int count)
{
    if (count <= 0) return 0.0f;
    // Part 1 of 4 gives 0.375, which paramContToLong turns back into 1.
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

long float2long(float value, long count)
{
    if (count <= 0) return 0;
    long index = static_cast<long>(std::floor(static_cast<float>(count) * unitValue(value)) + 0.5f);
    return index < count ? index : count - 1;
}

float long2float(long index, long count)
{
    if (count <= 0) return 0.0f;
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

void mySwapBytes(void* fourBytes)
{
    // Needs four writable bytes; a second call restores the first order.
    auto* bytes = static_cast<unsigned char*>(fourBytes);
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
}

}  // namespace KVT
