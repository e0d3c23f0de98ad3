#pragma once
// A value display whose wheel steps through a fixed number of entries, one step per
// 50 ms at most.

#include "vstgui/cparamdisplay.h"
#include "vstgui/cvstguitimer.h"

class CKVParamDisplay : public VSTGUI::CParamDisplay
{
public:
    CKVParamDisplay(const VSTGUI::CRect& rect, VSTGUI::CBitmap* bitmap, long displayStyle);
    ~CKVParamDisplay() override;

    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender,
                                  VSTGUI::IdStringPtr message) override;
    using VSTGUI::CParamDisplay::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;

    // At least one entry.
    void setWheelSteps(long n) { wheelSteps = n < 1 ? 1 : n; }
    long getWheelSteps() const { return wheelSteps; }
    bool isGuarded() const { return guardTimer != nullptr; }

protected:
    VSTGUI::CVSTGUITimer* guardTimer = nullptr;  // while set, the wheel is ignored
    long wheelSteps = 2;
};
