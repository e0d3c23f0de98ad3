#pragma once
// The about view: the about bitmap with the version text. A left click anywhere on it closes
// the about box that opened it.

#include "vstgui/ccontrol.h"

namespace VSTGUI {
class CSplashScreen;
}

class CSplashScreenMyView : public VSTGUI::CControl
{
public:
    // Takes the about box's bitmap; textPoint is relative to the view's top-left corner.
    CSplashScreenMyView(const VSTGUI::CRect& viewSize, VSTGUI::CSplashScreen* aboutBox,
                        int32_t controlTag, const VSTGUI::CPoint& textPoint);
    CSplashScreenMyView(const CSplashScreenMyView& other) = default;
    ~CSplashScreenMyView() override;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(CSplashScreenMyView, CControl)

protected:
    VSTGUI::CSplashScreen* splash;
    VSTGUI::CPoint versionPoint;
};
