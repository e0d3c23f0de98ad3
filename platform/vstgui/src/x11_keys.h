#pragma once
// Translation of X key symbols.

#include <xcb/xcb.h>

#include "vstgui/vstkeycode.h"

namespace VSTGUI {

// The key as a VST 2 host would pass it; empty for keys the toolkit does not know.
VstKeyCode keyCodeOf(uint32_t keysym, uint16_t state);

}  // namespace VSTGUI
