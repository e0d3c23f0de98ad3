#include "switches/ckvt_horizontal_switch.h"

#include "knobs/default_click.h"
#include "switches/switch_steps.h"

using namespace VSTGUI;

CKVTHorizontalSwitch::CKVTHorizontalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                           CBitmap* background, const CPoint& off)
    : CHorizontalSwitch(rect, l, t, background, off)
{}

CKVTHorizontalSwitch::CKVTHorizontalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                           int32_t frames, CCoord frameHeight, int32_t positions,
                                           CBitmap* background, const CPoint& off)
    : CHorizontalSwitch(rect, l, t, frames, frameHeight, positions, background, off)
{}

CKVTHorizontalSwitch::CKVTHorizontalSwitch(const CHorizontalSwitch& other)
    : CHorizontalSwitch(other)
{}

CMouseEventResult CKVTHorizontalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !listener) return kMouseEventNotHandled;
    // The slot width follows the strip as it is now, so a new bitmap counts from this click.
    coef = slotLength();
    beginEdit();
    if (Korventon::defaultClickRequested(buttons)) return Korventon::restoreDefault(*this);
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKVTHorizontalSwitch::trackPointer(const CPoint& where, bool reportEveryMove)
{
    if (!isEditing()) return kMouseEventNotHandled;
    // Without a strip there are no slots to pick from.
    if (!(coef > 0)) return kMouseEventHandled;
    const auto slot = static_cast<int32_t>((where.x - size.left) / coef);
    value = vmin + getRange() * Korventon::positionValue(slot, getNumSubPixmaps());
    if (reportEveryMove || value != oldValue) CControl::valueChanged();
    if (isDirty()) setDirty(true);
    return kMouseEventHandled;
}

CMouseEventResult CKVTHorizontalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return trackPointer(where, false);
}

bool CKVTHorizontalSwitch::onWheel(const CPoint& where, const float& distance,
                                   const CButtonState& buttons)
{
    const int32_t n = getNumSubPixmaps();
    double moved = value;
    if (distance > 0.1f) moved += Korventon::positionStep(n);
    if (distance < -0.1f) moved -= Korventon::positionStep(n);
    value = Korventon::snapToPosition(static_cast<float>(moved), n);
    bounceValue();
    if (isDirty()) {
        CControl::valueChanged();
        setDirty(true);
    }
    return true;
}
