/*
 * Declares a toggle that does its whole work on mouse-down and keeps one flag of its own, for
 * hover. The on state is the control's value, so setting the value and redrawing is enough to
 * change the look.
 */
#pragma once
// The bar's MIDI learn and forget toggles, with a hover frame while off.

#include "vstgui/cbuttons.h"

class CKVOnOffButton : public VSTGUI::COnOffButton
{
public:
    CKVOnOffButton(const VSTGUI::CRect& rect, VSTGUI::CControlListener* l, long t,
                   VSTGUI::CBitmap* bitmap);
    ~CKVOnOffButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    // This and onMouseMoved decline their events, which keeps the base class's own tracking from
    // running.
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;

    bool isHovered() const { return hovered; }

protected:
    // Affects drawing only; the value and the reports don't depend on it.
    bool hovered = false;
};
