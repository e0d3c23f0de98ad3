#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// A strip whose control is the vertical multi-position switch, its top slot the minimum.

#include "groups/kvtf_control.h"

class KVTFSlider : public KVTFControl
{
public:
    explicit KVTFSlider(KVTFSliderOptions* record);
    ~KVTFSlider() override = default;

    void doOpenControl(VSTGUI::CViewContainer* container,
                       Steinberg::Vst::EditController* controller) override;

private:
    KVTFSliderOptions* sliderOptions;
};
