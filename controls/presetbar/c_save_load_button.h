#pragma once
// The bar's load and save buttons. The click is reported at once and the listener does its
// whole work (a file dialog) inside that call; a plain right click asks for the variant.

#include "vstgui/cbuttons.h"

class CSaveLoadButton : public VSTGUI::CKickButton
{
public:
    CSaveLoadButton(VSTGUI::CRect rect, VSTGUI::CControlListener* l, long t, long frameHeight,
                    VSTGUI::CBitmap* bitmap, VSTGUI::CPoint off);
    ~CSaveLoadButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;

    bool isHovered() const { return hovered; }

protected:
    bool hovered = false;
};
