// File dialogs: what the selector asks for, and the desktop program it runs without a shell
// (a stand-in program logs its arguments and answers as told).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "vstgui/cfileselector.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// Keeps the request for inspection and returns a prepared answer without starting a program. An
// empty answer stands for a cancelled dialog.
struct ScriptedDialog : IFileDialogRunner {
    FileDialogRequest seen;
    std::vector<std::string> answer;
    std::vector<std::string> run(const FileDialogRequest& request) override
    {
        seen = request;
        return answer;
    }
};

TEST(FileSelector, HandsItsSettingsToTheDialogAndKeepsOneChosenFile)
{
    ScriptedDialog dialog;
    // The runner is set for all selectors and is a local of this test, so it is taken out again at
    // the end.
    CNewFileSelector::setDialogRunner(&dialog);
    CNewFileSelector* selector =
        CNewFileSelector::create(nullptr, CNewFileSelector::kSelectSaveFile);
    selector->setTitle("Save bank");
    selector->setInitialDirectory("/tmp/banks");
    selector->setDefaultSaveName("bank.kvb");
    selector->addFileExtension(CFileExtension("KVT Bank", "kvb"));
    selector->setAllowMultiFileSelection(false);
    dialog.answer = {"/tmp/banks/a.kvb", "/tmp/banks/b.kvb"};
    EXPECT_TRUE(selector->runModal());
    EXPECT_TRUE(dialog.seen.save);
    EXPECT_EQ(dialog.seen.title, "Save bank");
    EXPECT_EQ(dialog.seen.initialDirectory, "/tmp/banks");
    EXPECT_EQ(dialog.seen.defaultSaveName, "bank.kvb");
    ASSERT_EQ(dialog.seen.extensions.size(), 1u);
    EXPECT_STREQ(dialog.seen.extensions[0].getExtension(), "kvb");
    // The runner returned two paths although multiple selection is off; the selector keeps the
    // first.
    ASSERT_EQ(selector->getNumSelectedFiles(), 1);
    EXPECT_STREQ(selector->getSelectedFile(0), "/tmp/banks/a.kvb");
    EXPECT_EQ(selector->getSelectedFile(1), nullptr);

    dialog.answer.clear();
    // A cancelled dialog also clears the choice of the previous run.
    EXPECT_FALSE(selector->runModal());
    EXPECT_EQ(selector->getNumSelectedFiles(), 0);
    selector->forget();
    CNewFileSelector::setDialogRunner(nullptr);
}

// A folder on PATH that holds the stand-in under the names it is asked to play.
class DesktopDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it cannot be a string literal behind a
        // pointer.
        char pattern[] = "/tmp/kvt-dialog-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        log = dir + "/args.log";
        // PATH and DISPLAY are copied before they are overwritten, because the pointer from getenv
        // may not stay valid after setenv.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        if (const char* display = std::getenv("DISPLAY")) savedDisplay = display;
        // PATH holds nothing but this folder, so a dialog program installed on the machine cannot
        // be found by mistake.
        setenv("PATH", dir.c_str(), 1);
        setenv("DISPLAY", ":77", 1);
        setenv("FAKE_DIALOG_LOG", log.c_str(), 1);
        setenv("FAKE_DIALOG_ANSWER", "/home/u/Lead.kvt", 1);
        setenv("FAKE_DIALOG_STATUS", "0", 1);
        request.title = "Load preset";
        request.initialDirectory = "/home/u";
        request.extensions.emplace_back("KVT Preset", "kvt");
    }
    void TearDown() override
    {
        setenv("PATH", savedPath.c_str(), 1);
        // An empty copy means that there was no display to restore, so the variable is removed
        // rather than left empty.
        if (savedDisplay.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", savedDisplay.c_str(), 1);
        // rmdir removes only an empty folder, so the files go first. Names that a test did not
        // create merely fail to unlink.
        for (const char* name : {"zenity", "kdialog", "args.log"})
            unlink((dir + "/" + name).c_str());
        rmdir(dir.c_str());
    }
    void install(const char* name)
    {
        ASSERT_EQ(symlink(FAKE_DIALOG_PATH, (dir + "/" + name).c_str()), 0);
    }
    // Reads one argument per line, the program name first. Without a log the stream does not open
    // and the list is empty, which means that no program ran.
    Lines loggedArguments()
    {
        Lines lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // With WNOHANG the call returns at once. ECHILD means that this process has no child at all,
    // neither running nor finished and still to be waited for.
    static bool noChildLeft() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

    std::string dir, log, savedPath, savedDisplay;
    FileDialogRequest request;
    DesktopFileDialog dialog;
};

TEST_F(DesktopDialog, ZenityOpensWithTitleFolderAndFilterAndItsAnswerIsThePath)
{
    install("zenity");
    // Both programs are present, so the test also shows that zenity is preferred.
    install("kdialog");
    EXPECT_EQ(dialog.run(request), (Lines{"/home/u/Lead.kvt"}));
    // The title with its space arrives as one argument because no shell splits it. The folder gets
    // a closing slash.
    EXPECT_EQ(loggedArguments(),
              (Lines{"zenity", "--file-selection", "--title=Load preset", "--filename=/home/u/",
                     "--file-filter=KVT Preset | *.kvt"}));
    EXPECT_TRUE(noChildLeft());
}

TEST_F(DesktopDialog, KdialogSavesWhenThereIsNoZenity)
{
    install("kdialog");
    request.save = true;
    request.defaultSaveName = "Lead.kvt";
    EXPECT_EQ(dialog.run(request).size(), 1u);
    // When saving, folder and suggested name are joined into one path. kdialog takes the pattern
    // before the description, the reverse of zenity.
    EXPECT_EQ(loggedArguments(), (Lines{"kdialog", "--title", "Load preset", "--getsavefilename",
                                        "/home/u/Lead.kvt", "*.kvt|KVT Preset"}));
}

TEST_F(DesktopDialog, CancelNoProgramOrNoDisplayChooseNothing)
{
    install("zenity");
    setenv("FAKE_DIALOG_STATUS", "1", 1);
    EXPECT_TRUE(dialog.run(request).empty());
    EXPECT_TRUE(noChildLeft());

    setenv("FAKE_DIALOG_STATUS", "0", 1);
    // Without this the log of the cancelled run would remain and look like a new start.
    unlink(log.c_str());
    const std::string display = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_TRUE(dialog.run(request).empty());
    EXPECT_TRUE(loggedArguments().empty()) << "nothing is started without a display";
    setenv("DISPLAY", display.c_str(), 1);

    // The display is set again, so the missing program is the only reason left for an empty
    // answer.
    unlink((dir + "/zenity").c_str());
    EXPECT_TRUE(dialog.run(request).empty());
}

}  // namespace
