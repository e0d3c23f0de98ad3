#pragma once
// The speed lever: the pointer is followed inside a vertical band whose top is the maximum,
// and the wheel moves the lever freely between the band's steps.

#include "vstgui/cswitches.h"

class KVTVerticalSwitch : public VSTGUI::CVerticalSwitch
{
public:
    // top and bottom: the band, in pixels below the view's top edge.
    KVTVerticalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag,
                      VSTGUI::CBitmap* background, float top, float bottom, float outerTop,
                      float outerBottom, const VSTGUI::CPoint& offset);
    // The band is the whole view until the creator sets one.
    KVTVerticalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                      int32_t subPixmaps, VSTGUI::CCoord heightOfOneImage, int32_t iMaxPositions,
                      VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset = VSTGUI::CPoint());
    KVTVerticalSwitch(const KVTVerticalSwitch& other) = default;
    ~KVTVerticalSwitch() override = default;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CVerticalSwitch::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(KVTVerticalSwitch, CVerticalSwitch)

    float dragBottom;
    float dragTop;
    // Taken by the constructor and copied, read by nothing.
    float outerTop = 0.f;
    float outerBottom = 0.f;
    float wheelStep = 0.15f;
    float fineWheelFactor = 0.1f;  // of wheelStep, while Shift is held

private:
    // Where in the band a pointer is, from 0 at its top to 1 at its bottom.
    float bandFraction(const VSTGUI::CPoint& where) const;
};
