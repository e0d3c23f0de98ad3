/*
 * Declares a control whose value corresponds to a point around its centre, on an arc described by
 * a start angle and a range. Mouse and wheel handlers, angle settings and the conversions between
 * point and value all sit in the base knob. The film-strip form inherits them and replaces only
 * the drawing and the frame height setter, so a change to the gestures affects both.
 */
#pragma once
// Rotary controls: the knob with circular and linear gestures, and its film-strip form.

#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CKnob : public CControl
{
public:
    CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
          CBitmap* handle, const CPoint& offset = CPoint());
    CKnob(const CKnob& other);
    ~CKnob() override;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;

    // The value at a point relative to the view's top-left corner.
    virtual float valueFromPoint(CPoint& point) const;
    // The result comes back through the argument, so a caller that still needs the old point must
    // copy it first.
    virtual void valueToPoint(CPoint& point) const;

    // Angles in radians, clockwise from 3 o'clock; the default runs from 7:30 to 4:30.
    virtual void setStartAngle(float val);
    float getStartAngle() const { return startAngle; }
    // The range is a sweep, not an end angle. From 7:30, which is 135 degrees or about 2.36 rad, a
    // sweep of 270 degrees or about 4.71 rad reaches 405 degrees, the same direction as 45, which
    // is 4:30.
    virtual void setRangeAngle(float val);
    float getRangeAngle() const { return rangeAngle; }
    virtual void setZoomFactor(float val) { zoomFactor = val; }
    float getZoomFactor() const { return zoomFactor; }
    // Stores the colour without marking the view dirty, so a knob already on screen keeps its old
    // look until something redraws it.
    void setColorHandle(const CColor& c) { colorHandle = c; }

    CLASS_METHODS(CKnob, CControl)

protected:
    CPoint offset;
    CBitmap* pHandle;
    CColor colorHandle = kWhiteCColor;
    float startAngle;
    float rangeAngle;
    float zoomFactor = 1.5f;

private:
    bool linearDrag_ = false;
    CPoint firstPoint_;
    float entryValue_ = 0;
};

class CAnimKnob : public CKnob, public IMultiBitmapControl
{
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
              const CPoint& offset = CPoint());
    CAnimKnob(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
              CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint());
    CAnimKnob(const CAnimKnob& other) = default;

    void draw(CDrawContext* context) override;
    void setHeightOfOneImage(const CCoord& height) override;

    CLASS_METHODS(CAnimKnob, CKnob)
};

}  // namespace VSTGUI
