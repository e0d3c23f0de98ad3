#pragma once
// The three-position switch of the editor: it reports every pointer move, and its strip has
// one frame more, after the positions, for a scan state.

#include "switches/ckvt_horizontal_switch.h"

class CKVTHorizontalSwitchScan : public CKVTHorizontalSwitch
{
public:
    using CKVTHorizontalSwitch::CKVTHorizontalSwitch;
    ~CKVTHorizontalSwitchScan() override = default;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(CKVTHorizontalSwitchScan, CKVTHorizontalSwitch)

    bool scanMode = false;  // show the scan frame instead of the position
};
