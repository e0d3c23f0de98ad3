/*
 * Holds the one definition of the manual clock's shared time.
 */
#include "test_support.h"

namespace Korventon {
uint64_t ManualClock::now = 0;
}
