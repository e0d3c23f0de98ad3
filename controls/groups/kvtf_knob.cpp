/*
 * Builds the knob from the record when the strip opens, not in the constructor, so a position the
 * group's layout has just changed is the one used. The knob then goes to adoptControl, which puts
 * it into the container.
 */
#include "groups/kvtf_knob.h"

#include "groups/strip_rect.h"
#include "knobs/c_anim_knob3.h"

KVTFKnob::KVTFKnob(KVTFKnobOptions* record) : KVTFControl(record), knobOptions(record) {}

void KVTFKnob::doOpenControl(VSTGUI::CViewContainer* container, Steinberg::Vst::EditController*)
{
    const KVTFKnobOptions& o = *knobOptions;
    // A negative size is turned round here: x 100 with width -32 gives 68 to 100, so the frame
    // width below is 32.
    const VSTGUI::CRect rect = Korventon::stripRect(o.x, o.y, o.width, o.height);
    // The strip's frame is the rectangle's size, whichever way a negative size extends it.
    auto* knob = new CAnimKnob3(rect, o.listener, static_cast<int>(tag), o.frameCount,
                                static_cast<int>(rect.getWidth()),
                                static_cast<int>(rect.getHeight()), o.bitmap, o.offset);
    knob->setDefaultValue(o.defaultValue);
    knob->wheelStep = o.wheelStep;
    knob->fineWheelFactor = o.fineWheelFactor;
    knob->dragRangeFactor = o.dragRangeFactor;
    adoptControl(container, knob);
}
