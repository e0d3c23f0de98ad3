#pragma once
// The bar's previous/next arrows: a click or wheel step sends -1 or +1 at once and the
// middle value a moment later, all inside one edit gesture.

#include "vstgui/cswitches.h"

class CKVRockerSwitch : public VSTGUI::CRockerSwitch
{
public:
    CKVRockerSwitch(const VSTGUI::CRect& rect, VSTGUI::CControlListener* l, long t,
                    long frameHeight, VSTGUI::CBitmap* bitmap, VSTGUI::CPoint off, int rockerStyle);
    ~CKVRockerSwitch() override;

    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;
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
    using VSTGUI::CRockerSwitch::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    int32_t getHoverSide() const { return hoverSide; }
    bool isResetPending() const { return resetValueTimer != nullptr; }

protected:
    int32_t hoverSide = 0;  // -1 over the left half, +1 over the right half, 0 outside
};
