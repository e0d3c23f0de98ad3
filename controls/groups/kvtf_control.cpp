/*
 * Ties up to three views to one parameter tag. doOpen builds the display and the label, then calls
 * doOpenControl, where a derived strip creates its control and passes it to adoptControl. After
 * that doUpdate pushes a value into the views, while refresh fetches it from the controller. The
 * view pointers are null before opening and after doClose, and the methods that use them later
 * test for that.
 */
#include "groups/kvtf_control.h"

#include "groups/strip_rect.h"
#include "groups/title_text.h"
#include "params/param_proc.h"

using namespace VSTGUI;

namespace {

// A missing parameter object has no title rather than crashing the editor.
std::string parameterTitle(Steinberg::Vst::EditController* controller, uint32_t tag)
{
    Steinberg::Vst::Parameter* parameter =
        controller ? controller->getParameterObject(tag) : nullptr;
    return parameter ? Korventon::narrowTitle(parameter->getInfo().title) : std::string();
}

}  // namespace

// The tag is copied here, so changing it in the record later has no effect; positions and sizes
// are read on opening.
KVTFControl::KVTFControl(KVTFControlOptions* record) : options(record), tag(record->tag) {}

void KVTFControl::styleText(CParamDisplay* text, const KVTFControlOptions& from) const
{
    text->setBackground(from.background);
    text->setHoriAlign(kCenterText);
    // The background is read from the text's own position plus the shift: a text at (20, 50) with
    // a shift of (5, 0) shows the bitmap from (25, 50) on.
    text->setBackOffset(text->getViewSize().getTopLeft() + from.backgroundOffset);
    text->setFont(gNormalFontSmall);
}

void KVTFControl::doOpen(CViewContainer* container, Steinberg::Vst::EditController* controller)
{
    const KVTFControlOptions& o = *options;
    // The display hangs from the control's lower edge: y 10, height 40 and an offset of 2 put its
    // top at 52.
    valueDisplay = new CParamDisplay(Korventon::stripRect(o.x + o.displayXOffset,
                                                          o.y + o.height + o.displayYOffset,
                                                          o.getDisplayWidth(), o.displayHeight),
                                     o.background, 0);
    styleText(valueDisplay, o);
    valueDisplay->setValueToStringProc(KVT::DefaultParameterProcessor,
                                       controller ? controller->getParameterObject(tag) : nullptr);
    container->addView(valueDisplay);

    titleLabel = new CTextLabel(Korventon::stripRect(o.x + o.labelXOffset, o.y + o.labelYOffset,
                                                     o.getLabelWidth(), o.labelHeight),
                                nullptr, o.background, 0);
    styleText(titleLabel, o);
    titleLabel->setText(parameterTitle(controller, tag).c_str());
    container->addView(titleLabel);

    // Both texts must exist by now, since adoptControl changes their fonts. Opening sets no value;
    // that comes with doUpdate or refresh.
    doOpenControl(container, controller);
    editController = controller;
}

void KVTFControl::adoptControl(CViewContainer* container, CControl* created)
{
    container->addView(created);
    control = created;
    if (titleLabel) titleLabel->setFont(gNormalFontVerySmall);
    if (valueDisplay) valueDisplay->setFont(gNormalFontVerySmall);
}

void KVTFControl::doClose()
{
    control = nullptr;
    valueDisplay = nullptr;
    titleLabel = nullptr;
}

void KVTFControl::doUpdate(uint32_t updatedTag, double value)
{
    if (updatedTag != tag || !control) return;
    control->setValue(static_cast<float>(value));
    if (valueDisplay) {
        valueDisplay->setValue(static_cast<float>(value));
        valueDisplay->setDirty(true);
    }
}

int32_t KVTFControl::doFindParameter(CPoint& point, uint32_t& foundTag)
{
    // The texts are not tested: a point on the title or display alone returns 1 and leaves
    // foundTag as it was.
    if (!control || !control->hitTest(point, CButtonState(0))) return 1;
    foundTag = tag;
    return 0;
}

void KVTFControl::setValueToStringProc(CParamDisplayValueToStringProc proc, void* userData)
{
    if (valueDisplay) valueDisplay->setValueToStringProc(proc, userData);
}

void KVTFControl::setName(UTF8StringPtr text)
{
    if (titleLabel) titleLabel->setText(text);
}

void KVTFControl::refresh(bool titles)
{
    if (!editController) return;
    const auto value = static_cast<float>(editController->getParamNormalized(tag));
    // The cast gives both entries one type, without which the braced list could not be deduced.
    // Either may be null.
    for (CControl* shown : {control, static_cast<CControl*>(valueDisplay)}) {
        if (!shown) continue;
        shown->setValue(value);
        shown->setDirty(true);
    }
    if (!titles || !titleLabel) return;
    Steinberg::Vst::ParameterInfo info{};
    // A tag the controller does not know keeps the title it has.
    if (editController->getParameterInfoByTag(tag, info) != Steinberg::kResultOk) return;
    titleLabel->setText(Korventon::narrowTitle(info.title).c_str());
    titleLabel->setDirty(true);
}
