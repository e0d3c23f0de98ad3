#pragma once
// The editor's Bypass, Tempo Sync and Stop buttons: a two-frame strip (off, on) that a click
// or a wheel step toggles. The editor can hold the "on" frame regardless of the value.

#include "vstgui/cbuttons.h"

class KVTOnOffButton : public VSTGUI::COnOffButton
{
public:
    KVTOnOffButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                   VSTGUI::CBitmap* background);
    ~KVTOnOffButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::COnOffButton::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    void setDisplayActiveOverride(bool on);
    bool getDisplayActiveOverride() const { return displayActiveOverride; }

    // The editor writes the override directly as well.
    bool displayActiveOverride = false;
};
