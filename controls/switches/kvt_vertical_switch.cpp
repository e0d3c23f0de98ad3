/*
 * Turns a pointer height or a wheel turn into the lever's value and paints the strip frame nearest
 * to it. A mouse-down opens the edit and runs the move handler, which finds the slot through
 * bandFraction; the wheel changes the value directly. Both routes bound the value, mark the view
 * dirty and then tell the listener.
 */
#include "switches/kvt_vertical_switch.h"

#include "knobs/knob_wheel.h"
#include "strips/strip_frame.h"
#include "switches/switch_steps.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

KVTVerticalSwitch::KVTVerticalSwitch(const CRect& rect, CControlListener* l, long t,
                                     CBitmap* background, float top, float bottom, float outerTop_,
                                     float outerBottom_, const CPoint& off)
    : CVerticalSwitch(rect, l, static_cast<int32_t>(t), background, off), dragBottom(bottom),
      dragTop(top), outerTop(outerTop_), outerBottom(outerBottom_)
{}

KVTVerticalSwitch::KVTVerticalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                     int32_t frames, CCoord frameHeight, int32_t positions,
                                     CBitmap* background, const CPoint& off)
    : CVerticalSwitch(rect, l, t, frames, frameHeight, positions, background, off),
      dragBottom(static_cast<float>(rect.getHeight())), dragTop(0.f)
{}

float KVTVerticalSwitch::bandFraction(const CPoint& where) const
{
    const auto y = static_cast<float>(where.y - size.top);
    const float length = dragBottom - dragTop;
    // A band without length has only its two sides.
    if (!(length > 0.f)) return y > dragTop ? 1.f : 0.f;
    if (y <= dragTop) return 0.f;
    if (y >= dragBottom) return 1.f;
    // The returns above leave only a y strictly inside the band: with a band from 10 to 50, y = 30
    // gives 20 / 40 = 0.5.
    return (y - dragTop) / length;
}

CMouseEventResult KVTVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // The edit opens first, so that the click's own value change already falls inside it.
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult KVTVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    // n equal slots: the top one is the maximum, the bottom one and below the minimum.
    const int32_t n = getNumSubPixmaps();
    // With n = 3 and a range of 0..1, fraction 0.5 gives 1.5, cut to slot 1, and so value 0.5.
    // Fraction 1 gives slot 3, one past the last, which positionValue treats as the bottom.
    const auto slot = static_cast<int32_t>(static_cast<float>(n) * bandFraction(where));
    value = 1.f - (vmin + getRange() * Korventon::positionValue(slot, n));
    bounceValue();
    setDirty(true);
    if (listener) listener->valueChanged(this);
    return kMouseEventHandled;
}

bool KVTVerticalSwitch::onWheel(const CPoint& where, const float& distance,
                                const CButtonState& buttons)
{
    // By default 0.15 a notch, or 0.015 with Shift; no snapping follows, so the value may rest
    // between two positions.
    const float step = (buttons & kShift) ? wheelStep * fineWheelFactor : wheelStep;
    value += Korventon::wheelNotches(distance) * step;
    bounceValue();
    setDirty(true);
    if (listener) listener->valueChanged(this);
    return true;
}

void KVTVerticalSwitch::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        const int32_t frame = Korventon::nearestFrame(getValueNormalized(), getNumSubPixmaps());
        strip->draw(context, size, CPoint(0, frame * getHeightOfOneImage()));
    }
    setDirty(false);
}
