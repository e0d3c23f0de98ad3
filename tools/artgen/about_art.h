#pragma once
// The about image: the product's name over a tonewheel, shown over the whole window.

#include "art_types.h"

namespace Korventon {

// Leaves the area right of (281, 183) free for the version text printed over it.
FrameDrawer aboutImage(int width, int height);

}  // namespace Korventon
