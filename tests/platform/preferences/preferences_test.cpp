/*
 * Exercises the preference store on real files in a temporary folder, where each key is one file
 * in a folder named after the domain. The tests cover round trips between instances, refused keys
 * and domains, the choice of the config folder, and entries that are not regular files. The last
 * ones pin when a write may be skipped and which stale temporary files a real write clears away.
 * Files are aged by setting their times, so no test has to wait.
 */
#include "left_over_files.h"
#include "preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using Korventon::Preferences;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // array. Each test gets a folder of its own.
        char tmpl[] = "/tmp/kvt-prefs-XXXXXX";
        root = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string root;
};

}  // namespace

TEST_F(PreferencesTest, ImagesAndStringsRoundTripAndEveryInstanceSeesTheLastWrite)
{
    Preferences a("com.example.test", root), b("com.example.test", root);
    // The zero byte in the middle and the 0xFF at the end would expose a store that treats the
    // image as text.
    const std::vector<uint8_t> image = {0x76, 0x6D, 0x4C, 0x4B, 0x38, 0x00, 0xFF};
    ASSERT_TRUE(a.setData("DefaultBank", image));
    EXPECT_EQ(b.copyData("DefaultBank"), image);
    ASSERT_TRUE(b.setString("CurrDir", "/home/me/presets/"));
    EXPECT_EQ(a.copyString("CurrDir"), std::string("/home/me/presets/"));
    ASSERT_TRUE(a.setData("DefaultBank", {1, 2}));
    EXPECT_EQ(b.copyData("DefaultBank"), (std::vector<uint8_t>{1, 2}));
    // Nothing but the keys themselves is left in the folder.
    int files = 0;
    // DefaultBank was written twice and CurrDir once, so two files must remain. A third would be a
    // temporary file that a write left behind.
    for (const auto& e : fs::directory_iterator(a.folder())) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST_F(PreferencesTest, MissingAndRemovedKeysHaveNoValue)
{
    Preferences p("com.example.test", root);
    EXPECT_FALSE(p.copyData("DefaultMidi").has_value());
    ASSERT_TRUE(p.setData("DefaultMidi", {9}));
    EXPECT_TRUE(p.remove("DefaultMidi"));
    EXPECT_FALSE(p.copyData("DefaultMidi").has_value());
    // Removing a key that is already gone counts as success.
    EXPECT_TRUE(p.remove("DefaultMidi"));
    // An empty value is still a value: the key exists and must not read like a missing one.
    ASSERT_TRUE(p.setData("Empty", {}));
    ASSERT_TRUE(p.copyData("Empty").has_value());
    EXPECT_TRUE(p.copyData("Empty")->empty());
}

TEST_F(PreferencesTest, KeysCannotNameOtherFiles)
{
    Preferences p("com.example.test", root);
    // The last key looks like a temporary file, a key followed by a dot and six characters. If it
    // were allowed, a later write could take its value for a leftover and delete it.
    for (const char* key : {"", "../escape", "a/b", ".hidden", "..", "x y", "DefaultBank.a1B2c3"}) {
        EXPECT_FALSE(Preferences::isValidKey(key)) << key;
        EXPECT_FALSE(p.setString(key, "x")) << key;
        EXPECT_FALSE(p.copyString(key).has_value()) << key;
    }
    // Seen from the domain's folder, "../escape" would land here, directly under the root.
    EXPECT_FALSE(fs::exists(fs::path(root) / "escape"));
    Preferences badDomain("../outside", root);
    EXPECT_TRUE(badDomain.folder().empty());
    EXPECT_FALSE(badDomain.setString("CurrDir", "x"));
}

TEST_F(PreferencesTest, TheConfigFolderComesFromTheEnvironment)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // The old values are copied into strings because a later setenv may invalidate the pointers
    // that getenv returned.
    const std::string saved = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    EXPECT_EQ(Preferences("com.example.test").folder(), root + "/com.example.test");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
    setenv("HOME", root.c_str(), 1);
    EXPECT_EQ(Korventon::xdgConfigHome(), root + "/.config");
    // An unset variable is unset again and not left empty, so later tests find the environment as
    // it was.
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PreferencesTest, AnUnwritableFolderFailsWithoutLosingTheOldValue)
{
    Preferences p("com.example.test", root);
    ASSERT_TRUE(p.setString("CurrBank", "old.kvb"));
    // A key that is a folder cannot be replaced by a file.
    fs::create_directory(fs::path(p.folder()) / "Blocked");
    EXPECT_FALSE(p.setString("Blocked", "x"));
    EXPECT_EQ(p.copyString("CurrBank"), std::string("old.kvb"));
}

