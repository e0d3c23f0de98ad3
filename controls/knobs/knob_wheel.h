#pragma once
// Wheel handling of the linear knobs: a mouse notch is one step, while the small deltas of
// a trackpad stay fractional so that slow scrolling moves the knob slowly.

#include "vstgui/ccontrol.h"

namespace Korventon {

inline float wheelNotches(float distance)
{
    if (distance > 0.1f) return 1.f;
    if (distance < -0.1f) return -1.f;
    return distance;
}

// Moves the knob by one wheel event; a change is reported as a complete gesture of its own
// after redraw has asked for the new frame. Without a listener the value moves silently.
template <typename Redraw>
void turnByWheel(VSTGUI::CControl& knob, float distance, const VSTGUI::CButtonState& buttons,
                 float wheelStep, float fineWheelFactor, Redraw redraw)
{
    const float step = (buttons & VSTGUI::kShift) ? wheelStep * fineWheelFactor : wheelStep;
    knob.setValue(knob.getValue() + wheelNotches(distance) * step);
    if (!knob.isDirty() || !knob.getListener()) return;
    redraw();
    knob.beginEdit();
    knob.getListener()->valueChanged(&knob);
    knob.endEdit();
}

}  // namespace Korventon
