#pragma once
// Spare sliders: no editor creates them, and the shipped plug-in does not link them.
// A slider: a handle bitmap that travels along one axis over a background bitmap. Values are
// normalized; the slider reports through its listener and brackets changes in edit gestures.

#include "sliders/slider_style.h"
#include "vstgui/ccontrol.h"

class KVTSlider : public VSTGUI::CControl
{
public:
    // The handle travels from iMinPos to iMaxPos (container coordinates along the axis).
    KVTSlider(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
              int32_t controlTag, long iMinPos, long iMaxPos, VSTGUI::CBitmap* handleBitmap,
              VSTGUI::CBitmap* backgroundBitmap, const VSTGUI::CPoint& backgroundOffset,
              long sliderStyle);
    // The handle's track starts at offsetHandle and is rangeHandle pixels long, handle included.
    KVTSlider(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
              int32_t controlTag, const VSTGUI::CPoint& trackInset, long trackLength,
              VSTGUI::CBitmap* handleBitmap, VSTGUI::CBitmap* backgroundBitmap,
              const VSTGUI::CPoint& backgroundOffset, long sliderStyle);
    KVTSlider(const KVTSlider& other);
    KVTSlider& operator=(const KVTSlider&) = delete;
    ~KVTSlider() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CControl::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
    int32_t onKeyDown(VSTGUI::VstKeyCode& keyCode) override;
    void setViewSize(const VSTGUI::CRect& rect, bool invalid = true) override;
    bool sizeToFit() override;

    virtual void setDrawTransparentHandle(bool state) { drawTransparentHandle = state; }
    virtual bool getDrawTransparentHandle() const { return drawTransparentHandle; }
    virtual void setFreeClick(bool state) { freeClick = state; }
    virtual bool getFreeClick() const { return freeClick; }
    virtual void setOffsetHandle(const VSTGUI::CPoint& point);
    virtual VSTGUI::CPoint getOffsetHandle() const { return offsetHandle; }
    virtual void setOffset(const VSTGUI::CPoint& point) { offset = point; }
    virtual VSTGUI::CPoint getOffset() const { return offset; }
    virtual void setStyle(long bits) { style = bits; }
    virtual long getStyle() const { return style; }
    virtual void setHandle(VSTGUI::CBitmap* bitmap);
    virtual VSTGUI::CBitmap* getHandle() const { return handle; }
    virtual void setZoomFactor(float factor) { zoomFactor = factor; }
    virtual float getZoomFactor() const { return zoomFactor; }

    CLASS_METHODS(KVTSlider, CControl)

    float wheelStep = 0.01f;
    float fineWheelFactor = 0.1f;

protected:
    VSTGUI::CPoint offset;
    VSTGUI::CPoint offsetHandle;
    VSTGUI::CBitmap* handle = nullptr;
    long style;
    double handleWidth = 1;
    double handleHeight = 1;
    double rangeHandle = 0;
    double handleMin = 0;
    double handleMax = 0;
    double minPos = 0;
    double controlWidth;
    double controlHeight;
    float zoomFactor = 10.f;
    bool drawTransparentHandle = true;
    bool freeClick = true;
    double dragOrigin = 0;
    float fineAnchor = kNoFineAnchor;
    VSTGUI::CButtonState oldButton;

private:
    KVTSlider(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
              int32_t controlTag, VSTGUI::CBitmap* handleBitmap, VSTGUI::CBitmap* backgroundBitmap,
              const VSTGUI::CPoint& backgroundOffset, long sliderStyle);

    // Below every normalized value, whatever the control's range.
    static constexpr float kNoFineAnchor = -1.f;

    void takeHandle(VSTGUI::CBitmap* bitmap);
    bool isHorizontal() const { return (style & kSliderHorizontal) != 0; }
    bool isInverted() const { return (style & (kSliderMinAtRight | kSliderMinAtBottom)) != 0; }
    double along(const VSTGUI::CPoint& point) const { return isHorizontal() ? point.x : point.y; }
    double handleLength() const { return isHorizontal() ? handleWidth : handleHeight; }
    // The normalized value as drawn and dragged (from the minimum's end of the track).
    float trackValue() const;
    // The handle between start and end along the axis, in the view's own coordinates.
    VSTGUI::CRect handleRect(double start, double end) const;
};
