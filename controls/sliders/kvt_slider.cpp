#include "sliders/kvt_slider.h"

#include <algorithm>
#include <cmath>

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

using namespace VSTGUI;

KVTSlider::KVTSlider(const CRect& viewSize, CControlListener* controlListener, int32_t controlTag,
                     CBitmap* handleBitmap, CBitmap* backgroundBitmap,
                     const CPoint& backgroundOffset, long sliderStyle)
    : CControl(viewSize, controlListener, controlTag, backgroundBitmap), offset(backgroundOffset),
      style(sliderStyle), controlWidth(viewSize.getWidth()), controlHeight(viewSize.getHeight())
{
    // The travel below depends on the handle's size.
    takeHandle(handleBitmap);
    setWantsFocus(true);
}

KVTSlider::KVTSlider(const CRect& viewSize, CControlListener* controlListener, int32_t controlTag,
                     long iMinPos, long iMaxPos, CBitmap* handleBitmap, CBitmap* backgroundBitmap,
                     const CPoint& backgroundOffset, long sliderStyle)
    : KVTSlider(viewSize, controlListener, controlTag, handleBitmap, backgroundBitmap,
                backgroundOffset, sliderStyle)
{
    minPos = static_cast<double>(iMinPos) - (isHorizontal() ? viewSize.left : viewSize.top);
    rangeHandle = static_cast<double>(iMaxPos - iMinPos);
    setOffsetHandle(CPoint(0, 0));
}

KVTSlider::KVTSlider(const CRect& viewSize, CControlListener* controlListener, int32_t controlTag,
                     const CPoint& trackInset, long trackLength, CBitmap* handleBitmap,
                     CBitmap* backgroundBitmap, const CPoint& backgroundOffset, long sliderStyle)
    : KVTSlider(viewSize, controlListener, controlTag, handleBitmap, backgroundBitmap,
                backgroundOffset, sliderStyle)
{
    minPos = 0;
    rangeHandle = static_cast<double>(trackLength) - handleLength();
    setOffsetHandle(trackInset);
}

// The gesture state of a drag in progress and the wheel settings are not copied.
KVTSlider::KVTSlider(const KVTSlider& other)
    : CControl(other), offset(other.offset), offsetHandle(other.offsetHandle), style(other.style),
      handleWidth(other.handleWidth), handleHeight(other.handleHeight),
      rangeHandle(other.rangeHandle), handleMin(other.handleMin), handleMax(other.handleMax),
      minPos(other.minPos), controlWidth(other.controlWidth), controlHeight(other.controlHeight),
      zoomFactor(other.zoomFactor), drawTransparentHandle(other.drawTransparentHandle),
      freeClick(other.freeClick)
{
    handle = other.handle;
    if (handle) handle->remember();
}

KVTSlider::~KVTSlider()
{
    if (handle) handle->forget();
}

void KVTSlider::takeHandle(CBitmap* bitmap)
{
    if (bitmap) bitmap->remember();
    if (handle) handle->forget();
    handle = bitmap;
    handleWidth = handle ? handle->getWidth() : 1;
    handleHeight = handle ? handle->getHeight() : 1;
}

void KVTSlider::setHandle(CBitmap* bitmap) { takeHandle(bitmap); }

void KVTSlider::setOffsetHandle(const CPoint& point)
{
    offsetHandle = point;
    handleMin = along(offsetHandle) + minPos;
    handleMax = handleMin + rangeHandle + handleLength();
}

void KVTSlider::setViewSize(const CRect& rect, bool invalid)
{
    CControl::setViewSize(rect, invalid);
    minPos = 0;
    const double length = isHorizontal() ? rect.getWidth() : rect.getHeight();
    rangeHandle = length - (2 * along(offsetHandle) + handleLength());
    controlWidth = rect.getWidth();
    controlHeight = rect.getHeight();
    setOffsetHandle(offsetHandle);
}

bool KVTSlider::sizeToFit()
{
    CBitmap* background = getBackground();
    if (!background) return false;
    const CRect fitted(size.getTopLeft(), CPoint(background->getWidth(), background->getHeight()));
    setViewSize(fitted);
    setMouseableArea(fitted);
    return true;
}

float KVTSlider::trackValue() const
{
    const float v = getValueNormalized();
    return isInverted() ? 1.f - v : v;
}

