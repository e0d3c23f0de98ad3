#include "groups/kvtf_controls_group.h"

#include <algorithm>
#include <cmath>

#include "groups/strip_rect.h"
#include "groups/title_text.h"

using namespace VSTGUI;

namespace {

// Where a slider's value display sits below the switch inside a group.
constexpr int32_t kSliderDisplayYOffset = 8;

}  // namespace

KVTFControlsGroup::KVTFControlsGroup(KVTFControlsGroupOptions* record)
    : CViewContainer(Korventon::stripRect(record->x, record->y, record->width, record->height)),
      KVTFControl(record), groupOptions(record)
{}

KVTFControlsGroup::~KVTFControlsGroup()
{
    // Strips go from the last to the first, as on closing; the container releases the views.
    while (!items.empty()) items.pop_back();
}

template <typename Strip, typename Options>
Strip* KVTFControlsGroup::add(Options* record)
{
    if (!record) return nullptr;
    items.push_back(std::make_unique<Strip>(record));
    return static_cast<Strip*>(items.back().get());
}

KVTFKnob* KVTFControlsGroup::addKnob(KVTFKnobOptions* record) { return add<KVTFKnob>(record); }

KVTFSlider* KVTFControlsGroup::addSlider(KVTFSliderOptions* record)
{
    if (record) record->displayYOffset = kSliderDisplayYOffset;
    return add<KVTFSlider>(record);
}

KVTFOnOffButton* KVTFControlsGroup::addButton(KVTFOnOffButtonOptions* record)
{
    return add<KVTFOnOffButton>(record);
}

void KVTFControlsGroup::doOpen(CViewContainer*, Steinberg::Vst::EditController* controller)
{
    layOutItems(controller);
    openTitle();
    editController = controller;
}

// Along a line each strip is moved past the ones before it (their size plus the spacing).
// The strips carry their own positions, so a later line (after itemsPerLine strips) starts
// the line over and is moved across by the largest strip of the line before plus the other
// spacing; this keeps lines from overlapping without the creator placing them by hand.
// Sizes count by magnitude, since a negative size extends the other way.
void KVTFControlsGroup::layOutItems(Steinberg::Vst::EditController* controller)
{
    const KVTFControlsGroupOptions& g = *groupOptions;
    const bool rows = g.orientation == KVTFControlsGroupOptions::kRows;
    const size_t perLine = g.itemsPerLine > 0 ? static_cast<size_t>(g.itemsPerLine) : 0;
    double along = 0, across = 0, lineExtent = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (perLine > 0 && i > 0 && i % perLine == 0) {
            across += lineExtent + (rows ? g.verticalSpacing : g.horizontalSpacing);
            along = 0;
            lineExtent = 0;
        }
        KVTFControlOptions& o = *items[i]->getOptions();
        const double width = std::abs(o.width), height = std::abs(o.height);
        if (rows) {
            o.x += along;
            o.y += across;
            o.backgroundOffset = CPoint(g.titleLeft, g.titleTop);
        } else {
            o.y += along;
            o.x += across;
            o.backgroundOffset = CPoint(across, along);
        }
        items[i]->doOpen(this, controller);
        along += rows ? width + g.horizontalSpacing : height + g.verticalSpacing;
        lineExtent = std::max(lineExtent, rows ? height : width);
    }
}

void KVTFControlsGroup::openTitle()
{
    const KVTFControlsGroupOptions& g = *groupOptions;
    CRect place =
        Korventon::stripRect(g.titleLeft, g.titleTop, g.titleRight - g.titleLeft, g.labelHeight);
    place.offset(g.labelXOffset, g.labelYOffset);
    titleLabel = new CTextLabel(place, nullptr, g.background, 0);
    styleText(titleLabel, g);
    titleLabel->setText(Korventon::narrowTitle(g.title, g.titleLength).c_str());
    titleLabel->setFont(gNormalFont);
    addView(titleLabel);
}

void KVTFControlsGroup::doClose()
{
    for (auto& item : items) item->doClose();
    while (!items.empty()) items.pop_back();
    KVTFControl::doClose();
}

void KVTFControlsGroup::doUpdate(uint32_t updatedTag, double value)
{
    for (auto& item : items) item->doUpdate(updatedTag, value);
}

int32_t KVTFControlsGroup::doFindParameter(CPoint& point, uint32_t& foundTag)
{
    for (auto& item : items)
        if (item->doFindParameter(point, foundTag) == 0) return 0;
    return 1;
}

void KVTFControlsGroup::doSetDirty(bool titles)
{
    for (auto& item : items) item->refresh(titles);
}
