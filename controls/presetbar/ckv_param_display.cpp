/*
 * Moves the value by one entry per accepted wheel event, reports it as a complete gesture, then
 * starts a timer. Until notify releases that timer, further wheel events are swallowed.
 */
#include "presetbar/ckv_param_display.h"

#include <cmath>

#include "vstgui/cvstguitimer.h"

using namespace VSTGUI;

namespace {

constexpr int32_t kWheelGuardMs = 50;

}  // namespace

CKVParamDisplay::CKVParamDisplay(const CRect& rect, CBitmap* bitmap, long displayStyle)
    : CParamDisplay(rect, bitmap, static_cast<int32_t>(displayStyle))
{}

CKVParamDisplay::~CKVParamDisplay()
{
    if (guardTimer) guardTimer->forget();
}

CMessageResult CKVParamDisplay::notify(CBaseObject* sender, IdStringPtr message)
{
    if (!guardTimer || sender != guardTimer) return kMessageUnknown;
    guardTimer->forget();
    // A null pointer is what lets the wheel act again.
    guardTimer = nullptr;
    return kMessageNotified;
}

bool CKVParamDisplay::onWheel(const CPoint& where, const float& distance,
                              const CButtonState& buttons)
{
    if (guardTimer) return true;
    const long n = wheelSteps;
    // With 4 entries, 0.625 gives floor(2.5) = 2; one step up is entry 3, stored as 3.5 / 4 =
    // 0.875. A value of 1 gives 4, which is first cut to 3.
    long index = static_cast<long>(std::floor(value * static_cast<float>(n)) + 0.5f);
    if (index > n - 1) index = n - 1;
    index += distance < 0.f ? -1 : 1;
    if (index < 0) index = 0;
    if (index > n - 1) index = n - 1;
    // The centre of the entry, so the value-to-text callback never sits on a boundary.
    value = (static_cast<float>(index) + 0.5f) / static_cast<float>(n);
    beginEdit();
    CControl::valueChanged();
    endEdit();
    if (!guardTimer) guardTimer = new CVSTGUITimer(this, kWheelGuardMs);
    guardTimer->stop();
    guardTimer->start();
    return true;
}
