/*
 * Declares a button that keeps its look and its message apart: two flags choose the frame, while
 * the value tells the listener what was asked. The value is 1 for an ordinary press, 0.5 for a
 * Command double-click on a button limited to double-clicks, and 0 at rest.
 */
#pragma once
// A momentary button with hover and pressed frames; it may react to double-clicks only,
// so that storing a default takes a deliberate gesture.

#include "vstgui/cbuttons.h"

class CKVKickButton : public VSTGUI::CKickButton
{
public:
    CKVKickButton(const VSTGUI::CRect& rect, VSTGUI::CControlListener* l, long t, long frameHeight,
                  VSTGUI::CBitmap* bitmap, VSTGUI::CPoint off, bool onlyDoubleClicks);
    ~CKVKickButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;

    bool isHovered() const { return hovered; }
    bool isPressed() const { return pressed; }

protected:
    bool hovered = false;
    // Fixed at construction; it also decides whether Command changes the reported value.
    bool doubleClickOnly;
    // True from a counted press until mouse-up.
    bool pressed = false;
};
