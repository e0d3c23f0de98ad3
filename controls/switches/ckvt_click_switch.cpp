#include "switches/ckvt_click_switch.h"

#include "strips/strip_frame.h"
#include "switches/switch_steps.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

CKVTClickSwitch::CKVTClickSwitch(const CRect& rect, CControlListener* l, long t,
                                 CBitmap* background, int positions)
    : CControl(rect, l, static_cast<int32_t>(t), background)
{
    heightOfOneImage = (background && positions > 0) ? background->getHeight() / positions : 0;
    setNumSubPixmaps(positions);
}

CMouseEventResult CKVTClickSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    const int32_t n = getNumSubPixmaps();
    int32_t next = static_cast<int32_t>(value * static_cast<float>(n - 1) + 0.5f) + 1;
    if (next >= n) next = 0;
    value = Korventon::positionValue(next, n);
    if (listener) listener->valueChanged(this);
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool CKVTClickSwitch::onWheel(const CPoint& where, const float& distance,
                              const CButtonState& buttons)
{
    // Strips of more positions take a lighter touch per step.
    const int32_t n = getNumSubPixmaps();
    const float threshold = 0.1f * static_cast<float>(n) / 3.f;
    double moved = value;
    if (distance > threshold) moved += Korventon::positionStep(n);
    if (distance < -threshold) moved -= Korventon::positionStep(n);
    value = Korventon::snapToPosition(static_cast<float>(moved), n);
    bounceValue();
    if (isDirty()) {
        CControl::valueChanged();
        invalid();
    }
    return true;
}

CMouseEventResult CKVTClickSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    setDirty(true);
    return kMouseEventHandled;
}

CMouseEventResult CKVTClickSwitch::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    setDirty(true);
    return kMouseEventHandled;
}

void CKVTClickSwitch::draw(CDrawContext* context)
{
    // Always the normal strip: the switch has no disabled look.
    if (CBitmap* strip = getBackground()) {
        const int32_t frame = Korventon::nearestFrame(value, getNumSubPixmaps());
        strip->draw(context, size, CPoint(0, frame * getHeightOfOneImage()));
    }
    setDirty(false);
}
