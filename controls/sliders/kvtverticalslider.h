#pragma once
// A slider whose handle travels up and down.

#include "sliders/axisslider.h"

class KVTVerticalSlider : public KVTAxisSlider<kSliderVertical> {
 public:
  using KVTAxisSlider::KVTAxisSlider;
  ~KVTVerticalSlider() override = default;
};