CRect KVTSlider::handleRect(double start, double end) const
{
    if (isHorizontal()) return CRect(start, offsetHandle.y, end, offsetHandle.y + handleHeight);
    return CRect(offsetHandle.x, start, offsetHandle.x + handleWidth, end);
}

CMouseEventResult KVTSlider::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    dragOrigin = along(size.getTopLeft()) + along(offsetHandle);
    oldButton = buttons;
    if (freeClick) {
        dragOrigin += handleLength() / 2 - 1;
    } else {
        const double start = static_cast<int>(trackValue() * rangeHandle) + along(offsetHandle);
        CRect hit = handleRect(start, start + handleLength());
        hit.offset(size.left, size.top);
        if (!hit.pointInside(where)) return kMouseEventNotHandled;
        dragOrigin += along(where) - (start + along(size.getTopLeft()));
    }
    fineAnchor = kNoFineAnchor;
    oldButton = buttons;
    beginEdit();
    if ((buttons & kControl) || buttons.isDoubleClick()) {
        setValue(getDefaultValue());
        if (isDirty() && listener) listener->valueChanged(this);
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if (buttons & kShift) return kMouseEventHandled;
    return onMouseMoved(where, buttons);
}

CMouseEventResult KVTSlider::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // A move without the button changes nothing, yet the press must stay ours so that its
    // release still closes the edit gesture.
    if (!(oldButton & kLButton) || !(buttons & kLButton)) return kMouseEventHandled;
    const bool fine = (buttons & kShift) != 0;
    if (fineAnchor == kNoFineAnchor || !fine) fineAnchor = getValueNormalized();
    if (fine && buttons != oldButton) {
        fineAnchor = getValueNormalized();
        oldButton = buttons;
    }
    // Without travel any pointer position would divide by zero.
    if (rangeHandle <= 0) return kMouseEventHandled;
    float v = static_cast<float>((along(where) - dragOrigin) / rangeHandle);
    if (isInverted()) v = 1.f - v;
    if (fine && zoomFactor > 0) v = fineAnchor + (v - fineAnchor) / zoomFactor;
    setValueNormalized(v);
    if (isDirty()) {
        CControl::valueChanged();
        setDirty(true);
    }
    return kMouseEventHandled;
}

CMouseEventResult KVTSlider::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    oldButton = 0;
    endEdit();
    return kMouseEventHandled;
}

bool KVTSlider::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    // Wheels give whole notches; trackpads give small deltas, which step by their fraction.
    float notches = distance;
    if (notches > 0.1f)
        notches = 1.f;
    else if (notches < -0.1f)
        notches = -1.f;
    const float step = (buttons & kShift) ? wheelStep * fineWheelFactor : wheelStep;
    value += notches * step;
    bounceValue();
    if (isDirty() && listener) {
        setDirty(true);
        beginEdit();
        listener->valueChanged(this);
        endEdit();
    }
    return true;
}

int32_t KVTSlider::onKeyDown(VstKeyCode& keyCode)
{
    float step;
    switch (keyCode.virt) {
    case VKEY_UP:
    case VKEY_RIGHT:
        step = 1.f;
        break;
    case VKEY_DOWN:
    case VKEY_LEFT:
        step = -1.f;
        break;
    default:
        return -1;
    }
    const bool reversed = ((style & kSliderVertical) && (style & kSliderReverseArrows)) ||
                          ((style & kSliderHorizontal) && (style & kSliderMinAtRight));
    if (reversed) step = -step;
    if (keyCode.modifier & MODIFIER_SHIFT) step *= 0.1f;
    setValueNormalized(getValueNormalized() + step * getWheelInc());
    if (isDirty()) {
        beginEdit();
        CControl::valueChanged();
        endEdit();
    }
    return 1;
}

void KVTSlider::draw(CDrawContext* context)
{
    if (CBitmap* background = getDrawBackground()) {
        const CRect area(size.getTopLeft(), CPoint(controlWidth, controlHeight));
        background->draw(context, area, offset, 1.f);
    }
    if (handle) {
        const double start =
            std::max(handleMin, std::floor(trackValue() * rangeHandle) + along(offsetHandle));
        const double end = std::min(handleMax, start + handleLength());
        CRect where = handleRect(start, end);
        where.offset(size.left, size.top);
        handle->draw(context, where, CPoint(0, 0), 1.f);
    }
    setDirty(false);
}
