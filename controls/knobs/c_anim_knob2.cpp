/*
 * A press fixes the gesture, linear or circular, stores its starting state and ends in
 * onMouseMoved, so the click itself already goes through the drag code. Each move then computes
 * the value in followLine or followCircle, and a change is redrawn and reported to the listener.
 * Drawing picks the film-strip frame for the value and clears the dirty state that the next move
 * tests.
 */
#include "knobs/c_anim_knob2.h"

#include "knobs/default_click.h"
#include "knobs/knob_wheel.h"
#include "strips/strip_frame.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"

using namespace VSTGUI;

namespace {

// Pixels of linear travel for the full range, and with Shift.
constexpr float kLinearTravel = 300.f;
// Five times the normal travel: with a range of 1, 30 pixels change the value by 0.02 instead of
// 0.1.
constexpr float kFineLinearTravel = 1500.f;

}  // namespace

CAnimKnob2::CAnimKnob2(const CRect& rect, CControlListener* l, int t, int numFrames,
                       int frameHeight, CBitmap* background, const CPoint& off)
    : CAnimKnob(rect, l, t, numFrames, frameHeight, background, off)
{}

float CAnimKnob2::linearRangeFor(const CButtonState& buttons) const
{
    return (buttons & kShift) ? kFineLinearTravel : kLinearTravel;
}

float CAnimKnob2::circularValueAt(const CPoint& where) const
{
    CPoint local(where.x - size.left, where.y - size.top);
    return valueFromPoint(local);
}

CMouseEventResult CAnimKnob2::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !listener) return kMouseEventNotHandled;
    beginEdit();
    if (Korventon::defaultClickRequested(buttons)) return Korventon::restoreDefault(*this);
    entryValue = oldValue;
    startValue = value;
    range = kLinearTravel;
    mode = kCircularMode;
    halfRange = getRange() / 2.f;
    coef = getRange() / range;
    oldButton = buttons;
    const int32_t frameMode = getFrame() ? getFrame()->getKnobMode() : kCircularMode;
    // Alt flips the frame's mode: circular with Alt is linear, linear with Alt is circular. The
    // choice holds for the whole drag.
    linear = (frameMode == kLinearMode) != ((buttons & kAlt) != 0);
    if (linear) {
        mode = kLinearMode;
        range = linearRangeFor(buttons);
        firstPoint = where;
        coef = getRange() / range;
    } else {
        // Taking the pressed position as the last accepted one makes the first followCircle see no
        // jump, so the knob goes straight to the pointer.
        entryValue = circularValueAt(where);
    }
    return onMouseMoved(where, buttons);
}

void CAnimKnob2::followLine(const CPoint& where, const CButtonState& buttons)
{
    // Sideways travel counts half, so a slightly slanted vertical drag stays vertical.
    const auto delta =
        static_cast<float>((where.x - firstPoint.x) * 0.5 + (firstPoint.y - where.y));
    if (buttons != oldButton) {
        range = linearRangeFor(buttons);
        const float newCoef = getRange() / range;
        // Shifting the start keeps the value from jumping when Shift changes during a drag. With
        // range 1, start 0.5 and delta 60 the value is 0.7; the fine coefficient moves the start
        // to 0.66, and 0.66 + 0.04 is 0.7 again.
        startValue += (coef - newCoef) * delta;
        coef = newCoef;
        oldButton = buttons;
    }
    value = startValue + coef * delta;
    // The limit applies to the value, not to startValue, so a pointer dragged past the end has to
    // travel back before the value moves again.
    bounceValue();
}

void CAnimKnob2::followCircle(const CPoint& where)
{
    // A jump of more than half the range crossed the gap below the knob: stay at the end the
    // pointer left instead of flipping to the other one.
    const float v = circularValueAt(where);
    // With range 1, going from 0.95 to 0.05 gives vmax. entryValue stays 0.95, so the knob holds
    // there until the pointer is back at 0.45 or above.
    if (entryValue - v > halfRange) {
        value = vmax;
    } else if (v - entryValue > halfRange) {
        value = vmin;
    } else {
        value = v;
        entryValue = v;
    }
}

CMouseEventResult CAnimKnob2::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    if (linear)
        followLine(where, buttons);
    else
        followCircle(where);
    if (isDirty()) {
        invalid();
        if (listener) listener->valueChanged(this);
    }
    return kMouseEventHandled;
}

bool CAnimKnob2::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    Korventon::turnByWheel(*this, distance, buttons, wheelStep, fineWheelFactor,
                           [this] { invalid(); });
    // The wheel counts as handled even when the value did not change.
    return true;
}

void CAnimKnob2::draw(CDrawContext* context)
{
    if (CBitmap* strip = getBackground(); strip && value >= 0.f && getHeightOfOneImage() > 0) {
        const int32_t frame = Korventon::nearestFrame(value, getNumSubPixmaps());
        // Frames lie one below the other: frame 3 at a height of 40 starts at y 120.
        strip->draw(context, size, CPoint(0, frame * getHeightOfOneImage()));
    }
    setDirty(false);
}
