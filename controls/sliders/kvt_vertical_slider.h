#pragma once
// Spare sliders: no editor creates them, and the shipped plug-in does not link them.
// A slider whose handle travels up and down.

#include "sliders/kvt_axis_slider.h"

class KVTVerticalSlider : public KVTAxisSlider<kSliderVertical>
{
public:
    using KVTAxisSlider::KVTAxisSlider;
    ~KVTVerticalSlider() override = default;
};
