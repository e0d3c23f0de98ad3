#pragma once
// Spare sliders: no editor creates them, and the shipped plug-in does not link them.
// A slider whose handle travels left and right.

#include "sliders/kvt_axis_slider.h"

class KVTHorizontalSlider : public KVTAxisSlider<kSliderHorizontal>
{
public:
    using KVTAxisSlider::KVTAxisSlider;
    ~KVTHorizontalSlider() override = default;
};
