/*
 * Sends -1 or +1 on a press or wheel step and leaves the return to the middle to a timer. The
 * timer's existence marks the open gesture: onMouseDown or onWheel calls beginEdit and creates it,
 * then notify reports the middle value, calls endEdit and releases it.
 */
#include "presetbar/ckv_rocker_switch.h"

#include "strips/strip_frame.h"
#include "vstgui/cvstguitimer.h"

using namespace VSTGUI;

namespace {

constexpr int32_t kClickResetMs = 100;
// Also the shortest time between two wheel steps.
constexpr int32_t kWheelResetMs = 50;

enum Frame : int32_t { kIdle, kHoverLeft, kHoverRight, kPressedLeft, kPressedRight };

}  // namespace

CKVRockerSwitch::CKVRockerSwitch(const CRect& rect, CControlListener* l, long t, long frameHeight,
                                 CBitmap* bitmap, CPoint off, int rockerStyle)
    : CRockerSwitch(rect, l, static_cast<int32_t>(t), static_cast<CCoord>(frameHeight), bitmap, off,
                    rockerStyle)
{}

CKVRockerSwitch::~CKVRockerSwitch() = default;

CMessageResult CKVRockerSwitch::notify(CBaseObject* sender, IdStringPtr message)
{
    if (!resetValueTimer || sender != resetValueTimer) return kMessageUnknown;
    // With a range of -1 to 1 this is -1 + 2 * 0.5 = 0. It is reported before endEdit so that it
    // belongs to the same gesture.
    value = vmin + (vmax - vmin) * 0.5f;
    if (listener) listener->valueChanged(this);
    endEdit();
    resetValueTimer->forget();
    resetValueTimer = nullptr;
    return kMessageNotified;
}

void CKVRockerSwitch::draw(CDrawContext* context)
{
    int32_t frame = hoverSide == 1 ? kHoverRight : (hoverSide == -1 ? kHoverLeft : kIdle);
    // A value of exactly -1 or 1 overrides the hover frame.
    if (value == -1.f) frame = kPressedLeft;
    if (value == 1.f) frame = kPressedRight;
    Korventon::drawStripFrame(*this, context, CPoint(), frame, heightOfOneImage);
    setDirty(false);
}

CMouseEventResult CKVRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventNotHandled;
    // For a control from x = 100 to 140 the middle is 120: 119 sends -1, and 120 sends +1.
    value = where.x < (size.left + size.right) / 2 ? -1.f : 1.f;
    invalid();
    // A press while the reset is pending stays inside the gesture already open.
    const bool pending = resetValueTimer != nullptr;
    if (!pending) beginEdit();
    if (listener) listener->valueChanged(this);
    if (!pending) resetValueTimer = new CVSTGUITimer(this, kClickResetMs);
    // Restarts the delay, so quick presses postpone the middle value. A timer that onWheel created
    // keeps its shorter interval.
    resetValueTimer->stop();
    resetValueTimer->start();
    return kMouseEventHandled;
}

CMouseEventResult CKVRockerSwitch::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    // Changes only the look; the listener hears of the middle value from notify.
    value = 0.f;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKVRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // The hover side stays put during a drag; otherwise it follows the pointer across the middle.
    if (buttons.isLeftButton()) return kMouseEventHandled;
    return onMouseEntered(where, buttons);
}

CMouseEventResult CKVRockerSwitch::onMouseEntered(CPoint& where, const CButtonState& buttons)
{
    hoverSide = where.x < size.getCenter().x ? -1 : 1;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKVRockerSwitch::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    hoverSide = 0;
    invalid();
    return kMouseEventHandled;
}

bool CKVRockerSwitch::onWheel(const CPoint& where, const float& distance,
                              const CButtonState& buttons)
{
    // A reset pending from a click blocks the wheel too.
    if (resetValueTimer) return true;
    value = distance < 0.f ? -1.f : 1.f;
    beginEdit();
    if (listener) listener->valueChanged(this);
    resetValueTimer = new CVSTGUITimer(this, kWheelResetMs);
    resetValueTimer->start();
    return true;
}
