#pragma once
// Which frame of a film strip shows a value.

#include <cstdint>

namespace strip_frame {

// The nearest frame to a value in 0..1. Values past either end show the end frame, so a
// default or a range outside 0..1 never points the source offset outside the strip.
inline int32_t nearest(float value, int32_t frames) {
  if (frames < 2 || !(value > 0.f)) return 0;
  if (value >= 1.f) return frames - 1;
  return static_cast<int32_t>(value * static_cast<float>(frames - 1) + 0.5f);
}

}  // namespace strip_frame
