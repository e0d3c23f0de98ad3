#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// A strip whose control is the editor's two-frame on/off button.

#include "groups/kvtf_control.h"

class KVTFOnOffButton : public KVTFControl
{
public:
    explicit KVTFOnOffButton(KVTFOnOffButtonOptions* record);
    ~KVTFOnOffButton() override = default;

    void doOpenControl(VSTGUI::CViewContainer* container,
                       Steinberg::Vst::EditController* controller) override;

private:
    KVTFOnOffButtonOptions* buttonOptions;
};
