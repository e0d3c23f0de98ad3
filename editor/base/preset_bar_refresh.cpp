// The bar following the controller: the menu and name field on the bar's notifications,
// the MIDI displays and buttons on every timer tick.
#include "bar_layout.h"
#include "midi_names.h"
#include "kvt_preset_system_controller3.h"
#include "kvt_preset_system_editor3.h"

#include "vstgui/cframe.h"
#include "vstgui/cvstguitimer.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

// A controller number outside this range is shown as "not assigned".
constexpr int32 kFirstMidiCC = 0;
constexpr int32 kLastMidiCC = kNumMidiControllers - 1;

}  // namespace

// Callers make sure that the field and the controller exist. A null name changes the value but
// leaves the text alone.
void KVTPresetSystemEditor3::showInNameField(double fieldValue, const char* name)
{
    // While the user types, the field stays on the preset the entry was opened for, with
    // that preset's stored name, so that the entry's end names that preset and no other.
    if (bar.nameField->isBeingEdited()) {
        char edited[kNameBufferBytes] = {};
        // The field's own value, not fieldValue, picks the name here, so the arguments are dropped
        // while an entry is open.
        presetController()->getPresetName(edited, presetOfFieldValue(bar.nameField->getValue()));
        bar.nameField->setText(edited);
        return;
    }
    bar.nameField->setValue(static_cast<float>(fieldValue));
    if (name) bar.nameField->setText(name);
}

// Rereads the current preset's name from the controller and puts it in both the menu and the
// field, so the two agree after a rename or recall.
void KVTPresetSystemEditor3::showStoredName(double fieldValue)
{
    KVTPresetSystemController3* c = presetController();
    const int32 current = static_cast<int32>(c->getPresetNo());
    char name[kNameBufferBytes] = {};
    c->getPresetName(name);
    if (VSTGUI::CMenuItem* entry = bar.presetMenu->getEntry(current)) entry->setTitle(name);
    bar.presetMenu->setCurrent(current);
    showInNameField(fieldValue, name);
}

// Takes the name from the menu entry's title and not from the controller, so the titles must
// already be up to date; use showAllNames when they may not be.
void KVTPresetSystemEditor3::showMenuSelection()
{
    const int32 current = static_cast<int32>(presetController()->getPresetNo());
    bar.presetMenu->setCurrent(current);
    const VSTGUI::CMenuItem* entry = bar.presetMenu->getEntry(current);
    showInNameField(static_cast<double>(current) / kLastPreset,
                    entry ? entry->getTitle() : nullptr);
}

// Retitles the entries one by one, then lets showStoredName bring the selection and the field into
// line.
void KVTPresetSystemEditor3::showAllNames()
{
    KVTPresetSystemController3* c = presetController();
    for (int32 i = 0; i <= kLastPreset; ++i) {
        char name[kNameBufferBytes] = {};
        c->getPresetName(name, i);
        if (VSTGUI::CMenuItem* entry = bar.presetMenu->getEntry(i)) entry->setTitle(name);
    }
    const int32 current = static_cast<int32>(c->getPresetNo());
    showStoredName(static_cast<double>(current) / kLastPreset);
}

// Answers the tags sent by sendBarNotification and ignores others. It does nothing until both the
// menu and the name field are built, which is why the helpers above use them unchecked.
void KVTPresetSystemEditor3::setParameter(uint32 tag, double value)
{
    KVTPresetSystemController3* c = presetController();
    if (!c || !bar.presetMenu || !bar.nameField) return;
    // The current preset as a field value: 0.0 for preset 0, 1.0 for the last.
    const double currentValue = static_cast<double>(c->getPresetNo()) / kLastPreset;
    switch (tag) {
    case kNameFieldTag:
        showStoredName(value);
        break;
    case kPresetArrowsTag:
    case kPresetMenuTag:
        showMenuSelection();
        break;
    case kLoadBankTag:
    case kDefaultBankTag:
    case kDefaultPresetTag:
        showAllNames();
        break;
    case kRecallATag:
    case kRecallBTag:
        // A recall's notification carries no preset position in its value, so the current preset's
        // is used instead.
        showStoredName(currentValue);
        break;
    default:
        break;
    }
}

// Shows the controller assigned to the control under the mouse, or the last one received when the
// mouse is over no view. The caller has checked the frame, the display and the controller.
void KVTPresetSystemEditor3::refreshCCDisplay(const VSTGUI::CPoint& where)
{
    KVTPresetSystemController3* c = presetController();
    VSTGUI::CView* view = frame->getViewAt(where, false);
    auto show = [this](const VSTGUI::CColor& color, int32 entry) {
        bar.ccDisplay->setFontColor(color);
        bar.ccDisplay->setValue(ccDisplayValue(entry));
    };
    if (view) {
        // Only controls carry a tag; any other view has no MIDI to show.
        const auto* control = dynamic_cast<const VSTGUI::CControl*>(view);
        // A view without a tag gets kNumUserParams, the first id past the valid ones, and so falls
        // through to the empty text below.
        const int id = control ? c->getControlTagTranslate(control->getTag()) : kNumUserParams;
        if (id < 0) {
            show(inactiveColor, kCCNotAvailable);
        } else if (id < kNumUserParams) {
            // The range is checked on the 64-bit value before it is narrowed: 7 shows "main volume
            // CC#7", while -1 shows "not assigned".
            const int64 cc = c->getMidiCC(id);
            show(textColor,
                 cc >= kFirstMidiCC && cc <= kLastMidiCC ? static_cast<int32>(cc) : kCCNotAssigned);
        } else {
            show(textColor, kCCEmpty);
        }
        // Pointing at a view ends the activity display; the branch below leaves the flag set, so
        // the last controller stays visible until then.
        c->midiLearn.ccActivity = false;
    } else if (c->midiLearn.ccActivity) {
        const int32 last = c->midiLearn.lastCC;
        show(activityColor, last >= kFirstMidiCC && last <= kLastMidiCC ? last : kCCNotAssigned);
    } else {
        show(textColor, kCCEmpty);
    }
}

// Copies the controller's state into the buttons, so one whose mode ended elsewhere is released on
// the next tick.
void KVTPresetSystemEditor3::refreshMidiButtons()
{
    KVTPresetSystemController3* c = presetController();
    if (bar.learn) bar.learn->setValue(c->midiLearn.learning ? 1.f : 0.f);
    if (bar.forget) bar.forget->setValue(c->midiLearn.forgetting ? 1.f : 0.f);
    if (bar.channelDisplay)
        bar.channelDisplay->setValue(
            static_cast<float>(c->getParamNormalized(kMidiChannelParamId)));
}

VSTGUI::CMessageResult KVTPresetSystemEditor3::notify(VSTGUI::CBaseObject*,
                                                      VSTGUI::IdStringPtr message)
{
    // Compares the pointers and not the characters, so the sender must pass this very constant.
    if (message != VSTGUI::CVSTGUITimer::kMsgTimer) return VSTGUI::kMessageUnknown;
    if (!frame) return VSTGUI::kMessageNotified;
    VSTGUI::CPoint where;
    // The call in the last condition also fills in where, so it must come before the refresh; if
    // it fails, the displays keep their state for this tick.
    if (bar.ccDisplay && presetController() && frame->getCurrentMouseLocation(where)) {
        refreshCCDisplay(where);
        refreshMidiButtons();
        // Must precede idle, which redraws what is marked dirty.
        frame->setDirty(true);
    }
    frame->idle();
    return VSTGUI::kMessageNotified;
}

}  // namespace Vst
}  // namespace Steinberg
