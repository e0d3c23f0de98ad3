#include "switches/ckvt_vertical_switch.h"

#include "switches/switch_steps.h"

using namespace VSTGUI;

CKVTVerticalSwitch::CKVTVerticalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                       CBitmap* background, const CPoint& off)
    : CVerticalSwitch(rect, l, t, background, off)
{}

CKVTVerticalSwitch::CKVTVerticalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                       int32_t frames, CCoord frameHeight, int32_t positions,
                                       CBitmap* background, const CPoint& off)
    : CVerticalSwitch(rect, l, t, frames, frameHeight, positions, background, off)
{}

CMouseEventResult CKVTVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Taken now, so that a changed strip or size counts from this click on.
    slotHeight = static_cast<float>(slotLength());
    // The toolkit's gesture: the default on its modifier, else the slot under the pointer.
    return CVerticalSwitch::onMouseDown(where, buttons);
}

CMouseEventResult CKVTVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // Without slots there is no position under the pointer.
    if (!buttons.isLeftButton() || !(slotHeight > 0.f)) return kMouseEventHandled;
    const auto slot = static_cast<int32_t>((where.y - size.top) / slotHeight);
    const float fromTop = Korventon::positionValue(slot, getNumSubPixmaps());
    value = inverted ? vmax - fromTop * getRange() : vmin + fromTop * getRange();
    bounceValue();
    CControl::valueChanged();
    return kMouseEventHandled;
}

bool CKVTVerticalSwitch::onWheel(const CPoint& where, const float& distance,
                                 const CButtonState& buttons)
{
    // Up moves towards the top slot, whichever end of the range that is.
    const int32_t n = getNumSubPixmaps();
    const double towardsTop = inverted ? Korventon::positionStep(n) : -Korventon::positionStep(n);
    double moved = value;
    if (distance > 0.1f) moved += towardsTop;
    if (distance < -0.1f) moved -= towardsTop;
    value = Korventon::snapToPosition(static_cast<float>(moved), n);
    bounceValue();
    CControl::valueChanged();
    return true;
}
