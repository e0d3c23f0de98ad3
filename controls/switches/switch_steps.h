#pragma once
// Position arithmetic of the switches, on values in 0..1 over n positions. A strip of a
// single position has nothing to step between: it always stands at 0.

#include <cstdint>

namespace switch_steps {

inline float positionValue(int32_t index, int32_t n) {
  if (n < 2 || index <= 0) return 0.f;
  if (index >= n - 1) return 1.f;
  return static_cast<float>(index) / static_cast<float>(n - 1);
}

// The distance between two neighbouring positions.
inline double step(int32_t n) { return n < 2 ? 0.0 : 1.0 / (n - 1); }

// The value moved onto the nearest position.
inline float snapped(float value, int32_t n) {
  if (n < 2 || !(value > 0.f)) return 0.f;
  if (value >= 1.f) return 1.f;
  return positionValue(static_cast<int32_t>(value * static_cast<float>(n - 1) + 0.5f), n);
}

// The frame of the strip that shows a value: the nearest position's.
inline int32_t frameOf(float value, int32_t n) {
  const float position = snapped(value, n) * static_cast<float>(n - 1);
  return static_cast<int32_t>(position + 0.5f);
}

}  // namespace switch_steps
