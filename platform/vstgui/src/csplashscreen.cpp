/*
 * Shows a bitmap as the frame's modal view when the control is clicked, and takes it away when the
 * bitmap is clicked. The modal view reports its click through valueChanged(control), which calls
 * unSplash() and then the plain valueChanged(). The splash screen keeps one reference to the view
 * throughout and lends the frame a second while it is shown.
 */
#include "vstgui/csplashscreen.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"

namespace VSTGUI {
namespace {

// The view shown by default: the bitmap; a click on it tells the splash screen.
class CDefaultSplashScreenView : public CControl
{
public:
    CDefaultSplashScreenView(const CRect& rect, CControlListener* l, CBitmap* background,
                             const CPoint& offset)
        : CControl(rect, l, 0, background), offset_(offset)
    {}

    void draw(CDrawContext* context) override
    {
        if (CBitmap* background = getDrawBackground()) background->draw(context, size, offset_);
        setDirty(false);
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        if (!buttons.isLeftButton()) return kMouseEventNotHandled;
        // The listener takes this view out of the frame during the call, so the guard keeps it
        // alive until the return.
        CBaseObjectGuard guard(this);
        if (listener) listener->valueChanged(this);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

private:
    CPoint offset_;
};

}  // namespace

CSplashScreen::CSplashScreen(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                             const CRect& display, const CPoint& off)
    : CControl(rect, l, t, background), toDisplay(display), offset(off),
      modalView(new CDefaultSplashScreenView(display, this, background, off))
{}

CSplashScreen::~CSplashScreen()
{
    if (modalView) modalView->forget();
}

// Paints nothing, as the bitmap is seen only in the modal view.
void CSplashScreen::draw(CDrawContext* context) { setDirty(false); }

CMouseEventResult CSplashScreen::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    value = value == vmax ? vmin : vmax;
    if (value == vmax && modalView && getFrame()) {
        // The frame shows the view as a child; the splash screen keeps its own reference.
        modalView->remember();
        if (getFrame()->setModalView(modalView)) {
            valueChanged();
        } else {
            // The frame refuses while another modal view is up. The extra reference is then given
            // back and the value returns to vmin, so the next click tries again.
            modalView->forget();
            value = vmin;
        }
    }
    setDirty(true);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CSplashScreen::unSplash()
{
    value = vmin;
    setDirty(true);
    CFrame* frame = modalView ? modalView->getFrame() : nullptr;
    // The extra reference exists only while the frame shows this view; releasing it at other times
    // would use up the splash screen's own.
    if (frame && frame->getModalView() == modalView) {
        frame->setModalView(nullptr);
        modalView->forget();
    }
}

void CSplashScreen::valueChanged(CControl* control)
{
    if (control != modalView) return;
    unSplash();
    valueChanged();
}

}  // namespace VSTGUI
