#pragma once
// The editor's about box: a click on its area opens the about view over the display area as
// the frame's modal view; a click on that view closes it again. Its value says which: 0
// closed, 1 open. It tells no listener and opens no edit gesture.

#include "vstgui/csplashscreen.h"

class CAbout : public VSTGUI::CSplashScreen
{
public:
    // textPoint: where the version text starts, relative to the display area's corner.
    CAbout(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
           int32_t controlTag, VSTGUI::CBitmap* aboutBitmap, const VSTGUI::CRect& displayArea,
           const VSTGUI::CPoint& bitmapOffset, const VSTGUI::CPoint& textPoint);
    ~CAbout() override;

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;

protected:
    VSTGUI::CPoint versionPoint;
};
