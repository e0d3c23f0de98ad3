#pragma once
// Buttons: the panel's lamp buttons (off, on) and the bar's ivory keys (normal, hover,
// pressed), its on/off keys (off, off with hover, on) and its rocker.

#include <string>

#include "art_types.h"

namespace Korventon {

// Frame 0 off, frame 1 on: the lamp lights and the caption brightens.
FrameDrawer lampButton(const std::string& caption, const Rgb& lamp, int width, int height);

enum class KeyIcon { Save, Load };

// Frames 0 normal, 1 hover, 2 pressed.
FrameDrawer barKey(const std::string& caption, int width, int height);
FrameDrawer barIconKey(KeyIcon icon, int width, int height);

// Frames 0 off, 1 off with the pointer over it, 2 on (lit in the given colour).
FrameDrawer barToggleKey(const std::string& caption, const Rgb& lit, int width, int height);

// Frames 0 idle, 1 hover left, 2 hover right, 3 pressed left, 4 pressed right.
FrameDrawer barRocker(int width, int height);

}  // namespace Korventon
