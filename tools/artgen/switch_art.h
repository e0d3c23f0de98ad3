#pragma once
// Switches and lit labels: one frame per position, stacked vertically.

#include <string>
#include <vector>

#include "art_types.h"

namespace Korventon {

// A row of segments, one per text; frame i lights segment i. The frame after the last
// position (when the strip has one) outlines every segment: the scan state.
FrameDrawer segmentSwitch(std::vector<std::string> texts, int width, int height);

// A switch that steps through its texts on each click: frame i shows text i and a row of
// dots with dot i lit.
FrameDrawer clickSwitch(std::vector<std::string> texts, int width, int height);

// A round "i" key: frame 0 off, 1 on, 2 pointer over it.
FrameDrawer hintSwitch(int width, int height);

// A text that lights up: frame 0 not selected, frame 1 selected.
FrameDrawer litLabel(const std::string& text, int width, int height);

}  // namespace Korventon
