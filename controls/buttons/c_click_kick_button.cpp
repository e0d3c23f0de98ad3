#include "buttons/c_click_kick_button.h"

#include "buttons/button_edit.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CClickKickButton::CClickKickButton(const CRect& rect, CControlListener* l, int32_t t,
                                   double frameHeight, CBitmap* background, const CPoint& off)
    : CKickButton(rect, l, t, frameHeight, background, off)
{}

CClickKickButton::~CClickKickButton() = default;

void CClickKickButton::setMode(int newMode) { mode = newMode; }

// The frame follows the press, never the value.
void CClickKickButton::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        const int frame = static_cast<int>(pressed + 0.5f) != 0 ? 1 : 0;
        strip->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    }
    setDirty(false);
}

CMouseEventResult CClickKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // A second button during a press belongs to that press.
    if (pressing_) return kMouseEventHandled;
    pressing_ = true;
    pressMode_ = mode;
    beginEdit();
    if (pressMode_ == kToggleMode) {
        pressed = 1.f;
        oldValue = value;
        value = Korventon::toggledInFloat(value);
    } else {
        value = 1.f;
    }
    setDirty(true);
    Korventon::reportValue(*this);
    // Handled, so the release comes back here wherever the pointer is.
    return kMouseEventHandled;
}

CMouseEventResult CClickKickButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Only the release of this button's own press closes a gesture.
    if (!pressing_) return kMouseEventHandled;
    pressing_ = false;
    if (pressMode_ == kToggleMode) {
        pressed = 0.f;
        setDirty(true);
    } else {
        value = 0.f;
        setDirty(true);
        Korventon::reportValue(*this);
    }
    endEdit();
    return kMouseEventHandled;
}

// No tracking in or out of the view: the press lasts until the release.
CMouseEventResult CClickKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}
