#pragma once

#include "hot_path.h"

namespace Korventon {

// The (7,6) Pade approximant of tanh: error below 2e-12 for |x| <= 1; it
// crosses 1 near |x| = 4.97 and keeps growing slowly beyond.
// Also for GCC vector types, where each lane is computed alike.
template <typename T>
KVT_INLINE T FASTTANH(T x)
{
    const T x2 = x * x;
    const T x4 = x2 * x2;
    const T x6 = x4 * x2;
    return x * (135135.0 + 17325.0 * x2 + 378.0 * x4 + x6) /
           (135135.0 + 62370.0 * x2 + 3150.0 * x4 + 28.0 * x6);
}

}  // namespace Korventon