namespace {

// The word struct is needed because a function of the same name hides the type. lstat describes a
// link itself and not its target.
struct stat statOf(const fs::path& path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// The temporary stream is closed at the end of the statement, so a later ageFile is not undone by
// a delayed write.
void makeFile(const fs::path& path) { std::ofstream(path) << "left over"; }

}  // namespace

// A host scanning plug-ins must never hang on a preference file the user
// swapped for something that is not a regular file. (A hang fails the test
// by its time limit.)
TEST_F(PreferencesTest, OnlyRegularFilesHoldValuesAndNoneIsWaitedOn)
{
    Preferences p("com.example.test", root);
    // The first stored value creates the domain's folder, which the entries below need.
    ASSERT_TRUE(p.setString("Probe", "x"));
    const fs::path folder = p.folder();
    // Opening a FIFO for reading normally waits until someone writes to it, and /dev/zero, linked
    // below, never comes to an end. A read that did not check the file type could hang on either.
    ASSERT_EQ(mkfifo((folder / "Fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "Folder");
    fs::create_symlink("/dev/zero", folder / "Device");
    for (const char* key : {"Fifo", "Folder", "Device"}) {
        EXPECT_FALSE(p.copyData(key).has_value()) << key;
        EXPECT_FALSE(p.copyString(key).has_value()) << key;
    }
    // Storing a value replaces the FIFO with a regular file.
    ASSERT_TRUE(p.setString("Fifo", "now a file"));
    EXPECT_EQ(p.copyString("Fifo"), std::string("now a file"));
}

TEST_F(PreferencesTest, StoringTheBytesAKeyHoldsAlreadyWritesNothing)
{
    Preferences p("com.example.test", root);
    const fs::path file = fs::path(p.folder()) / "CurrDir";
    ASSERT_TRUE(p.setString("CurrDir", "/home/me/"));
    // st_mtime counts whole seconds, so a rewrite within the same second would go unseen. With the
    // file aged by 100 seconds it would show clearly.
    Korventon::ageFile(file, 100);
    const struct stat before = statOf(file);
    ASSERT_TRUE(p.setString("CurrDir", "/home/me/"));
    const struct stat same = statOf(file);
    // The inode changes when a new file takes the place of the old one, so an equal number shows
    // that no replacement happened.
    EXPECT_EQ(same.st_ino, before.st_ino);
    EXPECT_EQ(same.st_mtime, before.st_mtime);
    // Other bytes, also a shorter or longer value with the same start, replace the file.
    for (const char* text : {"/home/me", "/home/me/x", ""}) {
        ASSERT_TRUE(p.setString("CurrDir", text));
        EXPECT_EQ(p.copyString("CurrDir"), std::string(text));
    }
}

TEST_F(PreferencesTest, AWriteClearsAwayOnlyItsOwnStaleTemporaryFiles)
{
    Preferences p("com.example.test", root);
    ASSERT_TRUE(p.setString("CurrBank", "a.kvb"));
    const fs::path folder = p.folder();
    const time_t stale = Korventon::kStaleAge;
    // A file is removed only if its name is a valid key, a dot and exactly six letters or digits,
    // and if it is old enough. kStaleAge lies 60 seconds beyond the limit, while the 60-second-old
    // file is still too young.
    const Korventon::LeftOver cases[] = {
        {"DefaultBank.a1B2c3", stale, true},
        {"CurrBank.ZZZZZZ", stale, true},
        {"MemoAPreset.000000", stale, true},
        {"CurrDir.x9Y8z7", 60, false},          // may be another instance's write
        {"DefaultBank.a1B2c", stale, false},    // five characters
        {"DefaultBank.a1B2c3d", stale, false},  // seven
        {"DefaultBank.a1-2c3", stale, false},
        {".hidden.a1B2c3", stale, false},
        {"notes.txt", stale, false},
        {".kvtsave.12.3", stale, false},
    };
    for (const auto& c : cases) {
        makeFile(folder / c.name);
        Korventon::ageFile(folder / c.name, c.age);
    }
    // The folder and the link below have matching names and sufficient age, so only their type
    // protects them. ageFile does not follow links, so the link itself becomes old and not
    // notes.txt.
    fs::create_directory(folder / "CurrMidi.abcdef");
    Korventon::ageFile(folder / "CurrMidi.abcdef", stale);
    fs::create_symlink(folder / "notes.txt", folder / "CurrPreset.abcdef");
    Korventon::ageFile(folder / "CurrPreset.abcdef", stale);
    makeFile(folder / "MemoBPreset.qwerty");
    Korventon::ageFile(folder / "MemoBPreset.qwerty", stale);
    // Giving a file to another user normally needs root rights. Where that fails the file stays
    // our own, and the check for it below is skipped.
    const bool othersFile = chown((folder / "MemoBPreset.qwerty").c_str(), 4242, 4242) == 0;

    // A write of the bytes already stored writes nothing, so clears nothing.
    ASSERT_TRUE(p.setString("CurrBank", "a.kvb"));
    EXPECT_TRUE(fs::exists(folder / "DefaultBank.a1B2c3"));

    ASSERT_TRUE(p.setString("CurrBank", "b.kvb"));
    // symlink_status looks at the entry itself, so the answer does not depend on where a link
    // might lead.
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder / "CurrMidi.abcdef"));
    EXPECT_TRUE(fs::is_symlink(folder / "CurrPreset.abcdef"));
    if (othersFile) {
        EXPECT_TRUE(fs::exists(folder / "MemoBPreset.qwerty"));
    }
    EXPECT_EQ(p.copyString("CurrBank"), std::string("b.kvb"));
}
