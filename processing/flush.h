#pragma once

#include "hot_path.h"

#include <cmath>
#include <climits>

// Vector values of the engine only pass between functions that are inlined
// into one per-sample function, so the calling convention they would have
// without AVX never comes into play.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace Korventon {

// Pushes magnitudes below about 1e-28 to zero so that recursions never run
// on denormal numbers. The two additions must happen in this order and must
// not be folded by the compiler, hence no -ffast-math for the engine.
// Also for GCC vector types, lane by lane.
template <typename T>
KVT_INLINE T flush(T v)
{
    v += 1e-12;
    v -= 1e-12;
    return v;
}

// trunc(x + 0.5) as an int, saturating outside the int range; NaN gives 0.
// Every value that becomes an index or a switch position goes through here,
// because converting a NaN or an out-of-range double to int is undefined.
KVT_INLINE int roundToInt(double x)
{
    const double r = x + 0.5;
    if (!(r > -2147483648.0)) return std::isnan(r) ? 0 : INT_MIN;
    if (!(r < 2147483647.0)) return INT_MAX;
    return static_cast<int>(r);
}

// trunc(x) as an int with the same guards.
KVT_INLINE int truncToInt(double x)
{
    if (!(x > -2147483648.0)) return std::isnan(x) ? 0 : INT_MIN;
    if (!(x < 2147483647.0)) return INT_MAX;
    return static_cast<int>(x);
}

// The scanner's fractional part: y - trunc(y + 4) + 4, which is exact for the
// range the phase arithmetic produces (y above -4).
KVT_INLINE double scannerFrac(double y) { return y - std::trunc(y + 4.0) + 4.0; }

}  // namespace Korventon
