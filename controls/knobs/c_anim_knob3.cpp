#include "knobs/c_anim_knob3.h"

#include <cmath>

#include "knobs/default_click.h"
#include "knobs/knob_wheel.h"
#include "strips/strip_frame.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

namespace {

// Pixels of pointer travel for the full range at a drag range factor of 1.
constexpr float kFullTravel = 1000.f;

// A factor of 0 would make the travel 0 and the value per pixel infinite, so the first
// event would send NaN and the next a jump to an end. Such a factor (or one that is not a
// number) is most likely a setting left unset, so it counts as the default: the knob keeps
// its usual rate instead of going dead.
float usableFactor(float factor, float fallback)
{
    return std::isfinite(factor) && factor != 0.f ? factor : fallback;
}

}  // namespace

CAnimKnob3::CAnimKnob3(const CRect& rect, CControlListener* l, int t, int numFrames, int stripWidth,
                       int frameHeight, CBitmap* background, const CPoint& off)
    : CAnimKnob(rect, l, t, numFrames, frameHeight, background, off), bitmapWidth(stripWidth)
{}

float CAnimKnob3::getValue()
{
    const int32_t steps = getNumSubPixmaps() - 1;
    if (steps < 1) return value;
    const float k =
        fineMode ? static_cast<float>(steps) * usableFactor(fineDragFactor, kDefaultFineDragFactor)
                 : static_cast<float>(steps);
    return static_cast<float>(static_cast<int32_t>(value * k + 0.5f)) / k;
}

void CAnimKnob3::setDragRate(const CButtonState& buttons)
{
    fineMode = (buttons & kShift) != 0;
    range = kFullTravel * usableFactor(dragRangeFactor, kDefaultDragRangeFactor);
    if (fineMode) range *= usableFactor(fineDragFactor, kDefaultFineDragFactor);
    oldButton = buttons;
}

CMouseEventResult CAnimKnob3::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !listener) return kMouseEventNotHandled;
    beginEdit();
    if (Korventon::defaultClickRequested(buttons)) {
        // A default outside the range would reach the host as an impossible value.
        value = defaultValue;
        bounceValue();
        setDirty(true);
        listener->valueChanged(this);
        endEdit();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    startValue = value;
    setDragRate(buttons);
    firstPoint = where;
    coef = getRange() / range;
    return onMouseMoved(where, buttons);
}

float CAnimKnob3::dragValueAt(const CPoint& where, const CButtonState& buttons)
{
    const auto delta = static_cast<float>((where.x - firstPoint.x) + (firstPoint.y - where.y));
    if (buttons != oldButton) {
        setDragRate(buttons);
        const float newCoef = getRange() / range;
        startValue += (coef - newCoef) * delta;
        coef = newCoef;
    }
    return startValue + coef * delta;
}

CMouseEventResult CAnimKnob3::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    // Only the value is clamped, not the drag: travel past an end is kept until it is undone.
    value = dragValueAt(where, buttons);
    bounceValue();
    if (listener) listener->valueChanged(this);
    setDirty(true);
    return kMouseEventHandled;
}

bool CAnimKnob3::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    Korventon::turnByWheel(*this, distance, buttons, wheelStep, fineWheelFactor,
                           [this] { setDirty(true); });
    return true;
}

void CAnimKnob3::draw(CDrawContext* context)
{
    const int32_t frame = Korventon::nearestFrame(value, getNumSubPixmaps());
    // With the offset (0, 0) the first frame lies under the current one, so a strip with
    // transparent frames still shows the knob's body.
    if (CBitmap* underlay = getDrawBackground()) underlay->draw(context, size, offset);
    if (CBitmap* strip = getBackground())
        strip->draw(context, size, CPoint(0, frame * getHeightOfOneImage()));
    setDirty(false);
}
