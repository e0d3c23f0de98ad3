#pragma once
// The endless knob: the drag wraps around the range and the wheel cycles through six
// detents, so the last mode is one step from the first.

#include "knobs/c_anim_knob3.h"

class CContinuousAnimKnob3 : public CAnimKnob3
{
public:
    using CAnimKnob3::CAnimKnob3;
    ~CContinuousAnimKnob3() override = default;

    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    using CAnimKnob3::onWheel;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
};
