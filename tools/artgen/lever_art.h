#pragma once
// The speed lever: a chrome handle in a slot, frame 0 at the bottom (slow) and the last
// frame at the top (fast).

#include "art_types.h"

namespace Korventon {

// The handle's centre travels from bottomY (frame 0) to topY (last frame), the band in
// which the lever follows the mouse, so the handle stays under the pointer.
struct LeverTravel {
    double topY;
    double bottomY;
};

FrameDrawer speedLever(int width, int height, LeverTravel travel);

}  // namespace Korventon
