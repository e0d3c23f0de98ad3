#pragma once
// Position arithmetic of the switches, on values in 0..1 over n positions. A strip of a
// single position has nothing to step between: it always stands at 0.

#include <cstdint>

#include "strips/strip_frame.h"

namespace Korventon {

inline float positionValue(int32_t index, int32_t n)
{
    if (n < 2 || index <= 0) return 0.f;
    if (index >= n - 1) return 1.f;
    return static_cast<float>(index) / static_cast<float>(n - 1);
}

// The distance between two neighbouring positions.
inline double positionStep(int32_t n) { return n < 2 ? 0.0 : 1.0 / (n - 1); }

// The value moved onto the nearest position, the one whose frame shows it.
inline float snapToPosition(float value, int32_t n)
{
    return positionValue(nearestFrame(value, n), n);
}

}  // namespace Korventon
