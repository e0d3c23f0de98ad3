/*
 * On opening, creates the switch from the record, sets its direction and default value, and lets
 * adoptControl add it to the container.
 */
#include "groups/kvtf_slider.h"

#include "groups/strip_rect.h"
#include "switches/ckvt_vertical_switch.h"

KVTFSlider::KVTFSlider(KVTFSliderOptions* record) : KVTFControl(record), sliderOptions(record) {}

void KVTFSlider::doOpenControl(VSTGUI::CViewContainer* container, Steinberg::Vst::EditController*)
{
    const KVTFSliderOptions& o = *sliderOptions;
    // The normalised height also serves as the frame height, so it stays positive: y 80 with
    // height -60 gives 20 to 80, a frame of 60.
    const VSTGUI::CRect rect = Korventon::stripRect(o.x, o.y, o.width, o.height);
    // One position per frame of the strip.
    auto* slider =
        new CKVTVerticalSwitch(rect, o.listener, static_cast<int32_t>(tag), o.frameCount,
                               rect.getHeight(), o.frameCount, o.bitmap, VSTGUI::CPoint(0, 0));
    slider->inverted = false;
    slider->setDefaultValue(o.defaultValue);
    adoptControl(container, slider);
}
