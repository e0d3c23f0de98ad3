#pragma once
// The editor's Speed button. In toggle mode each press flips the value and the pressed frame
// shows while the mouse button is held; in momentary mode the value is 1 only while held.

#include "vstgui/cbuttons.h"

class CClickKickButton : public VSTGUI::CKickButton
{
public:
    enum Mode : int32_t { kToggleMode = 0, kMomentaryMode = 1 };

    CClickKickButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                     double frameHeight, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset);
    ~CClickKickButton() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;

    // Takes effect at the next press; a press under way finishes in the mode it began with.
    void setMode(int mode);
    int32_t getMode() const { return mode; }
    bool isPressed() const { return pressed != 0.f; }

private:
    float pressed = 0.f;
    int32_t mode = kToggleMode;
    // The mode of the press under way: its release must undo what its mouse-down did.
    int32_t pressMode_ = kToggleMode;
    bool pressing_ = false;
};
