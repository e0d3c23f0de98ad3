#pragma once
// A slider whose handle travels left and right.

#include "sliders/axisslider.h"

class KVTHorizontalSlider : public KVTAxisSlider<kSliderHorizontal> {
 public:
  using KVTAxisSlider::KVTAxisSlider;
  ~KVTHorizontalSlider() override = default;
};
