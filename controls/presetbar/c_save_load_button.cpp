#include "presetbar/c_save_load_button.h"

#include "buttons/button_edit.h"
#include "strips/strip_frame.h"

using namespace VSTGUI;

CSaveLoadButton::CSaveLoadButton(CRect rect, CControlListener* l, long t, long frameHeight,
                                 CBitmap* bitmap, CPoint off)
    : CKickButton(rect, l, static_cast<int32_t>(t), static_cast<CCoord>(frameHeight), bitmap, off)
{}

CSaveLoadButton::~CSaveLoadButton() = default;

void CSaveLoadButton::draw(CDrawContext* context)
{
    // The pressed frame shows only while the listener is still handling the click.
    const int32_t frame = hovered && value == 0.f ? 1 : (value != 0.f ? 2 : 0);
    Korventon::drawStripFrame(*this, context, offset, frame, heightOfOneImage);
    setDirty(false);
}

CMouseEventResult CSaveLoadButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & (kLButton | kRButton)) || !listener) return kMouseEventNotHandled;
    // A right click with a modifier is an ordinary click.
    value = buttons() == kRButton ? 0.5f : 1.f;
    // The listener's dialog may rebuild the bar; this button must outlive the call.
    CBaseObjectGuard guard(this);
    listener->valueChanged(this);
    value = 0.f;
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CSaveLoadButton::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, true);
}

CMouseEventResult CSaveLoadButton::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, false);
}
