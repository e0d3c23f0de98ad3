/*
 * Checks a store that keeps each key as one file in a folder named after its domain. Every test
 * gets its own temporary root, which is passed to Preferences so that the user's real settings
 * stay untouched; one test instead steers the default root through environment variables and puts
 * them back afterwards. Writes report success as a bool, and reads return an optional, so a
 * missing key and an empty value can be told apart.
 */
#include "preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using KvtPlatform::Preferences;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the X characters, so the template has to be a
        // writable array.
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
    const std::vector<uint8_t> image = {0x76, 0x6D, 0x4C, 0x4B, 0x38, 0x00, 0xFF};
    ASSERT_TRUE(a.setData("DefaultBank", image));
    // The second instance was created before the write, so it can see the value only by reading
    // the store again.
    EXPECT_EQ(b.copyData("DefaultBank"), image);
    ASSERT_TRUE(b.setString("CurrDir", "/home/me/presets/"));
    EXPECT_EQ(a.copyString("CurrDir"), std::string("/home/me/presets/"));
    ASSERT_TRUE(a.setData("DefaultBank", {1, 2}));
    EXPECT_EQ(b.copyData("DefaultBank"), (std::vector<uint8_t>{1, 2}));
    // Nothing but the keys themselves is left in the folder.
    int files = 0;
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
    // Removing a key that is already absent counts as success.
    EXPECT_TRUE(p.remove("DefaultMidi"));
    // An empty value is still a value: the key exists and reads back with length 0.
    ASSERT_TRUE(p.setData("Empty", {}));
    ASSERT_TRUE(p.copyData("Empty").has_value());
    EXPECT_TRUE(p.copyData("Empty")->empty());
}

TEST_F(PreferencesTest, KeysCannotNameOtherFiles)
{
    Preferences p("com.example.test", root);
    // The keys cover the empty string, path separators, a leading dot and a space. Each is refused
    // on writing and on reading alike.
    for (const char* key : {"", "../escape", "a/b", ".hidden", "..", "x y"}) {
        EXPECT_FALSE(Preferences::isValidKey(key)) << key;
        EXPECT_FALSE(p.setString(key, "x")) << key;
        EXPECT_FALSE(p.copyString(key).has_value()) << key;
    }
    EXPECT_FALSE(fs::exists(fs::path(root) / "escape"));
    Preferences badDomain("../outside", root);
    // A refused domain leaves the folder empty, and writes then fail even for a valid key.
    EXPECT_TRUE(badDomain.folder().empty());
    EXPECT_FALSE(badDomain.setString("CurrDir", "x"));
}

TEST_F(PreferencesTest, TheConfigFolderComesFromTheEnvironment)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    EXPECT_EQ(Preferences("com.example.test").folder(), root + "/com.example.test");
    setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
    setenv("HOME", root.c_str(), 1);
    EXPECT_EQ(KvtPlatform::xdgConfigHome(), root + "/.config");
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
