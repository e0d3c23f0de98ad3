#pragma once
// The mode switch that each click advances to its next position, wrapping around after the
// last; the wheel steps up and down without wrapping.

#include "vstgui/ccontrol.h"

class CKVTClickSwitch : public VSTGUI::CControl, public VSTGUI::IMultiBitmapControl
{
public:
    // The strip holds one frame per position, stacked vertically.
    CKVTClickSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag,
                    VSTGUI::CBitmap* background, int positions);
    CKVTClickSwitch(const CKVTClickSwitch& other) = default;
    ~CKVTClickSwitch() override = default;

    CLASS_METHODS(CKVTClickSwitch, CControl)

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CControl::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
};
