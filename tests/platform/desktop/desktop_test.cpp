// The desktop services without starting anything: programs that cannot start, documents
// that do not exist, and the argument lists the alert programs would get.
#include "desktop/document_opener.h"
#include "desktop/program_launch.h"
#include "desktop/warning_alert.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>

using namespace Korventon;

TEST(ProgramLaunch, AProgramThatIsNotThereDoesNotStart)
{
    EXPECT_FALSE(runProgram({"kvt-no-such-program"}).has_value());
    // An empty list does not even name a program, and it has to fail like a missing one.
    EXPECT_FALSE(runProgram({}).has_value());
    EXPECT_FALSE(startProgram({"kvt-no-such-program", "x"}));
}

TEST(ProgramLaunch, AStartedProgramRunsOnItsOwn)
{
    ASSERT_TRUE(startProgram({"sleep", "1"}));
    // It is not our child, so no thread of ours waits for it: nothing is left to reap.
    errno = 0;
    // With WNOHANG, waitpid returns 0 while a child is still running and -1 with ECHILD only when
    // there is none. The program sleeps for a second, so it should still be running when this is
    // asked.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(DocumentOpener, AMissingDocumentFailsAtOnce)
{
    XdgDocumentOpener opener;
    EXPECT_FALSE(opener.open("/nonexistent/kvt/manual.pdf"));
    // The root folder exists but is not a document, so existence alone is not enough.
    EXPECT_FALSE(opener.open("/"));
}

namespace {

// Keeps the path it was given and reports success without opening anything.
struct RecordingOpener : IDocumentOpener {
    std::string asked;
    bool open(const std::string& path) override
    {
        asked = path;
        return true;
    }
};

}  // namespace

TEST(DocumentOpener, TheReplacementIsAskedUntilRestored)
{
    RecordingOpener recording;
    setDocumentOpener(&recording);
    EXPECT_TRUE(documentOpener().open("/a b/c.pdf"));
    EXPECT_EQ(recording.asked, "/a b/c.pdf");
    // The replacement is a local object handed over by address, so it has to be withdrawn before
    // the test ends.
    setDocumentOpener(nullptr);
    EXPECT_EQ(dynamic_cast<RecordingOpener*>(&documentOpener()), nullptr);
}

namespace {

// Holds one request and the complete argument list expected for each of the two programs.
struct ArgumentCase {
    AlertRequest request;
    std::vector<std::string> zenity;
    std::vector<std::string> kdialog;
};

}  // namespace

// Quotes, angle brackets and line breaks must arrive unescaped within a single argument. Details
// follow the message after a blank line, and empty details add none. The button label appears only
// in zenity's list.
TEST(WarningAlert, TextsPassAsOneArgumentEachAndNeverAsMarkup)
{
    const ArgumentCase cases[] = {
        {{"Could not open <file> & more:\n~/\"a b\"", "", "OK"},
         {"zenity", "--warning", "--no-markup", "--text=Could not open <file> & more:\n~/\"a b\"",
          "--ok-label=OK"},
         {"kdialog", "--sorry", "Could not open <file> & more:\n~/\"a b\""}},
        {{"Message", "Details", "Close"},
         {"zenity", "--warning", "--no-markup", "--text=Message\n\nDetails", "--ok-label=Close"},
         {"kdialog", "--sorry", "Message\n\nDetails"}},
    };
    for (const ArgumentCase& c : cases) {
        EXPECT_EQ(DesktopAlert::zenityArguments(c.request), c.zenity);
        EXPECT_EQ(DesktopAlert::kdialogArguments(c.request), c.kdialog);
    }
}
