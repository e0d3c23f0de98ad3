#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// A container of control strips laid out in rows or columns under a group title; it hands
// parameter changes, refreshes and hit tests on to its strips.

#include <memory>
#include <vector>

#include "groups/kvtf_control.h"
#include "groups/kvtf_knob.h"
#include "groups/kvtf_on_off_button.h"
#include "groups/kvtf_slider.h"

class KVTFControlsGroup : public VSTGUI::CViewContainer, public KVTFControl
{
public:
    // Takes over the options; the strips' options stay the creator's and must outlive the group.
    explicit KVTFControlsGroup(KVTFControlsGroupOptions* record);
    ~KVTFControlsGroup() override;

    // Each returns the new strip, or nothing for no options.
    KVTFKnob* addKnob(KVTFKnobOptions* record);
    KVTFSlider* addSlider(KVTFSliderOptions* record);
    KVTFOnOffButton* addButton(KVTFOnOffButtonOptions* record);

    // The strips and the title open into the group itself, whatever container is given.
    void doOpen(VSTGUI::CViewContainer* container,
                Steinberg::Vst::EditController* controller) override;
    void doOpenControl(VSTGUI::CViewContainer*, Steinberg::Vst::EditController*) override {}
    void doClose() override;
    void doUpdate(uint32_t tag, double value) override;
    // The point is in the group's coordinates, as its strips are.
    int32_t doFindParameter(VSTGUI::CPoint& point, uint32_t& tag) override;
    // After bulk changes: the current values, and with titles also the parameters' titles.
    void doSetDirty(bool titles);

    size_t getNbItems() const { return items.size(); }
    KVTFControl* getItem(size_t index) const { return items.at(index).get(); }

    CLASS_METHODS_NOCOPY(KVTFControlsGroup, CViewContainer)

private:
    template <typename Strip, typename Options>
    Strip* add(Options* record);
    void layOutItems(Steinberg::Vst::EditController* controller);
    void openTitle();

    std::unique_ptr<KVTFControlsGroupOptions> groupOptions;
    std::vector<std::unique_ptr<KVTFControl>> items;
};
