// What the bar's controls do when the user works them.
#include "bar_layout.h"
#include "midi_names.h"
#include "operation_manual.h"
#include "kvt_preset_system_controller3.h"
#include "kvt_preset_system_editor3.h"

#include "textentry/entry_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

// Double-click values of the default buttons: 1.0 stores, 0.5 (with control) removes.
constexpr float kStoreDefault = 0.75f;
// A plain right click on a load button asks for the byte-swapped variant.
constexpr float kRightClick = 0.5f;

bool isOn(const VSTGUI::CControl* control) { return control->getValue() >= 0.5f; }

// Cuts 0..1 into the same 18 slices as the channel display's text: 0.5 gives 9.5, cut to 9, and
// 1.0 gives 18, capped to 17 (OMNI).
int32 channelOf(double value)
{
    return std::min(kNumChannelNames - 1,
                    static_cast<int32>(std::floor(kNumChannelNames * value) + 0.5));
}

using Controller = KVTPresetSystemController3;

// Default buttons store the default on a double click, remove it with control held.
struct DefaultButton {
    int32 tag;
    bool (Controller::*store)();
    bool (Controller::*remove)();
    // Whether the bar is told afterwards, so that it shows the names again.
    bool notifies;
};
// The bank and preset rows notify because setParameter answers their tags by rereading the names;
// it has no case for the MIDI tag.
const DefaultButton kDefaultButtons[] = {
    {kDefaultMidiTag, &Controller::saveDefaultMidi, &Controller::resetDefaultMidi, false},
    {kDefaultBankTag, &Controller::saveDefaultBank, &Controller::resetDefaultBank, true},
    {kDefaultPresetTag, &Controller::saveDefaultPreset, &Controller::resetDefaultPreset, true},
};

// A press runs one controller call, whatever the control's value. The recalls notify, since they
// can change the name on show; the stores do not.
struct MemoryButton {
    int32 tag;
    bool (Controller::*act)();
    bool notifies;
};
const MemoryButton kMemoryButtons[] = {
    {kStoreATag, &Controller::storeA, false},
    {kStoreBTag, &Controller::storeB, false},
    {kRecallATag, &Controller::recallA, true},
    {kRecallBTag, &Controller::recallB, true},
};

}  // namespace

// Sends the tag through the controller as if it were a parameter id; setParameter answers such
// tags. Does nothing without a controller.
void KVTPresetSystemEditor3::sendBarNotification(int32 tag, double value)
{
    if (KVTPresetSystemController3* c = presetController())
        c->setParamNormalized(static_cast<ParamID>(tag), value);
}

