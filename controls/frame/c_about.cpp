/*
 * Opens a CSplashScreenMyView as the frame's modal view on a left press and notes the open state
 * in its value. The view receives a pointer back to this box and calls unSplash on it when
 * clicked.
 */
#include "frame/c_about.h"

#include "frame/c_splash_screen_my_view.h"
#include "vstgui/cframe.h"

using namespace VSTGUI;

CAbout::CAbout(const CRect& viewSize, CControlListener* controlListener, int32_t controlTag,
               CBitmap* aboutBitmap, const CRect& displayArea, const CPoint& bitmapOffset,
               const CPoint& textPoint)
    : CSplashScreen(viewSize, controlListener, controlTag, aboutBitmap, displayArea, bitmapOffset),
      versionPoint(textPoint)
{}

CAbout::~CAbout() = default;

CMouseEventResult CAbout::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    if (value != 0.f) {
        value = 0.f;
        return kMouseEventHandled;
    }
    // The box only counts as open once the frame shows the view.
    CFrame* frame = getFrame();
    if (!frame) return kMouseEventHandled;
    auto* view = new CSplashScreenMyView(toDisplay, this, tag, versionPoint);
    if (!frame->setModalView(view)) {
        // The frame did not take the view, so the reference from new is dropped here. The value
        // stays 0, and the next click can try again.
        view->forget();
        return kMouseEventHandled;
    }
    value = 1.f;
    invalid();
    return kMouseEventHandled;
}
