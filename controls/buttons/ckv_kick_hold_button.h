#pragma once
// A spare control: no editor creates it, and the shipped plug-in does not link it.
// A toggle with three frames: normal, hover, and on while its value is set.

#include "vstgui/cbuttons.h"

class CKVKickHoldButton : public VSTGUI::CKickButton
{
public:
    CKVKickHoldButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                      int32_t frameHeight, VSTGUI::CBitmap* background, VSTGUI::CPoint offset,
                      bool doubleClickOnly);
    ~CKVKickHoldButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;

    bool isHeld() const { return held; }
    bool isDoubleClickOnly() const { return doubleClickOnly; }

private:
    bool hovered = false;
    bool doubleClickOnly;
    bool held = false;
};