// Finds the action by the control's tag: first the two button tables, then the switch. Where a tag
// has variants, the control's value picks one. Notifications go out after the controller has
// changed, because the refresh reads the preset number and names back from it.
void KVTPresetSystemEditor3::valueChanged(VSTGUI::CControl* control)
{
    KVTPresetSystemController3* c = presetController();
    if (!control || !c) return;
    const float value = control->getValue();
    // 0.5 is exact in a float, so comparing for equality is reliable here.
    const bool rightClick = value == kRightClick;
    const int32 tag = control->getTag();
    for (const DefaultButton& button : kDefaultButtons) {
        if (button.tag != tag) continue;
        (c->*(value >= kStoreDefault ? button.store : button.remove))();
        if (button.notifies) sendBarNotification(tag);
        return;
    }
    for (const MemoryButton& button : kMemoryButtons) {
        if (button.tag != tag) continue;
        (c->*button.act)();
        if (button.notifies) sendBarNotification(tag);
        return;
    }
    switch (tag) {
    case kNameFieldTag: {
        // control is not null here, so passing this test also proves that the name field exists.
        if (control != bar.nameField) return;
        // The field's value says which preset its text belongs to, which need not be the current
        // one. If it is, the text renames it; if an entry is ending, the text renames k alone;
        // otherwise k becomes the current preset and no name is written.
        const int32 k = presetOfFieldValue(value);
        const std::string name = Korventon::cutUtf8(bar.nameField->getText(), kPresetNameBytes);
        if (k == c->getPresetNo()) {
            c->setPresetName(name.c_str());
            sendBarNotification(kNameFieldTag, value);
        } else if (bar.nameField->isEndingEntry()) {
            // Another preset became current while the user typed: the name still belongs
            // to the one the entry was opened for, and the current preset stays. Only the
            // bank-wide refresh retitles a preset that is not the current one.
            c->setPresetName(name.c_str(), k);
            sendBarNotification(kLoadBankTag);
        } else {
            c->setPresetNo(k);
            sendBarNotification(kNameFieldTag, value);
        }
        return;
    }
    case kPresetArrowsTag: {
        // Zero asks for no step.
        if (value == 0.f) return;
        const int32 current = static_cast<int32>(c->getPresetNo());
        // Steps stop at the ends and do not wrap: down from preset 0 stays at 0.
        const int32 n = value > 0.f ? std::min(current + 1, kLastPreset) : std::max(current - 1, 0);
        char name[kNameBufferBytes] = {};
        // The name is fetched by index while the old preset is still current, then shown and given
        // back once n has been selected.
        c->getPresetName(name, n);
        if (bar.presetMenu) bar.presetMenu->setCurrent(n);
        if (bar.nameField) bar.nameField->setText(name);
        c->setPresetNo(n);
        c->setPresetName(name);
        sendBarNotification(kPresetArrowsTag);
        return;
    }
    case kLoadBankTag:
        loadBank(rightClick);
        sendBarNotification(kLoadBankTag);
        return;
    case kSaveBankTag:
        saveBank();
        return;
    case kLoadPresetTag:
        loadPreset(rightClick);
        sendBarNotification(kLoadPresetTag);
        return;
    case kSavePresetTag:
        savePreset();
        return;
    case kLearnTag:
        // Learning and forgetting exclude each other, so each button ends the other's mode before
        // it starts or ends its own.
        c->endCancel();
        if (isOn(control))
            c->beginLearn();
        else
            c->endLearn();
        return;
    case kLoadMidiTag:
        loadMidi(rightClick);
        return;
    case kSaveMidiTag:
        saveMidi();
        return;
    case kForgetTag:
        c->endLearn();
        if (isOn(control))
            c->beginCancel();
        else
            c->endCancel();
        return;
    case kMidiChannelParamId: {
        // The display and its arrows share this tag, so the arrows' value tells who acted:
        // non-zero means a step from the controller's channel, zero means the display's own value
        // counts. From channel 9 an up step gives 10; from 17 it stays at 17, and from 0 a down
        // step stays at 0.
        const float arrows = bar.channelArrows ? bar.channelArrows->getValue() : 0.f;
        double channel = bar.channelDisplay ? bar.channelDisplay->getValue() : value;
        if (arrows != 0.f) {
            int32 ch = channelOf(c->getParamNormalized(kMidiChannelParamId));
            ch = std::min(kNumChannelNames - 1, arrows > 0.f ? ch + 1 : ch - 1);
            channel = channelValue(std::max(ch, 0));
        }
        c->setParamNormalized(kMidiChannelParamId, channel);
        // After an arrow step the display still holds the old channel, so it is set here and not
        // left until the next timer tick.
        if (bar.channelDisplay) {
            bar.channelDisplay->setValue(static_cast<float>(channel));
            bar.channelDisplay->invalid();
        }
        return;
    }
    case kMidiResetTag:
        // Both modes are ended before either reset call runs; a value of 1.0 takes initMidi, 0.5
        // takes setIniMidi.
        c->endLearn();
        c->beginCancel();
        c->endCancel();
        if (value >= kStoreDefault)
            c->initMidi();
        else
            c->setIniMidi();
        return;
    case kPresetMenuTag: {
        if (control != bar.presetMenu) return;
        // The menu's value is an entry index in a float; adding a half before the cast rounds it,
        // so 6.9999 gives 7. An index without an entry changes nothing.
        const int32 k = static_cast<int32>(value + 0.5f);
        const VSTGUI::CMenuItem* entry = bar.presetMenu->getEntry(k);
        if (!entry) return;
        // The entry's title outlives the calls below that may retitle the menu.
        const std::string title = entry->getTitle();
        bar.presetMenu->setCurrent(k);
        c->setPresetNo(k);
        c->setPresetName(title.c_str());
        if (bar.nameField) bar.nameField->setText(title.c_str());
        sendBarNotification(kPresetMenuTag);
        return;
    }
    case kManualTag:
        OperationManual::open();
        if (bar.manual) {
            // The alert may have swallowed the release that would unpress the button.
            VSTGUI::CPoint nowhere;
            bar.manual->onMouseUp(nowhere, VSTGUI::CButtonState());
        }
        return;
    default:
        return;
    }
}

}  // namespace Vst
}  // namespace Steinberg
