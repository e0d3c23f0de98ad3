/*
 * Flips button values and reports them to the listener between beginEdit and endEdit, so that a
 * click or wheel step forms one complete gesture. Clicks round in float, wheel steps in double.
 */
#include "buttons/button_edit.h"

#include <cmath>

namespace Korventon {

float toggledInFloat(float value) { return static_cast<int>(value + 0.5f) == 0 ? 1.f : 0.f; }

// The two sums differ just below 0.5: 0.49999997 plus 0.5 becomes 1.0 in float and gives 0, but
// stays under 1 in double and gives 1.
float toggledInDouble(float value)
{
    return static_cast<int>(static_cast<double>(value) + 0.5) == 0 ? 1.f : 0.f;
}

// The direction is ignored, and a step of exactly the threshold does not toggle.
bool wheelToggles(float distance) { return std::fabs(distance) > kWheelToggleThreshold; }

void reportValue(VSTGUI::CControl& control)
{
    if (VSTGUI::CControlListener* listener = control.getListener())
        listener->valueChanged(&control);
}

void reportAsOneEdit(VSTGUI::CControl& control)
{
    control.beginEdit();
    reportValue(control);
    control.endEdit();
}

void toggleAsOneEdit(VSTGUI::CControl& control)
{
    control.beginEdit();
    control.setValue(toggledInFloat(control.getValue()));
    reportValue(control);
    control.endEdit();
}

bool toggleOnWheel(VSTGUI::CControl& control, float distance)
{
    const float before = control.getValue();
    if (wheelToggles(distance)) control.setValue(toggledInDouble(before));
    return control.getValue() != before;
}

void wheelToggleAsOneEdit(VSTGUI::CControl& control, float distance)
{
    if (!toggleOnWheel(control, distance) || !control.getListener()) return;
    control.setDirty(true);
    reportAsOneEdit(control);
}

VSTGUI::CMouseEventResult setHovered(VSTGUI::CView& view, bool& hovered, bool state)
{
    hovered = state;
    view.invalid();
    return VSTGUI::kMouseEventHandled;
}

}  // namespace Korventon
