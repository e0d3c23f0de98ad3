/*
 * Turns mouse and wheel input into a control value and draws that value as an angle or as one
 * frame of a bitmap strip. A press opens the edit, picks the circular or linear gesture and goes
 * on into onMouseMoved(), which handles later moves too; the release closes the edit.
 * valueFromPoint() and valueToPoint() convert in opposite directions, both with points relative to
 * the knob's corner.
 */
#include "vstgui/cknob.h"

#include <cmath>

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

namespace VSTGUI {
namespace {

constexpr float kPi = 3.14159265358979f;
// Pixels of vertical travel for the whole range in the linear gesture.
constexpr float kLinearRange = 200.f;

}  // namespace

CKnob::CKnob(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
             CBitmap* handle, const CPoint& off)
    : CControl(rect, l, t, background), offset(off), pHandle(handle), startAngle(3.f * kPi / 4.f),
      rangeAngle(3.f * kPi / 2.f)
{
    // The knob holds its own reference to the handle; a copy takes another, and each destructor
    // releases one.
    if (pHandle) pHandle->remember();
    setWantsFocus(true);
}

CKnob::CKnob(const CKnob& other)
    : CControl(other), offset(other.offset), pHandle(other.pHandle), colorHandle(other.colorHandle),
      startAngle(other.startAngle), rangeAngle(other.rangeAngle), zoomFactor(other.zoomFactor)
{
    if (pHandle) pHandle->remember();
}

CKnob::~CKnob()
{
    if (pHandle) pHandle->forget();
}

void CKnob::setStartAngle(float val)
{
    startAngle = val;
    setDirty(true);
}

void CKnob::setRangeAngle(float val)
{
    rangeAngle = val;
    setDirty(true);
}

float CKnob::valueFromPoint(CPoint& point) const
{
    const double dx = point.x - getWidth() / 2;
    const double dy = point.y - getHeight() / 2;
    // Clockwise angle from the start angle, in 0..2 pi.
    double angle = std::atan2(dy, dx) - startAngle;
    while (angle < 0) angle += 2 * kPi;
    while (angle >= 2 * kPi) angle -= 2 * kPi;
    // With the constructor's angles, start 135 and range 270 degrees, a point straight above the
    // centre is at -90 - 135 = -225, wrapped to 135, so the fraction is 0.5.
    double fraction = angle / rangeAngle;
    if (fraction > 1) {
        // In the gap below the knob: the nearer end.
        const double gap = 2 * kPi - rangeAngle;
        // The default gap is 90 degrees: an angle of 285 is 15 past the end and gives 1, while 345
        // is 75 past it and gives 0.
        fraction = (angle - rangeAngle) < gap / 2 ? 1 : 0;
    }
    return vmin + static_cast<float>(fraction) * getRange();
}

void CKnob::valueToPoint(CPoint& point) const
{
    // In a 40 by 40 knob with the default angles, a normalized value of 0.5 gives 270 degrees and
    // a radius of 18, so the point (20, 2) at the top.
    const double angle = startAngle + getValueNormalized() * rangeAngle;
    const double radius = std::min(getWidth(), getHeight()) / 2 - 2;
    point.x = getWidth() / 2 + std::cos(angle) * radius;
    point.y = getHeight() / 2 + std::sin(angle) * radius;
}

void CKnob::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) background->draw(context, size, offset);
    CPoint tip;
    valueToPoint(tip);
    const CPoint centre(size.left + getWidth() / 2, size.top + getHeight() / 2);
    tip.offset(size.left, size.top);
    if (pHandle) {
        const CPoint half(pHandle->getWidth() / 2, pHandle->getHeight() / 2);
        pHandle->draw(context,
                      CRect(tip - half, CPoint(pHandle->getWidth(), pHandle->getHeight())));
    } else {
        context->setFrameColor(colorHandle);
        context->setLineWidth(2);
        context->drawLine(centre, tip);
    }
    setDirty(false);
}

CMouseEventResult CKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    beginEdit();
    // A press taken as a reset to the default is a whole edit by itself. The result asks for no
    // release event, so the edit has to be closed here.
    if (checkDefaultValue(buttons)) {
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    const int32_t mode = getFrame() ? getFrame()->getKnobMode() : kCircularMode;
    // Alt swaps the gesture: linear mode or Alt alone gives a linear drag, both together a
    // circular one.
    linearDrag_ = (mode == kLinearMode) != ((buttons & kAlt) != 0);
    firstPoint_ = where;
    // Linear moves are measured from this point and value, not from the last move, so rounding
    // errors don't add up and the press itself changes nothing.
    entryValue_ = value;
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKnob::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    endEdit();
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    if (linearDrag_) {
        float range = kLinearRange;
        if (buttons & kShift) range *= zoomFactor;
        // Upward travel raises the value: without Shift, 50 pixels up add 50 / 200, a quarter of
        // getRange().
        value = entryValue_ + static_cast<float>(firstPoint_.y - where.y) / range * getRange();
    } else {
        CPoint local(where.x - size.left, where.y - size.top);
        value = valueFromPoint(local);
    }
    bounceValue();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

bool CKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    value += distance * wheelInc * getRange() * ((buttons & kShift) ? 0.1f : 1.f);
    bounceValue();
    if (isDirty()) {
        invalid();
        // The wheel has no press or release, so each change brings its own complete edit.
        beginEdit();
        valueChanged();
        endEdit();
    }
    return true;
}

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                     const CPoint& off)
    : CKnob(rect, l, t, background, nullptr, off)
{
    takeStrip(background, size.getHeight());
}

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* l, int32_t t, int32_t frames,
                     CCoord frameHeight, CBitmap* background, const CPoint& off)
    : CKnob(rect, l, t, background, nullptr, off)
{
    takeStrip(frames, frameHeight);
}

void CAnimKnob::setHeightOfOneImage(const CCoord& height) { takeStrip(getBackground(), height); }

void CAnimKnob::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        CPoint where(offset);
        const float val = getValueNormalized();
        if (val >= 0.f && heightOfOneImage > 0 && subPixmaps > 1) {
            // Adding 0.5 rounds to the nearest frame: with 5 frames, 0.3 gives 1.2 + 0.5 and so
            // frame 1, and 1.0 gives frame 4.
            const int32_t frame =
                static_cast<int32_t>(val * static_cast<float>(subPixmaps - 1) + 0.5f);
            where.y += frame * heightOfOneImage;
        }
        background->draw(context, size, where);
    }
    setDirty(false);
}

}  // namespace VSTGUI
