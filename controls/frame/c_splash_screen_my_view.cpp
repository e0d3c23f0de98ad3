/*
 * Paints the about bitmap with the version text on top and closes itself on a left click. Closing
 * runs in a fixed order: reset the box that opened the view, detach the view from the frame, then
 * drop a reference to the view itself. That last step may destroy the object, so no member may be
 * used after it.
 */
#include "frame/c_splash_screen_my_view.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"
#include "vstgui/csplashscreen.h"

using namespace VSTGUI;

namespace {

const char* const kVersionText = "v.1.0.0";
constexpr CColor kVersionColor(160, 159, 157, 255);
constexpr CCoord kVersionFontSize = 10;
// Used as a size, not a position: 80 wide and 15 high.
const CPoint kVersionBox(80, 15);

}  // namespace

// A null aboutBox is accepted: the view then has no background and draws only the text.
CSplashScreenMyView::CSplashScreenMyView(const CRect& viewSize, CSplashScreen* aboutBox,
                                         int32_t controlTag, const CPoint& textPoint)
    : CControl(viewSize, nullptr, controlTag, aboutBox ? aboutBox->getBackground() : nullptr),
      splash(aboutBox), versionPoint(textPoint)
{}

CSplashScreenMyView::~CSplashScreenMyView() = default;

void CSplashScreenMyView::draw(CDrawContext* context)
{
    if (CBitmap* background = getBackground()) background->draw(context, size, CPoint(0, 0), 1.f);
    context->setFont(gNormalFontVerySmall, kVersionFontSize);
    context->setFontColor(kVersionColor);
    // The text moves with the view: a corner at (100, 50) and a versionPoint of (20, 30) start the
    // box at (120, 80).
    const CRect textBox(size.getTopLeft() + versionPoint, kVersionBox);
    context->drawString(kVersionText, textBox, kLeftText, true);
    setDirty(false);
}

CMouseEventResult CSplashScreenMyView::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // Only the frame's modal view is the frame's to hand back; releasing any other view would
    // pull it from under the container that holds it.
    CFrame* frame = getFrame();
    if (!frame || frame->getModalView() != this) return kMouseEventNotHandled;
    if (splash) splash->unSplash();
    frame->setDirty(true);
    frame->setModalView(nullptr);
    forget();
    return kMouseEventHandled;
}
