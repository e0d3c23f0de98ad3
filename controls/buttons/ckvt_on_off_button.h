#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// A plain two-frame toggle (off, on) that a click or a wheel step flips.

#include "vstgui/ccontrol.h"

class CKVTOnOffButton : public VSTGUI::CControl
{
public:
    CKVTOnOffButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                    VSTGUI::CBitmap* background, int32_t style);
    CKVTOnOffButton(const CKVTOnOffButton& other) = default;
    ~CKVTOnOffButton() override;

    CLASS_METHODS(CKVTOnOffButton, CControl)

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CControl::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    virtual int32_t getStyle() const { return style; }
    virtual void setStyle(int32_t val) { style = val; }

private:
    int32_t style;
};
