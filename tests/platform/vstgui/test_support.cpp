#include "test_support.h"

namespace kvt_test {
uint64_t ManualClock::now = 0;
}
