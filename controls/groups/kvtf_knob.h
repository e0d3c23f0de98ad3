#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// A strip whose control is the editor's film-strip knob.

#include "groups/kvtf_control.h"

class KVTFKnob : public KVTFControl
{
public:
    explicit KVTFKnob(KVTFKnobOptions* record);
    ~KVTFKnob() override = default;

    void doOpenControl(VSTGUI::CViewContainer* container,
                       Steinberg::Vst::EditController* controller) override;

private:
    KVTFKnobOptions* knobOptions;
};
