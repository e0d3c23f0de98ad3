#pragma once
// The default value on a Command-click or double-click, as a gesture complete inside the
// mouse-down: no moved or up events follow.

#include "vstgui/ccontrol.h"

namespace Korventon {

inline bool defaultClickRequested(const VSTGUI::CButtonState& buttons)
{
    return (buttons & VSTGUI::kControl) || buttons.isDoubleClick();
}

// Closes the gesture that the mouse-down opened; the listener hears of the default only
// when it changes what the control shows. The default is kept inside the range, where the
// host expects every value.
inline VSTGUI::CMouseEventResult restoreDefault(VSTGUI::CControl& control)
{
    control.setValue(control.getDefaultValue());
    if (control.isDirty() && control.getListener()) control.getListener()->valueChanged(&control);
    control.endEdit();
    return VSTGUI::kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

}  // namespace Korventon
