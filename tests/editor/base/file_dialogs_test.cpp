// The six file dialogs: what each asks, what a chosen file or a cancel leads to, and the
// extension every saved file ends in.
#include "editor_fixture.h"
#include "force_extension.h"

#include <filesystem>
#include <functional>

namespace Korventon {
namespace {

using Operation = std::function<void(KVTPresetSystemEditor3&)>;

// One row per dialog, run by all three parameterised tests below. reversed comes last and has a
// default, so only the endian-reversed rows name it.
struct DialogCase {
    const char* name;
    Operation run;
    bool save;
    const char* title;
    const char* description;  // of the one file type offered; null: none
    const char* extension;
    const char* chosen;     // below the files folder
    const char* call;       // the controller's operation
    const char* passed;     // the file it gets, below the files folder
    bool reversed = false;  // and the endian flag
};

class FileDialogs : public BarFixture, public ::testing::WithParamInterface<DialogCase>
{};

TEST_P(FileDialogs, AskWithTheirTitleFolderAndTypeAndHandOnTheChosenFile)
{
    const DialogCase& c = GetParam();
    dialogs.answer = {files / c.chosen};
    // Read before the run, because a save changes the remembered folder.
    const std::string startFolder = controller->getSzDir();
    c.run(*editor);
    // Fatal, as the next line takes the first request.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const VSTGUI::FileDialogRequest& asked = dialogs.requests[0];
    EXPECT_EQ(asked.save, c.save);
    EXPECT_EQ(asked.title, c.title);
    // Nothing remembered: a file is saved in the home folder.
    EXPECT_EQ(asked.initialDirectory,
              c.save && startFolder.empty() ? std::string(TEST_HOME) : startFolder);
    if (c.description) {
        ASSERT_EQ(asked.extensions.size(), 1u);
        EXPECT_STREQ(asked.extensions[0].getDescription(), c.description);
        EXPECT_STREQ(asked.extensions[0].getExtension(), c.extension);
        EXPECT_STREQ(asked.extensions[0].getMimeType(), "");
    } else {
        EXPECT_TRUE(asked.extensions.empty());
    }
    // The controller notes a call before it carries it out, so the load rows need no file a.x to
    // exist. Comparing the whole list also shows that nothing else was called.
    EXPECT_EQ(controller->ops, Ops{std::string(c.call) + " " + (files / c.passed) +
                                   (c.reversed ? " reversed" : "")});
    if (c.save) {
        EXPECT_TRUE(std::filesystem::exists(files / c.passed));
    }
}

TEST_P(FileDialogs, CancellingDoesNothing)
{
    // The scripted answer is empty unless a test sets it, and an empty answer is a cancel.
    GetParam().run(*editor);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(controller->ops.empty());
}

TEST_P(FileDialogs, WithoutAFrameNoDialogOpens)
{
    // Shares the controller with the open editor, so a call that slipped through without a dialog
    // would still show up in ops.
    IPtr<TestEditor> closed(new TestEditor(controller), false);
    GetParam().run(*closed);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(controller->ops.empty());
}

// Loads hand the chosen path on as it is, which the foreign ending of a.x shows. Saves correct it:
// x.kvb.kvb becomes x.kvb, Lead becomes Lead.kvt, and m.kvm is already right.
INSTANTIATE_TEST_SUITE_P(
    Six, FileDialogs,
    ::testing::Values(DialogCase{"LoadBank", [](auto& e) { e.loadBank(false); }, false, "Load bank",
                                 "KVT Bank", "kvb", "a.x", "loadBank", "a.x"},
                      DialogCase{"LoadBankReversed", [](auto& e) { e.loadBank(true); }, false,
                                 "Load bank (endian-reversed)", "KVT Bank", "kvb", "a.x",
                                 "loadBank", "a.x", true},
                      DialogCase{"LoadPreset", [](auto& e) { e.loadPreset(false); }, false,
                                 "Load preset", "KVT Preset", "kvt", "a.x", "loadPreset", "a.x"},
                      DialogCase{"LoadPresetReversed", [](auto& e) { e.loadPreset(true); }, false,
                                 "Load preset (endian-reversed)", "KVT Preset", "kvt", "a.x",
                                 "loadPreset", "a.x", true},
                      DialogCase{"LoadMidi", [](auto& e) { e.loadMidi(false); }, false,
                                 "Load MIDI settings", "KVT MIDI Settings", "kvm", "a.x",
                                 "loadMidi", "a.x"},
                      DialogCase{"LoadMidiReversed", [](auto& e) { e.loadMidi(true); }, false,
                                 "Load MIDI settings (endian-reversed)", "KVT MIDI Settings", "kvm",
                                 "a.x", "loadMidi", "a.x", true},
                      DialogCase{"SaveBank", [](auto& e) { e.saveBank(); }, true, "Save bank",
                                 nullptr, "", "x.kvb.kvb", "saveBank", "x.kvb"},
                      DialogCase{"SavePreset", [](auto& e) { e.savePreset(); }, true, "Save preset",
                                 nullptr, "", "Lead", "savePreset", "Lead.kvt"},
                      DialogCase{"SaveMidi", [](auto& e) { e.saveMidi(); }, true,
                                 "Save MIDI settings", nullptr, "", "m.kvm", "saveMidi", "m.kvm"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BarFixture, LoadsPassTheEndianFlagOnUnchanged)
{
    dialogs.answer = {files / "swapped.kvb"};
    editor->loadBank(true);
    // The record ends in "reversed" only if the flag arrived as true.
    EXPECT_EQ(controller->ops, Ops{"loadBank " + (files / "swapped.kvb") + " reversed"});
}

TEST_F(BarFixture, SavedFilesEndInExactlyOneExtension)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // Doubled, missing and correct endings. The base names differ, so a file from one round cannot
    // pass for that of the next.
    for (const Case& c : {Case{"x.kvb.kvb", "x.kvb"}, Case{"y", "y.kvb"}, Case{"z.kvb", "z.kvb"}}) {
        dialogs.answer = {files / c.chosen};
        editor->saveBank();
        EXPECT_TRUE(std::filesystem::exists(files / c.written)) << c.chosen;
        // The chosen path must not exist as well, for instance x.kvb.kvb beside x.kvb. For z.kvb
        // both names are the same, so there is nothing to rule out.
        EXPECT_FALSE(std::string(c.chosen) != c.written &&
                     std::filesystem::exists(files / c.chosen));
    }
}

TEST_F(BarFixture, TheRememberedNameIsProposedWithItsExtension)
{
    dialogs.answer = {files / "Lead"};
    editor->savePreset();
    ASSERT_TRUE(std::filesystem::exists(files / "Lead.kvt"));
    // The name is remembered as written, with the extension, and not as the dialog returned it.
    EXPECT_STREQ(controller->getSzPresetFile(), "Lead.kvt");
    EXPECT_EQ(controller->getSzDir(), files.path());

    // Accepting what the dialog proposes writes Lead.kvt again, in the remembered folder.
    std::filesystem::remove(files / "Lead.kvt");
    // With the first file removed above, the last existence check can only be met by the second
    // save.
    dialogs.answer.clear();
    dialogs.acceptProposal = true;
    editor->savePreset();
    EXPECT_EQ(dialogs.requests.back().initialDirectory, files.path());
    // The proposal already carries its extension, so saving under it must not give Lead.kvt.kvt.
    EXPECT_EQ(dialogs.requests.back().defaultSaveName, "Lead.kvt");
    EXPECT_TRUE(std::filesystem::exists(files / "Lead.kvt"));
    EXPECT_STREQ(controller->getSzPresetFile(), "Lead.kvt");
}

// A first save: nothing remembered, the current preset named so.
struct FirstSave {
    const char* presetName;
    Operation run;
    const char* proposed;
};

TEST_F(BarFixture, AFirstSaveProposesAVisibleNameInTheHomeFolder)
{
    // The home folder is proposed only while no folder is remembered, so the cases mean nothing
    // unless this holds.
    ASSERT_STREQ(controller->getSzDir(), "");
    // Only a preset save uses the preset's name. In ".hidden/odd " the leading dot and the
    // trailing space go and the slash becomes a dash; " . " leaves nothing, so Untitled takes
    // over.
    const FirstSave cases[] = {
        {"Warm Keys", [](auto& e) { e.savePreset(); }, "Warm Keys.kvt"},
        {".hidden/odd ", [](auto& e) { e.savePreset(); }, "hidden-odd.kvt"},
        {" . ", [](auto& e) { e.savePreset(); }, "Untitled.kvt"},
        {"Warm Keys", [](auto& e) { e.saveBank(); }, "Untitled.kvb"},
        {"Warm Keys", [](auto& e) { e.saveMidi(); }, "Untitled.kvm"},
    };
    for (const FirstSave& c : cases) {
        SCOPED_TRACE(c.proposed);
        controller->setPresetName(c.presetName);
        // With no answer scripted nothing is saved and nothing remembered, so each round is a
        // first save again.
        c.run(*editor);  // cancelled
        // Requests pile up over the rounds; the last one belongs to this case.
        EXPECT_EQ(dialogs.requests.back().defaultSaveName, c.proposed);
        EXPECT_EQ(dialogs.requests.back().initialDirectory, TEST_HOME);
    }
}

struct ExtensionCase {
    const char* name;
    const char* extension;
    const char* expected;
};

TEST(ForceExtension, EndsInOneDotAndTheExtension)
{
    // Repeats of the wanted extension shrink to one, while a different one stays and is added to:
    // x.kvm becomes x.kvm.kvb. Without a dot the letters do not count, so bankkvb becomes
    // bankkvb.kvb. With a null extension the name is cut at its first dot, and an empty one adds
    // no dot.
    const ExtensionCase cases[] = {
        {"bank", "kvb", "bank.kvb"},
        {"bank.kvb", "kvb", "bank.kvb"},
        {"bank.kvb.kvb", "kvb", "bank.kvb"},
        {"a.kvt.kvt", "kvt", "a.kvt"},
        {"x.kvm", "kvb", "x.kvm.kvb"},
        {"", "kvt", ".kvt"},
        {".kvt", "kvt", ".kvt"},
        {"bankkvb", "kvb", "bankkvb.kvb"},
        {"name.with.dots", nullptr, "name"},
        {"plain", "", "plain"},
    };
    for (const ExtensionCase& c : cases) {
        // A copy, because forceExtension changes the string it is given.
        std::string name = c.name;
        forceExtension(name, c.extension);
        EXPECT_EQ(name, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Korventon
