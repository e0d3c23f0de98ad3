/*
 * Extends the toolkit's on/off button with a hover flag that lives beside the inherited value. The
 * enter and exit handlers pass the flag on to be updated, and draw reads it together with the
 * value.
 */
#pragma once
// The editor's hints switch: an on/off toggle with a third frame while the pointer is over it.

#include "vstgui/cbuttons.h"

class KVTOnOff3Button : public VSTGUI::COnOffButton
{
public:
    KVTOnOff3Button(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int32_t tag,
                    VSTGUI::CBitmap* background);
    ~KVTOnOff3Button() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where,
                                        const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where,
                                             const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where,
                                            const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::COnOffButton::onWheel;
    // An override hides the base's other onWheel overloads; the using-declaration above keeps them
    // callable on this class.
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    bool isHovered() const { return hovered; }

private:
    // Display state only: it selects a frame and is no part of the value. It starts false, so the
    // first drawing follows the value.
    bool hovered = false;
};
