/*
 * A left press or a wheel step works on the value, while pointer entry and exit work on the
 * separate hovered flag through setHovered. Both meet only in draw, which picks one of three
 * frames stacked in the strip.
 */
#include "buttons/kvt_on_off3_button.h"

#include "buttons/button_edit.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

KVTOnOff3Button::KVTOnOff3Button(const CRect& rect, CControlListener* l, int32_t t,
                                 CBitmap* background)
    : COnOffButton(rect, l, t, background, 0)
{}

KVTOnOff3Button::~KVTOnOff3Button() = default;

void KVTOnOff3Button::draw(CDrawContext* context)
{
    if (CBitmap* strip = getDrawBackground()) {
        // Frames off, on, hover; the hover frame wins over the value.
        const CCoord height = strip->getHeight();
        CCoord y = 0;
        // In a strip 90 high, off starts at 0, on at 30 and hover at 60. A button that is on
        // therefore looks the same as one that is off while the pointer is over it.
        if (hovered)
            y = height * 2 / 3;
        else if (value >= 0.5f)
            y = height / 3;
        strip->draw(context, size, CPoint(0, y));
    }
    setDirty(false);
}

CMouseEventResult KVTOnOff3Button::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Other mouse buttons leave the value alone and stay available to the surrounding views.
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    Korventon::toggleAsOneEdit(*this);
    invalid();
    return kMouseEventHandled;
}

// The press was complete at mouse-down; its moves and release change nothing.
CMouseEventResult KVTOnOff3Button::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}

CMouseEventResult KVTOnOff3Button::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return kMouseEventHandled;
}

CMouseEventResult KVTOnOff3Button::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, true);
}

CMouseEventResult KVTOnOff3Button::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    return Korventon::setHovered(*this, hovered, false);
}

bool KVTOnOff3Button::onWheel(const CPoint& where, const float& distance,
                              const CButtonState& buttons)
{
    Korventon::wheelToggleAsOneEdit(*this, distance);
    // Claimed as handled whatever the distance was, so the wheel event does not travel on to a
    // parent view.
    return true;
}
