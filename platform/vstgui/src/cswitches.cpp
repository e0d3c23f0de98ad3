/*
 * Implements switches that pick a frame of a strip by pointer position or wheel, and a rocker that
 * springs back to its middle. In CSwitchBase a press measures the slot length through the
 * subclass's slotLength(), and each move divides the pointer position by it and turns the index
 * into a value. CRockerSwitch splits its area into thirds instead, and after a wheel notch a timer
 * returns it to 0 and closes the edit.
 */
#include "vstgui/cswitches.h"

#include "filmstrip.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cvstguitimer.h"

namespace VSTGUI {
namespace {

// The wheel's return to rest, so that one notch makes one complete gesture.
constexpr int32_t kRockerResetMs = 200;

// Position 1 of 3 gives 0.5. An index outside the strip is limited, so 3 of 3 gives 1.5 and then
// 1. A single position would divide by zero and gives 0 instead.
float positionValue(int32_t index, int32_t positions)
{
    if (positions < 2) return 0.f;
    float v = static_cast<float>(index) / static_cast<float>(positions - 1);
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}

}  // namespace

// --- CSwitchBase

CSwitchBase::CSwitchBase(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                         const CPoint& off)
    : CFilmStripControl(rect, l, t, background, off)
{}

CSwitchBase::CSwitchBase(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                         CCoord frameHeight, CBitmap* background, const CPoint& off)
    : CFilmStripControl(rect, l, t, frames, frameHeight, background, off)
{}

CMouseEventResult CSwitchBase::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Must be set before onMouseMoved() runs, which ignores the pointer while coef is 0 or less.
    // One measurement serves the whole drag.
    coef = slotLength();
    beginEdit();
    if (checkDefaultValue(buttons)) {
        // The result asks for no release event, so onMouseUp() can't be relied on to close this
        // edit.
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CSwitchBase::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CSwitchBase::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || coef <= 0) return kMouseEventHandled;
    // With slots of 20, position 45 gives index 2, the highest value of a 3-frame strip. Dragging
    // beyond either end stays at the first or last position, because positionValue() limits it.
    const auto index = static_cast<int32_t>(axisPosition(where) / coef);
    value = vmin + getRange() * positionValue(index, subPixmaps);
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

bool CSwitchBase::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    if (subPixmaps < 2) return false;
    // A notch moves one frame whatever its distance, and stops at either end rather than wrapping
    // round.
    const int32_t index = frameOfValue(getValueNormalized(), subPixmaps) + (distance > 0 ? 1 : -1);
    value = vmin + getRange() * positionValue(index, subPixmaps);
    if (isDirty()) {
        invalid();
        beginEdit();
        valueChanged();
        endEdit();
    }
    return true;
}

// --- CVerticalSwitch

CVerticalSwitch::CVerticalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                 CBitmap* background, const CPoint& off)
    : CSwitchBase(rect, l, t, background, off)
{}

CVerticalSwitch::CVerticalSwitch(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                                 CCoord frameHeight, int32_t iMaxPositions, CBitmap* background,
                                 const CPoint& off)
    : CSwitchBase(rect, l, t, frames, frameHeight, background, off)
{}

double CVerticalSwitch::slotLength() const
{
    // The height of one frame is shared out among the positions: 60 high with 3 frames gives slots
    // of 20. With no frames the result is 0, which turns dragging off.
    return subPixmaps > 0 ? heightOfOneImage / subPixmaps : 0;
}

// --- CHorizontalSwitch

CHorizontalSwitch::CHorizontalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                     CBitmap* background, const CPoint& off)
    : CSwitchBase(rect, l, t, background, off)
{}

CHorizontalSwitch::CHorizontalSwitch(const CRect& rect, CControlListener* l, int32_t t,
                                     int32_t frames, CCoord frameHeight, int32_t iMaxPositions,
                                     CBitmap* background, const CPoint& off)
    : CSwitchBase(rect, l, t, frames, frameHeight, background, off)
{}

double CHorizontalSwitch::slotLength() const
{
    CBitmap* background = getDrawBackground();
    // Measures the bitmap, not the view, so without a background the length is 0 and dragging
    // changes nothing.
    return (background && subPixmaps > 0) ? background->getWidth() / subPixmaps : 0;
}

// --- CRockerSwitch

CRockerSwitch::CRockerSwitch(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                             const CPoint& off, const int32_t st)
    : CRockerSwitch(rect, l, t, rect.getHeight(), background, off, st)
{}

CRockerSwitch::CRockerSwitch(const CRect& rect, CControlListener* l, int32_t t, CCoord frameHeight,
                             CBitmap* background, const CPoint& off, const int32_t st)
    : CControl(rect, l, t, background), offset(off), style(st)
{
    setHeightOfOneImage(frameHeight);
    // One frame for each state: draw() shows frame 0 for a negative value, 1 at rest and 2 for a
    // positive one.
    setNumSubPixmaps(3);
    vmin = -1.f;
    vmax = 1.f;
    value = 0.f;
    defaultValue = 0.f;
}

// The timer isn't carried over, since a pending reset belongs to the control that started it.
CRockerSwitch::CRockerSwitch(const CRockerSwitch& other)
    : CControl(other), IMultiBitmapControl(other), offset(other.offset), style(other.style)
{}

CRockerSwitch::~CRockerSwitch()
{
    if (resetValueTimer) resetValueTimer->forget();
}

void CRockerSwitch::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        const int32_t frame = value > 0.f ? 2 : (value < 0.f ? 0 : 1);
        background->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    }
    setDirty(false);
}

CMouseEventResult CRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    const bool horizontal = (style & kHorizontal) != 0;
    const CCoord pos = horizontal ? where.x - size.left : where.y - size.top;
    const CCoord length = horizontal ? getWidth() : getHeight();
    // With a length of 30, positions below 10 are the first third and those from 20 the last. A
    // vertical rocker gives 1 at the top, a horizontal one -1 at the left.
    if (pos < length / 3)
        value = horizontal ? -1.f : 1.f;
    else if (pos >= length * 2 / 3)
        value = horizontal ? 1.f : -1.f;
    else
        value = 0.f;
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CRockerSwitch::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // The return to rest is reported before the edit closes, so it belongs to the same gesture.
    value = 0.f;
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    endEdit();
    return kMouseEventHandled;
}

bool CRockerSwitch::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    // An existing timer means that the wheel's edit is still open. Further notches join it and
    // restart the delay instead of opening another.
    if (!resetValueTimer) beginEdit();
    value = distance > 0 ? 1.f : -1.f;
    valueChanged();
    invalid();
    if (!resetValueTimer) resetValueTimer = new CVSTGUITimer(this, kRockerResetMs);
    resetValueTimer->stop();
    resetValueTimer->start();
    return true;
}

CMessageResult CRockerSwitch::notify(CBaseObject* sender, IdStringPtr message)
{
    // The null test matters because a null sender would otherwise match a timer that doesn't
    // exist.
    if (sender != resetValueTimer || !resetValueTimer) return CControl::notify(sender, message);
    resetValueTimer->forget();
    // onWheel() reads a null pointer as no open edit, so the next notch after this starts a new
    // one.
    resetValueTimer = nullptr;
    value = 0.f;
    valueChanged();
    invalid();
    endEdit();
    return kMessageNotified;
}

}  // namespace VSTGUI
