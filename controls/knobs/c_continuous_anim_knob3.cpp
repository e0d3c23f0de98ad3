#include "knobs/c_continuous_anim_knob3.h"

#include <cmath>

using namespace VSTGUI;

namespace {

constexpr int32_t kLastDetent = 5;  // detents 0, 0.2, ... 1.0

// Into 0..1 by whole turns; 1.0 itself stays the last position. Done in one step rather
// than turn by turn, which would never end for a value too large to lose a whole 1.
float wrapped(float v)
{
    if (!std::isfinite(v)) return 0.f;
    if (v >= 0.f && v <= 1.f) return v;
    const float turned = v - std::floor(v);
    return turned == 0.f && v > 1.f ? 1.f : turned;
}

}  // namespace

CMouseEventResult CContinuousAnimKnob3::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton()) return kMouseEventHandled;
    value = wrapped(dragValueAt(where, buttons));
    if (value != oldValue) CControl::valueChanged();
    if (isDirty()) setDirty(true);
    return kMouseEventHandled;
}

bool CContinuousAnimKnob3::onWheel(const CPoint& where, const float& distance,
                                   const CButtonState& buttons)
{
    int32_t detent = static_cast<int32_t>(value * static_cast<float>(kLastDetent) + 0.5f);
    detent += distance > 0.f ? 1 : -1;
    if (detent > kLastDetent)
        value = 0.f;
    else if (detent < 0)
        value = 1.f;
    else
        value = static_cast<float>(detent) / static_cast<float>(kLastDetent);
    if (listener) {
        setDirty(true);
        beginEdit();
        listener->valueChanged(this);
        endEdit();
    }
    return true;
}
