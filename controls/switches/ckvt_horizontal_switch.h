#pragma once
// The three-position switch: click or drag picks the position under the pointer, a
// Command-click or double-click restores the default, the wheel steps one position.

#include "vstgui/cswitches.h"

class CKVTHorizontalSwitch : public VSTGUI::CHorizontalSwitch
{
public:
    CKVTHorizontalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                         VSTGUI::CBitmap* background,
                         const VSTGUI::CPoint& offset = VSTGUI::CPoint());
    CKVTHorizontalSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                         int32_t subPixmaps, VSTGUI::CCoord heightOfOneImage, int32_t iMaxPositions,
                         VSTGUI::CBitmap* background,
                         const VSTGUI::CPoint& offset = VSTGUI::CPoint());
    explicit CKVTHorizontalSwitch(const VSTGUI::CHorizontalSwitch& other);
    ~CKVTHorizontalSwitch() override = default;

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CHorizontalSwitch::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(CKVTHorizontalSwitch, CHorizontalSwitch)

protected:
    // Follows the pointer while a gesture is open; reportEveryMove also tells the listener
    // about moves that stay on the position last drawn.
    VSTGUI::CMouseEventResult trackPointer(const VSTGUI::CPoint& where, bool reportEveryMove);
};
