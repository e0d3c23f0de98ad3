/*
 * Buttons that turn mouse and key input into a value of vmin or vmax and report it between
 * beginEdit and endEdit. COnOffButton completes its edit within one press, while CKickButton and
 * CMovieButton keep it open from press to release and run the press through onMouseMoved. Each
 * draw shows one of two stacked pictures and ends with setDirty(false), which records the value as
 * drawn; isDirty later compares against that.
 */
#include "vstgui/cbuttons.h"

#include "filmstrip.h"
#include "vstgui/cbitmap.h"

namespace VSTGUI {

// --- COnOffButton

COnOffButton::COnOffButton(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                           int32_t st)
    : CControl(rect, l, t, background), style(st)
{
    setWantsFocus(true);
}

void COnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        // The on picture is the lower half of the bitmap: with a height of 80, vmax draws from row
        // 40.
        const CCoord y = value == vmax ? background->getHeight() / 2 : 0;
        background->draw(context, size, CPoint(0, y));
    }
    setDirty(false);
}

CMouseEventResult COnOffButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Any value other than exactly vmax, even one in between, switches to vmax.
    value = value == vmax ? vmin : vmax;
    invalid();
    beginEdit();
    valueChanged();
    endEdit();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32_t COnOffButton::onKeyDown(VstKeyCode& keyCode)
{
    // Only a bare Return or Space toggles; with a modifier held, the key gives -1 like any other.
    if (keyCode.modifier != 0 || (keyCode.virt != VKEY_RETURN && keyCode.virt != VKEY_SPACE))
        return -1;
    value = value == vmax ? vmin : vmax;
    invalid();
    beginEdit();
    valueChanged();
    endEdit();
    return 1;
}

// --- CKickButton

CKickButton::CKickButton(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                         const CPoint& off)
    : CKickButton(rect, l, t, rect.getHeight(), background, off)
{}

CKickButton::CKickButton(const CRect& rect, CControlListener* l, int32_t t, CCoord frameHeight,
                         CBitmap* background, const CPoint& off)
    : CControl(rect, l, t, background), offset(off)
{
    setHeightOfOneImage(frameHeight);
}

void CKickButton::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        const CCoord y = value == vmax ? heightOfOneImage : 0;
        background->draw(context, size, CPoint(offset.x, offset.y + y));
    }
    setDirty(false);
}

CMouseEventResult CKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Kept for the whole press: dragging off the button goes back to this value.
    fEntryState = value;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    // The listener is not told here; a drag changes only the picture until onMouseUp reports the
    // outcome.
    value = size.pointInside(where) ? vmax : fEntryState;
    if (isDirty()) invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Released over the button after starting at 0, the listener hears 1 and then 0. Released
    // outside, value equals fEntryState and it hears only the 0. Either way the button rests at
    // vmin.
    if (value != fEntryState) valueChanged();
    value = vmin;
    valueChanged();
    if (isDirty()) invalid();
    endEdit();
    return kMouseEventHandled;
}

// --- CMovieButton

CMovieButton::CMovieButton(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                           const CPoint& off)
    : CControl(rect, l, t, background), offset(off)
{
    heightOfOneImage = size.getHeight();
    setNumSubPixmaps(2);
}

CMovieButton::CMovieButton(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                           CCoord frameHeight, CBitmap* background, const CPoint& off)
    : CControl(rect, l, t, background), offset(off)
{
    setNumSubPixmaps(frames);
    setHeightOfOneImage(frameHeight);
}

void CMovieButton::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        // Just the first two frames are ever shown, whatever count the constructor was given.
        const CCoord y = value == vmax ? heightOfOneImage : 0;
        background->draw(context, size, CPoint(offset.x, offset.y + y));
    }
    setDirty(false);
}

CMouseEventResult CMovieButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    beginEdit();
    // The state before the press, which onMouseMoved inverts or restores; it must be set before
    // that call.
    buttonState_ = value == vmax;
    return onMouseMoved(where, buttons);
}

CMouseEventResult CMovieButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    // Pressed over the view: the other state; dragged off: the state it had.
    const bool pressedState = size.pointInside(where) ? !buttonState_ : buttonState_;
    // A button that was on goes to vmin while the pointer is over it and back to vmax when dragged
    // off.
    value = pressedState ? vmax : vmin;
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CMovieButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // The value was already settled in onMouseMoved, so the release only closes the edit.
    endEdit();
    return kMouseEventHandled;
}

// --- CMovieBitmap

CMovieBitmap::CMovieBitmap(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                           const CPoint& off)
    : CFilmStripControl(rect, l, t, background, off)
{}

// Drawing is inherited; the frame count and height are taken as given, not worked out from the
// bitmap.
CMovieBitmap::CMovieBitmap(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                           CCoord frameHeight, CBitmap* background, const CPoint& off)
    : CFilmStripControl(rect, l, t, frames, frameHeight, background, off)
{}

}  // namespace VSTGUI
