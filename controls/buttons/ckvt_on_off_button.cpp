/*
 * Stores its state as a plain value that draw turns into one of two stacked frames. A left press
 * flips the value first and reports it afterwards, so the new state is in place when
 * reportAsOneEdit runs.
 */
#include "buttons/ckvt_on_off_button.h"

#include "buttons/button_edit.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CKVTOnOffButton::CKVTOnOffButton(const CRect& rect, CControlListener* l, int32_t t,
                                 CBitmap* background, int32_t buttonStyle)
    : CControl(rect, l, t, background), style(buttonStyle)
{}

CKVTOnOffButton::~CKVTOnOffButton() = default;

void CKVTOnOffButton::draw(CDrawContext* context)
{
    // At 0.5 or above the lower half is shown: a strip 40 high is drawn from offset 20, otherwise
    // from 0.
    if (CBitmap* strip = getDrawBackground())
        strip->draw(context, size, CPoint(0, value >= 0.5f ? strip->getHeight() * 0.5 : 0));
    setDirty(false);
}

CMouseEventResult CKVTOnOffButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    value = Korventon::toggledInDouble(value);
    Korventon::reportAsOneEdit(*this);
    setDirty(true);
    // This result tells VSTGUI that the press needs no moves or release, so the class overrides
    // neither handler.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool CKVTOnOffButton::onWheel(const CPoint& where, const float& distance,
                              const CButtonState& buttons)
{
    if (Korventon::toggleOnWheel(*this, distance) && getListener()) {
        invalid();
        Korventon::reportAsOneEdit(*this);
    }
    setDirty(true);
    return true;
}
