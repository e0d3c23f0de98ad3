// The editor's file and alert helpers.
#include "editor_fixture.h"
#include "xplat_files.h"

namespace Korventon {
namespace {

// Exercises the file, path and alert helpers directly, without an editor window. The file test
// writes five bytes in a temporary folder and reads them back through the same handle variable,
// and the other two check path splitting and the recorded alert.
TEST(XPlatFiles, WriteThenReadAFileInAFolder)
{
    TempFolder folder;
    FILE* file = nullptr;
    EXPECT_EQ(XPlatFileOpen("data.bin", folder.path().c_str(), &file, false), 0);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(XPlatFileWrite(file, "x", 1), 0u);

    // Opening for writing returns 0, just as the failed read did above, so the pointer and not the
    // result tells success.
    EXPECT_EQ(XPlatFileOpen("data.bin", folder.path().c_str(), &file, true), 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(XPlatFileWrite(file, "hello", 5), 5u);
    XPlatFileClose(file);

    // Opening for reading returns the file's size, here the 5 bytes of "hello".
    EXPECT_EQ(XPlatFileOpen("data.bin", folder.path().c_str(), &file, false), 5);
    char text[6] = {};
    EXPECT_EQ(XPlatFileRead(file, text, 5), 5u);
    EXPECT_STREQ(text, "hello");
    XPlatFileClose(file);
    XPlatFileClose(nullptr);
}

TEST(XPlatFiles, SplitAPathAtItsLastSlash)
{
    struct Case {
        const char* path;
        const char* name;
        const char* directory;
    };
    for (const Case& c : {Case{"/a/b/c.kvt", "c.kvt", "/a/b/"}, Case{"/x", "x", "/"},
                          Case{"d/", "", "d/"}, Case{"plain", "keep", "keep"}}) {
        // Both outputs start as "keep" to reveal whether they are written: "plain" has no slash
        // and leaves them alone, while "d/" replaces both.
        std::string name = "keep", directory = "keep";
        XPlatGetFileNameAndDir(c.path, name, directory);
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(directory, c.directory) << c.path;
    }
}

TEST(XPlatFiles, AnAlertShowsItsTextWithOneOkButton)
{
    RecordingAlert alert;
    Korventon::setAlertRunner(&alert);
    XPlatDisplayAlert("Something failed");
    // Cleared before the ASSERT, which may return early and would leave the hook pointing at a
    // dead local.
    Korventon::setAlertRunner(nullptr);
    ASSERT_EQ(alert.shown.size(), 1u);
    EXPECT_EQ(alert.shown[0].message, "Something failed");
    EXPECT_EQ(alert.shown[0].informative, "");
    EXPECT_EQ(alert.shown[0].button, "OK");
}

}  // namespace
}  // namespace Korventon
