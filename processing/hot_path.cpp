#include "hot_path.h"

namespace Korventon {

// a b + c for a b = 1 - 2^-60: the product alone rounds to 1, so the sum is 0
// unless it is one multiply-add.
KVT_HOT_PATH __attribute__((noinline)) static double multiplyAdd(double a, double b, double c)
{
    return a * b + c;
}

bool engine_fuses_multiply_adds()
{
    volatile double a = 1.0 + 0x1p-30, b = 1.0 - 0x1p-30, c = -1.0;
    return multiplyAdd(a, b, c) != 0.0;
}

}  // namespace Korventon
