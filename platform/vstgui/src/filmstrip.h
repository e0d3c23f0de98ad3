#pragma once
// Frame arithmetic shared by the film-strip controls.

#include <cstdint>

namespace VSTGUI {

// The frame of a normalized value in a strip of n frames: the nearest one.
inline int32_t frameOfValue(float normalized, int32_t frames)
{
    if (frames < 2 || normalized <= 0.f) return 0;
    const int32_t frame = static_cast<int32_t>(normalized * static_cast<float>(frames - 1) + 0.5f);
    return frame < frames ? frame : frames - 1;
}

}  // namespace VSTGUI
