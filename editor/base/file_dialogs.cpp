// The bar's open and save dialogs, handing the chosen path to the controller.
#include "bar_layout.h"
#include "force_extension.h"
#include "home_folder.h"
#include "kvt_preset_system_controller3.h"
#include "kvt_preset_system_editor3.h"

#include "vstgui/cfileselector.h"
#include "vstgui/cframe.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Steinberg {
namespace Vst {

namespace {

// Toolkit objects are reference-counted, so the selector is released through forget() and not
// deleted; the unique_ptr does this on every way out of the functions below.
struct Forget {
    void operator()(VSTGUI::CNewFileSelector* selector) const { selector->forget(); }
};
using Selector = std::unique_ptr<VSTGUI::CNewFileSelector, Forget>;

// The extension is written without its dot, because forceExtension puts the dot in front.
struct FileKind {
    const char* noun;         // as the titles name it
    const char* description;  // of the file type offered when loading
    const char* extension;
};

constexpr FileKind kBankFiles{"bank", "KVT Bank", "kvb"};
constexpr FileKind kPresetFiles{"preset", "KVT Preset", "kvt"};
constexpr FileKind kMidiFiles{"MIDI settings", "KVT MIDI Settings", "kvm"};

// The name proposed for a file of a kind the user has not saved yet: the given name made
// visible (no leading dot, no folder in it), or "Untitled".
std::string visibleName(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '-');
    const size_t first = name.find_first_not_of(". ");
    const size_t last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    return name.empty() ? "Untitled" : name;
}

// The remembered file name with the kind's extension; where none is remembered, a visible
// name made from unnamed.
std::string proposedName(const char* remembered, const std::string& unnamed, const char* extension)
{
    std::string name = remembered ? remembered : "";
    forceExtension(name, extension);
    if (name == std::string(".") + extension) {
        name = visibleName(unnamed);
        forceExtension(name, extension);
    }
    return name;
}

// Where a save dialog starts: the remembered folder, else the home folder.
std::string saveFolder(KVTPresetSystemController3& c)
{
    const char* remembered = c.getSzDir();
    return remembered && *remembered ? std::string(remembered) : homeFolder();
}

// The one chosen file, or nothing when the dialog was cancelled.
std::string runDialog(VSTGUI::CNewFileSelector& selector)
{
    selector.setAllowMultiFileSelection(false);
    selector.runModal();
    if (selector.getNumSelectedFiles() != 1 || !selector.getSelectedFile(0)) return {};
    return selector.getSelectedFile(0);
}

// The path of a file to open, or nothing.
std::string askForFileToLoad(VSTGUI::CFrame* frame, const FileKind& kind, bool endianReversed,
                             const char* directory)
{
    if (!frame) return {};
    Selector selector(
        VSTGUI::CNewFileSelector::create(frame, VSTGUI::CNewFileSelector::kSelectFile));
    std::string title =
        std::string("Load ") + kind.noun + (endianReversed ? " (endian-reversed)" : "");
    selector->setTitle(title.c_str());
    selector->setInitialDirectory(directory);
    selector->addFileExtension(VSTGUI::CFileExtension(kind.description, kind.extension));
    return runDialog(*selector);
}

// The path to save to, with the kind's extension, or nothing.
std::string askForFileToSave(VSTGUI::CFrame* frame, const FileKind& kind,
                             const std::string& directory, const std::string& proposed)
{
    if (!frame) return {};
    Selector selector(
        VSTGUI::CNewFileSelector::create(frame, VSTGUI::CNewFileSelector::kSelectSaveFile));
    selector->setTitle((std::string("Save ") + kind.noun).c_str());
    selector->setInitialDirectory(directory.c_str());
    selector->setDefaultSaveName(proposed.c_str());
    std::string path = runDialog(*selector);
    if (!path.empty()) forceExtension(path, kind.extension);
    return path;
}

using Controller = KVTPresetSystemController3;
using LoadOperation = bool (Controller::*)(const char*, bool);
using SaveOperation = bool (Controller::*)(const char*);
using RememberedName = const char* (Controller::*)();

void loadThroughDialog(Controller* c, VSTGUI::CFrame* frame, const FileKind& kind,
                       bool endianReversed, LoadOperation load)
{
    if (!c) return;
    const std::string path = askForFileToLoad(frame, kind, endianReversed, c->getSzDir());
    if (!path.empty()) (c->*load)(path.c_str(), endianReversed);
}

void saveThroughDialog(Controller* c, VSTGUI::CFrame* frame, const FileKind& kind,
                       RememberedName remembered, SaveOperation save,
                       const std::string& unnamed = {})
{
    if (!c) return;
    const std::string path = askForFileToSave(
        frame, kind, saveFolder(*c), proposedName((c->*remembered)(), unnamed, kind.extension));
    if (!path.empty()) (c->*save)(path.c_str());
}

}  // namespace

void KVTPresetSystemEditor3::loadBank(bool endianReversed)
{
    loadThroughDialog(presetController(), getFrame(), kBankFiles, endianReversed,
                      &Controller::loadBank);
}

void KVTPresetSystemEditor3::saveBank()
{
    saveThroughDialog(presetController(), getFrame(), kBankFiles, &Controller::getSzBankFile,
                      &Controller::saveBank);
}

void KVTPresetSystemEditor3::loadPreset(bool endianReversed)
{
    loadThroughDialog(presetController(), getFrame(), kPresetFiles, endianReversed,
                      &Controller::loadPreset);
}

void KVTPresetSystemEditor3::savePreset()
{
    Controller* c = presetController();
    // A preset not saved before is proposed under its own name.
    char name[kNameBufferBytes] = {};
    if (c) c->getPresetName(name);
    saveThroughDialog(c, getFrame(), kPresetFiles, &Controller::getSzPresetFile,
                      &Controller::savePreset, name);
}

void KVTPresetSystemEditor3::loadMidi(bool endianReversed)
{
    loadThroughDialog(presetController(), getFrame(), kMidiFiles, endianReversed,
                      &Controller::loadMidi);
}

void KVTPresetSystemEditor3::saveMidi()
{
    saveThroughDialog(presetController(), getFrame(), kMidiFiles, &Controller::getSzMidiFile,
                      &Controller::saveMidi);
}

}  // namespace Vst
}  // namespace Steinberg
