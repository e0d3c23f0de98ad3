#pragma once
// Translation of X key symbols, and the popup menu window of an X11 frame.

#include <xcb/xcb.h>

#include "vstgui/geometry.h"
#include "vstgui/vstkeycode.h"

namespace VSTGUI {

class COptionMenu;
class X11Connection;

// The key as a VST 2 host would pass it; empty for keys the toolkit does not know.
VstKeyCode keyCodeOf(uint32_t keysym, uint16_t state);

// Shows the entries below where (coordinates of parent) until one is clicked; -1 if none.
int32_t runX11PopupMenu(X11Connection* connection, xcb_window_t parent, COptionMenu* menu,
                        const CRect& where);

}  // namespace VSTGUI
