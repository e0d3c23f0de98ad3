#pragma once
// A hot spot that shows a view over the frame as its modal view until that view is clicked.

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CSplashScreen : public CControl, public CControlListener
{
public:
    // Shows the bitmap in toDisplay (frame coordinates), from the source offset.
    CSplashScreen(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                  const CRect& toDisplay, const CPoint& offset = CPoint());
    ~CSplashScreen() override;
    CSplashScreen(const CSplashScreen&) = delete;
    CSplashScreen& operator=(const CSplashScreen&) = delete;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    // The value returns to the minimum and the splash view leaves the frame.
    virtual void unSplash();

    using CControl::valueChanged;
    // The splash view was clicked.
    void valueChanged(CControl* control) override;

    CLASS_METHODS_NOCOPY(CSplashScreen, CControl)

protected:
    CRect toDisplay;
    CPoint offset;
    CView* modalView;
};

}  // namespace VSTGUI
