/*
 * Flips the value and reports it within the mouse-down, so a click needs no later event to
 * complete. Drawing picks one of three equal strip frames from the value and the hover flag.
 */
#include "presetbar/ckv_on_off_button.h"

#include "buttons/button_edit.h"
#include "strips/strip_frame.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CKVOnOffButton::CKVOnOffButton(const CRect& rect, CControlListener* l, long t, CBitmap* bitmap)
    : COnOffButton(rect, l, static_cast<int32_t>(t), bitmap, 0)
{}

CKVOnOffButton::~CKVOnOffButton() = default;

void CKVOnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        // Integer division keeps the frame height whole: a strip 100 pixels high gives 33, not
        // 33.3.
        const CCoord frameHeight = static_cast<int32_t>(background->getHeight()) / 3;
        // Hover shows only at value 0, so a lit button looks the same under the pointer.
        const int32_t frame = hovered && value == 0.f ? 1 : (value == 1.f ? 2 : 0);
        Korventon::drawStripFrame(*this, context, CPoint(), frame, frameHeight);
    }
    setDirty(false);
}

CMouseEventResult CKVOnOffButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Maps 0 to 1 and 1 to 0.
    value = 1.f - value;
    CControl::valueChanged();
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CKVOnOffButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotHandled;
}

CMouseEventResult CKVOnOffButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventNotHandled;
}

CMouseEventResult CKVOnOffButton::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, true);
}

CMouseEventResult CKVOnOffButton::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, false);
}
