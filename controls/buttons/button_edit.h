#pragma once
// The toggle rule and the edit reports that the buttons share.

#include "vstgui/ccontrol.h"

namespace Korventon {

// A value that rounds to 0 becomes 1, anything else 0; the rounding sum is taken in float.
float toggledInFloat(float value);
// The same rule with the sum taken in double, so values just under 0.5 round down.
float toggledInDouble(float value);

// Wheel steps at or below this size are jitter of the device, not a gesture.
constexpr float kWheelToggleThreshold = 0.1f;
bool wheelToggles(float distance);

// Tells the control's listener (if any) about the current value, bracketed as one edit.
void reportAsOneEdit(VSTGUI::CControl& control);
// Tells the listener (if any) about the current value inside an edit that is already open.
void reportValue(VSTGUI::CControl& control);

// A click of the toggles: flips the value (sum in float) and reports it as one edit.
void toggleAsOneEdit(VSTGUI::CControl& control);

// Toggles (sum in double) for a wheel step above the threshold; true when the value changed.
bool toggleOnWheel(VSTGUI::CControl& control, float distance);
// A wheel step of the on/off buttons: toggles, and reports a change as one edit. Only an
// actual change is reported, so a pending redraw never reaches the listener as an edit.
void wheelToggleAsOneEdit(VSTGUI::CControl& control, float distance);

// The pointer entering or leaving a button with a hover frame: redraws it in the new state.
VSTGUI::CMouseEventResult setHovered(VSTGUI::CView& view, bool& hovered, bool state);

}  // namespace Korventon
