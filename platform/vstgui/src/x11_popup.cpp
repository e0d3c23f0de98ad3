#include "x11_keys.h"

namespace VSTGUI {

int32_t runX11PopupMenu(X11Connection* connection, xcb_window_t parent, COptionMenu* menu,
                        const CRect& where) {
  return -1;
}

}  // namespace VSTGUI
