/*
 * A button whose click flips its value, with a bitmap strip of three frames for idle, hovered and
 * held. The whole edit happens on mouse-down; entering and leaving only change the hover state and
 * redraw.
 */
#include "buttons/ckv_kick_hold_button.h"

#include "buttons/button_edit.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CKVKickHoldButton::CKVKickHoldButton(const CRect& rect, CControlListener* l, int32_t t,
                                     int32_t frameHeight, CBitmap* background, CPoint off,
                                     bool onlyOnDoubleClick)
    : CKickButton(rect, l, t, static_cast<CCoord>(frameHeight), background, off),
      doubleClickOnly(onlyOnDoubleClick)
{}

CKVKickHoldButton::~CKVKickHoldButton() = default;

void CKVKickHoldButton::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        // Held wins over hovered. With frames 20 high, the held frame starts 40 below offset.y.
        int frame = 0;
        if (held)
            frame = 2;
        else if (hovered)
            frame = 1;
        strip->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    }
    setDirty(false);
}

CMouseEventResult CKVKickHoldButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    beginEdit();
    value = Korventon::toggledInFloat(value);
    // Follows the value, not the mouse button: a press from 0 shows the held frame until another
    // press returns the value to 0.
    held = value != 0.f;
    Korventon::reportValue(*this);
    setDirty(true);
    endEdit();
    // This result asks for no move or release events, so the edit must already be closed here.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CKVKickHoldButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}

CMouseEventResult CKVKickHoldButton::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, true);
}

CMouseEventResult CKVKickHoldButton::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, false);
}
