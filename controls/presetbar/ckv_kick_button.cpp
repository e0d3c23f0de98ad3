/*
 * Turns a click into a momentary value. A press that counts sets the value and reports it at once,
 * and the release puts it back to 0 without a report. The frame comes from the pressed and hovered
 * flags alone, which the mouse handlers set before asking for a redraw.
 */
#include "presetbar/ckv_kick_button.h"

#include "buttons/button_edit.h"
#include "strips/strip_frame.h"

using namespace VSTGUI;

namespace {

enum Frame : int32_t { kNormal = 0, kHover = 1, kPressed = 2 };

}  // namespace

CKVKickButton::CKVKickButton(const CRect& rect, CControlListener* l, long t, long frameHeight,
                             CBitmap* bitmap, CPoint off, bool onlyDoubleClicks)
    : CKickButton(rect, l, static_cast<int32_t>(t), static_cast<CCoord>(frameHeight), bitmap, off),
      doubleClickOnly(onlyDoubleClicks)
{}

CKVKickButton::~CKVKickButton() = default;

void CKVKickButton::draw(CDrawContext* context)
{
    // Pressed outranks hover, so a held button under the pointer draws frame 2, not 1.
    const int32_t frame = pressed ? kPressed : (hovered ? kHover : kNormal);
    Korventon::drawStripFrame(*this, context, offset, frame, heightOfOneImage);
    setDirty(false);
}

CMouseEventResult CKVKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A click that does not count is still taken, so nothing behind the button reacts.
    if (!buttons.isLeftButton() || (doubleClickOnly && !buttons.isDoubleClick()))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    pressed = true;
    // Command asks to reset a default rather than store one; only default buttons know that.
    value = doubleClickOnly && (buttons & kControl) ? 0.5f : 1.f;
    // The listener has to read the value during this call, since the release clears it silently.
    if (listener) listener->valueChanged(this);
    setDirty(true);
    // This result keeps the mouse events coming, so onMouseUp arrives to clear the pressed flag.
    return kMouseEventHandled;
}

CMouseEventResult CKVKickButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    value = 0.f;
    pressed = false;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKVKickButton::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, true);
}

CMouseEventResult CKVKickButton::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, false);
}
