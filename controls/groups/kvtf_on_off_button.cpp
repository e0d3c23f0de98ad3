/*
 * On opening, creates the button from the record's rectangle, listener, tag and bitmap and passes
 * it straight to adoptControl, which adds it to the container and keeps the pointer for later
 * updates.
 */
#include "groups/kvtf_on_off_button.h"

#include "buttons/kvt_on_off_button.h"
#include "groups/strip_rect.h"

KVTFOnOffButton::KVTFOnOffButton(KVTFOnOffButtonOptions* record)
    : KVTFControl(record), buttonOptions(record)
{}

void KVTFOnOffButton::doOpenControl(VSTGUI::CViewContainer* container,
                                    Steinberg::Vst::EditController*)
{
    const KVTFOnOffButtonOptions& o = *buttonOptions;
    adoptControl(container, new KVTOnOffButton(Korventon::stripRect(o.x, o.y, o.width, o.height),
                                               o.listener, static_cast<int32_t>(tag), o.bitmap));
}
