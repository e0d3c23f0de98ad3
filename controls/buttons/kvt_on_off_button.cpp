/*
 * Lights the button when either its value or the display override asks for it, while a left press
 * or a wheel step goes through the shared toggle helpers. Within these methods the override
 * matters only to draw, so the frame on screen can differ from the value.
 */
#include "buttons/kvt_on_off_button.h"

#include "buttons/button_edit.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

KVTOnOffButton::KVTOnOffButton(const CRect& rect, CControlListener* l, int32_t t,
                               CBitmap* background)
    : COnOffButton(rect, l, t, background, 0)
{
    // Drawn at the next idle even before the editor sets a value.
    setDirty(true);
}

KVTOnOffButton::~KVTOnOffButton() = default;

void KVTOnOffButton::setDisplayActiveOverride(bool on)
{
    displayActiveOverride = on;
    // Without this the lit frame would stay on screen after the override has ended.
    if (!on) setDirty(true);
}

void KVTOnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        // With value 0 and the override set, a strip 60 high is still drawn from offset 30, the on
        // frame.
        const bool lit = value >= 0.5f || displayActiveOverride;
        strip->draw(context, size, CPoint(0, lit ? strip->getHeight() * 0.5 : 0));
    }
    setDirty(false);
}

CMouseEventResult KVTOnOffButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    Korventon::toggleAsOneEdit(*this);
    setDirty(true);
    return kMouseEventHandled;
}

// The press was complete at mouse-down; its moves and release change nothing.
CMouseEventResult KVTOnOffButton::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}

CMouseEventResult KVTOnOffButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}

bool KVTOnOffButton::onWheel(const CPoint& where, const float& distance,
                             const CButtonState& buttons)
{
    Korventon::wheelToggleAsOneEdit(*this, distance);
    // The wheel event ends here whether or not the step changed anything.
    return true;
}
