#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// A vertical multi-position switch whose top slot is the minimum, or the maximum when
// inverted; the wheel always moves it one slot towards the top or the bottom.

#include "vstgui/cswitches.h"

class CKVTVerticalSwitch : public VSTGUI::CVerticalSwitch
{
public:
    CKVTVerticalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                       VSTGUI::CBitmap* background,
                       const VSTGUI::CPoint& offset = VSTGUI::CPoint());
    CKVTVerticalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                       int32_t subPixmaps, VSTGUI::CCoord heightOfOneImage, int32_t iMaxPositions,
                       VSTGUI::CBitmap* background,
                       const VSTGUI::CPoint& offset = VSTGUI::CPoint());
    CKVTVerticalSwitch(const CKVTVerticalSwitch& other) = default;
    ~CKVTVerticalSwitch() override = default;

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CVerticalSwitch::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(CKVTVerticalSwitch, CVerticalSwitch)

    bool inverted = false;  // true: the top slot is the maximum

private:
    float slotHeight = 1.f;  // taken at each mouse-down
};
