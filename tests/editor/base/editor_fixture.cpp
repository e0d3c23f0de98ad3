/*
 * Builds up and takes down the controller and editors that a bar test runs on, and gives access to
 * controls by slot. The constructor sets art, dialogs and preferences before the first editor
 * opens, then clears the records so that a test sees only its own calls. An opened editor stands
 * in two lists: the controller's, for notifications, and open_, which holds its reference.
 * closeEditor takes it off both before letting go.
 */
#include "editor_fixture.h"

#include <algorithm>

namespace Korventon {

std::string ccText(const VSTGUI::CParamDisplay* display)
{
    char text[256] = {};
    convertCCProc(display->getValue(), text, nullptr);
    return text;
}

std::string presetName(BarController& c, long n)
{
    // Zero-filled, so the text ends properly even if nothing is written.
    char name[kNameBufferBytes] = {};
    c.getPresetName(name, n);
    return name;
}

BarFixture::BarFixture() : controller(new BarController, false)
{
    VSTGUI::setBitmapResources(editor_art, editor_artCount);
    VSTGUI::CNewFileSelector::setDialogRunner(&dialogs);
    controller->setPreferencesRoot(preferences.path());
    controller->initialize(nullptr);
    // Must come before openEditor, so that the bar is built with preset 5 showing.
    controller->setPresetNo(5);
    editor = openEditor();
    controller->clearRecords();
}

// The loop ends because closeEditor removes its editor from open_. Editors go before the
// controller is terminated, since they still refer to it.
BarFixture::~BarFixture()
{
    while (!open_.empty()) closeEditor(open_.back());
    VSTGUI::CNewFileSelector::setDialogRunner(nullptr);
    Korventon::setTextEntryRunner(nullptr);
    controller->terminate();
}

TestEditor* BarFixture::openEditor()
{
    auto* opened = new TestEditor(controller);
    opened->open(nullptr, VSTGUI::kOffscreen);
    // Joins the list only once it is open, so no notification reaches a half-built bar.
    controller->editors.push_back(opened);
    open_.push_back(opened);
    return opened;
}

void BarFixture::closeEditor(TestEditor* closing)
{
    auto& list = controller->editors;
    // Off the list first, so a change made during closing is not passed to it. The release comes
    // last because it may destroy the editor.
    list.erase(std::remove(list.begin(), list.end(), closing), list.end());
    open_.erase(std::remove(open_.begin(), open_.end(), closing), open_.end());
    closing->close();
    closing->release();
}

VSTGUI::CControl* BarFixture::control(BarSlot slot) const
{
    const PresetBarControls& b = bar();
    switch (slot) {
    case BarSlot::NameField:
        return b.nameField;
    case BarSlot::PresetMenu:
        return b.presetMenu;
    case BarSlot::PresetArrows:
        return b.presetArrows;
    case BarSlot::SaveBank:
        return b.saveBank;
    case BarSlot::DefaultBank:
        return b.defaultBank;
    case BarSlot::LoadBank:
        return b.loadBank;
    case BarSlot::SavePreset:
        return b.savePreset;
    case BarSlot::DefaultPreset:
        return b.defaultPreset;
    case BarSlot::LoadPreset:
        return b.loadPreset;
    case BarSlot::StoreA:
        return b.storeA;
    case BarSlot::RecallA:
        return b.recallA;
    case BarSlot::StoreB:
        return b.storeB;
    case BarSlot::RecallB:
        return b.recallB;
    case BarSlot::Manual:
        return b.manual;
    case BarSlot::SaveMidi:
        return b.saveMidi;
    case BarSlot::DefaultMidi:
        return b.defaultMidi;
    case BarSlot::LoadMidi:
        return b.loadMidi;
    case BarSlot::ChannelDisplay:
        return b.channelDisplay;
    case BarSlot::ChannelArrows:
        return b.channelArrows;
    case BarSlot::CCDisplay:
        return b.ccDisplay;
    case BarSlot::Learn:
        return b.learn;
    case BarSlot::Forget:
        return b.forget;
    }
    // Reached only by a slot value that none of the cases names.
    return nullptr;
}

}  // namespace Korventon
