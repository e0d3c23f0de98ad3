// Bank, preset and MIDI-settings files and the remembered folder and names.
#include "images/image_format.h"
#include "param_tag_table.h"
#include "store/remembered_paths.h"
#include "store_fixture.h"
#include "controller/images/big_endian_image.h"

#include "platform/preferences/left_over_files.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Saves and loads bank, preset and MIDI files in a temporary folder, then checks the bytes on
// disk, the state of the controller and the calls it made. A typical test lets editStore change
// the store, takes a stateOf snapshot or an image, runs a save or load and compares. A refused
// load must leave the stored values alone, though a refused bank load can still move the selection
// to preset 0. The RememberedPaths tests need no controller and check how a path is split into
// folder and name.
class PresetFiles : public testing::Test
{
protected:
    TempFolder folder;
    // Must stand before controller, whose initializer uses it. Members are destroyed in reverse
    // order, so this folder also outlives the controller.
    TempFolder preferences;
    IPtr<RecordingController> controller = storeController(preferences);
};

std::vector<std::string> filesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator returns entries in no fixed order, so the names are sorted to let tests
    // compare them with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, no file of this process may grow beyond limit bytes.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, not just for the file under test, so keep the
    // object's scope as small as the one save that has to fail.
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a write crosses the limit. With the signal
        // ignored the write fails with an error instead, which is the failure the save has to
        // handle.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Lifts the limit before the old signal handling returns, so there is no moment at which a
    // write could still raise a deadly SIGXFSZ.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int);
};

}  // namespace

// Each case starts from the remembered path /old/old.kvb. A path that is taken replaces the folder
// and the bank name together, or the name alone if it has no slash; a path that is refused changes
// neither.
TEST(RememberedPaths, TakesFolderAndNameFromADialogsPath)
{
    // One character over the limit, while fullName has exactly kMaxChars and must still fit. The
    // two mark both sides of the boundary.
    const std::string longName(RememberedPaths::kMaxChars + 1, 'n');
    const std::string fullName(RememberedPaths::kMaxChars, 'n');
    const std::string longFolder = "/" + std::string(RememberedPaths::kMaxChars, 'd') + "/";
    const std::string longNamePath = "/tmp/" + longName;
    const std::string fullNamePath = "/tmp/" + fullName;
    // The strings built above are named variables because the cases keep only the pointers from
    // c_str(), which stay valid as long as the strings live.
    const std::string longFolderPath = longFolder + "a.kvb";
    struct Case {
        const char* what;
        const char* path;
        bool taken;
        const char* dir;
        const char* file;
    };
    const Case cases[] = {
        {"null", nullptr, false, "/old/", "old.kvb"},
        {"empty", "", false, "/old/", "old.kvb"},
        {"full path", "/tmp/x/my.kvb", true, "/tmp/x/", "my.kvb"},
        {"bare name", "new.kvb", true, "/old/", "new.kvb"},
        {"folder only", "/tmp/x/", false, "/old/", "old.kvb"},
        {"name too long", longNamePath.c_str(), false, "/old/", "old.kvb"},
        {"name that fits", fullNamePath.c_str(), true, "/tmp/", fullName.c_str()},
        {"folder too long", longFolderPath.c_str(), false, "/old/", "old.kvb"},
    };
    for (const Case& c : cases) {
        RememberedPaths paths;
        ASSERT_TRUE(paths.remember("/old/old.kvb", FileKind::Bank));
        // A name of another kind is stored first, to show that remembering a bank path leaves the
        // preset's name untouched.
        ASSERT_TRUE(paths.setFileName(FileKind::Preset, "kept.kvt"));
        EXPECT_EQ(paths.remember(c.path, FileKind::Bank), c.taken) << c.what;
        EXPECT_STREQ(paths.directory(), c.dir) << c.what;
        EXPECT_STREQ(paths.fileName(FileKind::Bank), c.file) << c.what;
        EXPECT_STREQ(paths.fileName(FileKind::Preset), "kept.kvt") << c.what;
        // The full path is the plain joining of the two parts, as in "/tmp/x/" + "my.kvb", which
        // works because a remembered folder ends in a slash.
        EXPECT_EQ(paths.file(FileKind::Bank), std::string(c.dir) + c.file) << c.what;
    }
}

TEST(RememberedPaths, RefusesABareNameWithoutAFolderAndStoredValuesThatDoNotFit)
{
    RememberedPaths paths;
    // Nothing has been remembered yet, so a bare name has no folder to belong to. With /old/
    // remembered, the same kind of name is taken in the test above.
    EXPECT_FALSE(paths.remember("bare.kvm", FileKind::Midi));
    EXPECT_STREQ(paths.fileName(FileKind::Midi), "");
    EXPECT_FALSE(paths.setDirectory("no/trailing/slash"));
    EXPECT_FALSE(paths.setDirectory("/" + std::string(RememberedPaths::kMaxChars, 'd')));
    EXPECT_FALSE(paths.setFileName(FileKind::Midi, "a/b.kvm"));
    // The explicit length 3 keeps the zero byte and the b inside the string. Without it the
    // constructor would stop at the zero and pass a plain "a".
    EXPECT_FALSE(paths.setFileName(FileKind::Midi, std::string("a\0b", 3)));
    EXPECT_STREQ(paths.directory(), "");
    // Empty values are accepted, unlike an empty path given to remember. They stand for nothing
    // remembered, which is also the starting state.
    EXPECT_TRUE(paths.setDirectory(""));
    EXPECT_TRUE(paths.setFileName(FileKind::Midi, ""));
}

TEST_F(PresetFiles, LoadingRemembersThePathEvenWhenTheFileIsMissing)
{
    // The folder x does not exist either, so the path must be split and stored without asking the
    // disk.
    EXPECT_FALSE(controller->loadBank((folder / "x/my.kvb").c_str(), false));
    EXPECT_EQ(controller->getSzDir(), folder / "x/");
    EXPECT_STREQ(controller->getSzBankFile(), "my.kvb");
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(PresetFiles, SavedFilesLoadBackToTheSameStateAndAreWrittenByteIdentical)
{
    // The edited preset is number 3, and it is the current one that savePreset writes.
    editStore(*controller);
    ASSERT_TRUE(controller->saveBank((folder / "a.kvb").c_str()));
    ASSERT_TRUE(controller->savePreset((folder / "a.kvt").c_str()));
    ASSERT_TRUE(controller->saveMidi((folder / "a.kvm").c_str()));
    // Each size is a 41-byte header plus records. A preset takes 1576 bytes (a 168-byte name
    // record and 44 value records of 32), a bank holds 36 of them: 41 + 36 * 1576 = 56777. The
    // MIDI file has 44 value records: 41 + 44 * 32 = 1449.
    EXPECT_EQ(readBytes(folder / "a.kvb").size(), 56777u);
    EXPECT_EQ(readBytes(folder / "a.kvt").size(), 1617u);
    EXPECT_EQ(readBytes(folder / "a.kvm").size(), 1449u);

    TempFolder otherPreferences;
    IPtr<RecordingController> other = storeController(otherPreferences);
    ASSERT_TRUE(other->loadBank((folder / "a.kvb").c_str(), false));
    EXPECT_EQ(other->getPresetNo(), 0);
    // The bank load has selected preset 0, and loadPreset fills the current preset. Without going
    // back to 3, the file would overwrite preset 0 and the states would differ.
    other->setPresetNo(3);
    ASSERT_TRUE(other->loadPreset((folder / "a.kvt").c_str(), false));
    ASSERT_TRUE(other->loadMidi((folder / "a.kvm").c_str(), false));
    EXPECT_EQ(stateOf(*other), stateOf(*controller));

    for (const char* name : {"a.kvb", "a.kvt", "a.kvm"}) {
        // name + 1 skips the leading a, so "a.kvb" becomes "b.kvb". The last letter, name[4], then
        // picks the matching save method.
        const std::string path = folder / (std::string("b") + (name + 1));
        const bool saved = name[4] == 'b'   ? other->saveBank(path.c_str())
                           : name[4] == 't' ? other->savePreset(path.c_str())
                                            : other->saveMidi(path.c_str());
        ASSERT_TRUE(saved);
        EXPECT_EQ(readBytes(path), readBytes(folder / name)) << name;
    }
}

// With the flag false the loader finds the byte order itself, so both files load. With the flag
// true both are refused, the big-endian one included.
TEST_F(PresetFiles, BigEndianFilesLoadAndAForcedOppositeOrderIsRefused)
{
    editStore(*controller);
    const std::vector<uint8_t> little = controller->BankToBuffer();
    writeBytes(folder / "little.kvb", little);
    writeBytes(folder / "big.kvb", Korventon::bigEndianImage(little));
    const StoreState edited = stateOf(*controller);

    struct Case {
        const char* file;
        bool reversed;
        bool loads;
    };
    for (const Case& c : {Case{"little.kvb", false, true}, Case{"big.kvb", false, true},
                          Case{"little.kvb", true, false}, Case{"big.kvb", true, false}}) {
        TempFolder otherPreferences;
        IPtr<RecordingController> other = storeController(otherPreferences);
        // Any preset but 0 will do here; it makes the move to preset 0 visible below.
        other->setPresetNo(5);
        const StoreState fresh = stateOf(*other);
        EXPECT_EQ(other->loadBank((folder / c.file).c_str(), c.reversed), c.loads)
            << c.file << c.reversed;
        EXPECT_EQ(other->getPresetNo(), 0) << c.file << c.reversed;
        // Only the rows are compared, because a refused load also changes the selection, from 5 to
        // 0, and so does not leave the whole state as it was.
        EXPECT_EQ(stateOf(*other).rows, c.loads ? edited.rows : fresh.rows) << c.file << c.reversed;
    }
}

TEST_F(PresetFiles, ShortForeignAndInvalidFilesChangeNothing)
{
    editStore(*controller);
    const std::vector<uint8_t> bank = controller->BankToBuffer();
    std::vector<uint8_t> midi12 = controller->MidiToBuffer();
    // Offset 25 of the image header holds the revision.
    storeU32(midi12.data() + 25, 12);
    std::vector<uint8_t> badMagic = bank;
    badMagic[0] = 'X';
    std::vector<uint8_t> hugeCount = controller->PresetToBuffer();
    // Offset 13 holds the record count. The largest signed 32-bit number would overflow if it were
    // multiplied by a record size in 32 bits, so the check against the file's length must not
    // wrap.
    storeU32(hugeCount.data() + 13, 0x7FFFFFFF);
    std::vector<uint8_t> cutPreset = controller->PresetToBuffer();
    // The header still announces all 45 records, but the last one now lacks its final 10 bytes.
    cutPreset.resize(cutPreset.size() - 10);
    const StoreState before = stateOf(*controller);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        char kind;
    };
    const Case cases[] = {
        {"empty", {}, 'b'},
        {"4 bytes", {bank.begin(), bank.begin() + 4}, 'b'},
        {"a bank's first 40 bytes, as a preset", {bank.begin(), bank.begin() + 40}, 'p'},
        {"bad magic", badMagic, 'b'},
        {"record count past the end", hugeCount, 'p'},
        {"truncated preset", cutPreset, 'p'},
        {"MIDI revision 12", midi12, 'm'},
    };
    for (const Case& c : cases) {
        // The file has no extension, so it is the load method called, not the name, that decides
        // what the bytes are read as.
        writeBytes(folder / "f", c.bytes);
        const std::string file = folder / "f";
        const bool loaded = c.kind == 'b'   ? controller->loadBank(file.c_str(), false)
                            : c.kind == 'p' ? controller->loadPreset(file.c_str(), false)
                                            : controller->loadMidi(file.c_str(), false);
        EXPECT_FALSE(loaded) << c.what;
        // The whole state is compared, selection included. These bank files end before the type
        // byte at offset 4 or have a wrong magic, and in that case preset 0 is not selected
        // either.
        EXPECT_EQ(stateOf(*controller), before) << c.what;
        EXPECT_TRUE(controller->calls.empty()) << c.what;
    }
}

// Five bytes are enough to hold the magic and the type byte. From there on a failing bank load
// selects preset 0, even if the type is that of a preset, but it leaves the rows as they are.
TEST_F(PresetFiles, ABankLoadThatFindsAnotherImageOrABadValueStillSelectsPresetZero)
{
    editStore(*controller);
    const std::vector<uint8_t> good = controller->BankToBuffer();
    std::vector<uint8_t> bad = good;
    // Header 41, seven presets of 1576, name record 168, then 24 into the first value record: byte
    // 11265, the first value of preset 7. It is replaced by 1.5, which a preset value may not be.
    storeF32(bad.data() + 41 + 7 * 1576 + 168 + 24, 1.5f);
    const std::vector<uint8_t> preset = controller->PresetToBuffer();
    const std::vector<uint8_t> rows = stateOf(*controller).rows;

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"a bad value", bad},
        {"a preset image", preset},
        {"a bank's first 5 bytes", {good.begin(), good.begin() + 5}},
        {"a bank's first 40 bytes", {good.begin(), good.begin() + 40}},
        {"a preset's first 5 bytes", {preset.begin(), preset.begin() + 5}},
    };
    for (const auto& c : cases) {
        writeBytes(folder / "f.kvb", c.bytes);
        // Needed in every round, since the load before has moved the selection to 0. The calls are
        // cleared afterwards so that only those of the load are checked.
        controller->setPresetNo(3);
        controller->calls.clear();
        EXPECT_FALSE(controller->loadBank((folder / "f.kvb").c_str(), false)) << c.what;
        EXPECT_EQ(controller->getPresetNo(), 0) << c.what;
        EXPECT_EQ(stateOf(*controller).rows, rows) << c.what;
        EXPECT_TRUE(controller->values("set", 317).empty()) << c.what;
    }
}

TEST_F(PresetFiles, ABareNameSavesInTheRememberedFolderAndKeepsTheLastFile)
{
    // This full path sets the remembered folder. It is saved before editStore, so old.kvb and
    // new.kvb have different contents and a save into the wrong file would show.
    ASSERT_TRUE(controller->saveBank((folder / "old.kvb").c_str()));
    const std::vector<uint8_t> old = readBytes(folder / "old.kvb");
    editStore(*controller);
    ASSERT_TRUE(controller->saveBank("new.kvb"));
    EXPECT_EQ(readBytes(folder / "old.kvb"), old);
    EXPECT_EQ(readBytes(folder / "new.kvb"), controller->BankToBuffer());
    EXPECT_STREQ(controller->getSzBankFile(), "new.kvb");
    EXPECT_EQ(controller->getSzDir(), folder.path());
    // The exact list also proves that the saves left no temporary file behind.
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"new.kvb", "old.kvb"}));
}

TEST_F(PresetFiles, AFailedSaveKeepsThePreviousFileWhole)
{
    ASSERT_TRUE(controller->saveBank((folder / "kept.kvb").c_str()));
    // The mode is set by hand so that the last check can tell a kept mode from the one a newly
    // created file gets.
    ASSERT_EQ(chmod((folder / "kept.kvb").c_str(), 0640), 0);
    const std::vector<uint8_t> old = readBytes(folder / "kept.kvb");
    editStore(*controller);
    {
        // A bank needs 56777 bytes, so the write breaks off after it has begun. The inner block
        // ends the limit before the files are read and saved again.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(controller->saveBank((folder / "kept.kvb").c_str()));
    }
    EXPECT_EQ(readBytes(folder / "kept.kvb"), old);
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"kept.kvb"}));
    // A save does not create a missing folder; it fails.
    EXPECT_FALSE(controller->saveBank((folder / "missing/x.kvb").c_str()));

    // A save that succeeds keeps the file's permissions.
    ASSERT_TRUE(controller->saveBank((folder / "kept.kvb").c_str()));
    struct stat st {};
    ASSERT_EQ(stat((folder / "kept.kvb").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A loader that asked for write access as well could not open a file of mode 0444 as an ordinary
// user.
TEST_F(PresetFiles, AReadOnlyPresetFileLoads)
{
    editStore(*controller);
    ASSERT_TRUE(controller->savePreset((folder / "ro.kvt").c_str()));
    ASSERT_EQ(chmod((folder / "ro.kvt").c_str(), 0444), 0);
    const presetrecord edited = controller->presetBank()->presets[3];
    // The load goes to preset 8 instead of 3, so a match with the edited record can only come from
    // the file.
    controller->setPresetNo(8);
    EXPECT_TRUE(controller->loadPreset((folder / "ro.kvt").c_str(), false));
    EXPECT_EQ(std::memcmp(&controller->presetBank()->presets[8], &edited, sizeof edited), 0);
}

// A FIFO picked in the load dialog must not freeze the editor; nothing but a
// regular file is read. (A hang fails the test by its time limit.)
TEST_F(PresetFiles, OnlyRegularFilesLoadAndNoneIsWaitedOn)
{
    editStore(*controller);
    // Opening a FIFO for plain reading waits until some process opens it for writing, and here
    // none does.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.kvb");
    // /dev/zero delivers bytes without end, so a loader that read up to the end of the file would
    // not finish.
    std::filesystem::create_symlink("/dev/zero", folder / "device");
    // A link to a regular file may be loaded, so the test of the file type has to look at what the
    // link leads to.
    std::filesystem::create_symlink(folder / "fifo", folder / "link-to-fifo.kvt");
    const StoreState before = stateOf(*controller);
    for (const char* name : {"fifo", "folder.kvb", "device", "link-to-fifo.kvt"}) {
        const std::string file = folder / name;
        EXPECT_FALSE(controller->loadBank(file.c_str(), false)) << name;
        EXPECT_FALSE(controller->loadPreset(file.c_str(), true)) << name;
        EXPECT_FALSE(controller->loadMidi(file.c_str(), false)) << name;
        // Even the bank load leaves the selection alone here, because no header was read.
        EXPECT_EQ(stateOf(*controller), before) << name;
        EXPECT_TRUE(controller->calls.empty()) << name;
    }
}

TEST_F(PresetFiles, ASaveThroughASymbolicLinkReplacesTheFileTheLinkNames)
{
    std::filesystem::create_directory(folder / "real");
    const std::vector<uint8_t> old = {1, 2, 3};
    writeBytes(folder / "real/a.kvt", old);
    writeBytes(folder / "real/b.kvt", old);
    writeBytes(folder / "real/c.kvt", old);
    std::filesystem::create_symlink(folder / "real/a.kvt", folder / "absolute.kvt");
    std::filesystem::create_symlink("real/b.kvt", folder / "relative.kvt");
    // Each relative link is read from the folder it sits in.
    std::filesystem::create_symlink("real/hop.kvt", folder / "chain.kvt");
    // Makes a chain of two links: chain.kvt leads to real/hop.kvt, and c.kvt is then looked up
    // inside real, which gives real/c.kvt. Looked up from the first folder it would name a file
    // that does not exist.
    std::filesystem::create_symlink("c.kvt", folder / "real/hop.kvt");
    // The target does not exist yet. The save must create it and keep the link.
    std::filesystem::create_symlink("real/new.kvt", folder / "dangling.kvt");
    const struct {
        const char* link;
        const char* target;
    } cases[] = {
        {"absolute.kvt", "real/a.kvt"},
        {"relative.kvt", "real/b.kvt"},
        {"chain.kvt", "real/c.kvt"},
        {"dangling.kvt", "real/new.kvt"},
    };
    editStore(*controller);
    const std::vector<uint8_t> saved = controller->PresetToBuffer();
    for (const auto& c : cases) {
        ASSERT_TRUE(controller->savePreset((folder / c.link).c_str())) << c.link;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / c.link)) << c.link;
        EXPECT_EQ(readBytes(folder / c.target), saved) << c.link;
    }
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"absolute.kvt", "chain.kvt",
                                                         "dangling.kvt", "real", "relative.kvt"}));
    // The link in the middle of the chain has to survive too; only the file at its end is
    // replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "real/hop.kvt"));

    // A link that leads round in a circle names no file to replace.
    std::filesystem::create_symlink("loop-b.kvt", folder / "loop-a.kvt");
    // The circle is made after the listing above, which would otherwise include both links. The
    // save has to give up with an error instead of following them forever.
    std::filesystem::create_symlink("loop-a.kvt", folder / "loop-b.kvt");
    EXPECT_FALSE(controller->savePreset((folder / "loop-a.kvt").c_str()));

    // A hard link is another name of the same file: the saved name gets the
    // new file, the other name keeps the previous bytes.
    writeBytes(folder / "hard.kvt", old);
    std::filesystem::create_hard_link(folder / "hard.kvt", folder / "other-name.kvt");
    ASSERT_TRUE(controller->savePreset((folder / "hard.kvt").c_str()));
    EXPECT_EQ(readBytes(folder / "hard.kvt"), saved);
    EXPECT_EQ(readBytes(folder / "other-name.kvt"), old);
}

// A name counts as a save's temporary file only if it is .kvtsave, a number and another number,
// joined by dots, with nothing after them. Such a file is removed once it is old enough.
TEST_F(PresetFiles, ASaveClearsAwayOnlyTheStaleTemporaryFilesOfSaves)
{
    std::filesystem::create_directory(folder / "real");
    std::filesystem::create_symlink(folder / "real/p.kvt", folder / "link.kvt");
    using Korventon::ageFile;
    const time_t stale = Korventon::kStaleAge;
    const Korventon::LeftOver cases[] = {
        {".kvtsave.4242.0", stale, true},      {".kvtsave.1.17", stale, true},
        {".kvtsave.4243.1", 30, false},  // may be another instance's save
        {".kvtsave.4242", stale, false},       {".kvtsave.4242.", stale, false},
        {".kvtsave..3", stale, false},         {".kvtsave.42a.3", stale, false},
        {".kvtsave.4242.0.kvt", stale, false}, {"kvtsave.4242.0", stale, false},
        {"DefaultBank.a1B2c3", stale, false},  {"old.kvt", stale, false},
    };
    // The temporary files of a save through the link sit in the target's folder.
    for (const auto& c : cases) {
        // The same files go into the target's folder and the link's folder. Only the first may be
        // cleared, as the save does its work there.
        writeBytes(folder / "real/" + c.name, {7});
        ageFile(folder / "real/" + c.name, c.age);
        writeBytes(folder / c.name, {7});
        ageFile(folder / c.name, c.age);
    }
    std::filesystem::create_directory(folder / "real/.kvtsave.9.9");
    // The name fits the pattern, but the entry is a link and not a file written by a save, so it
    // must stay.
    std::filesystem::create_symlink(folder / "old.kvt", folder / "real/.kvtsave.9.8");
    ageFile(folder / "real/.kvtsave.9.8", stale);

    ASSERT_TRUE(controller->savePreset((folder / "link.kvt").c_str()));
    for (const auto& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / "real/" + c.name), !c.removed) << c.name;
        EXPECT_TRUE(std::filesystem::exists(folder / c.name)) << "not saved into: " << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "real/.kvtsave.9.9"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "real/.kvtsave.9.8"));
    // p.kvt did not exist before, so this shows that clearing up did not get in the way of the
    // save itself.
    EXPECT_EQ(readBytes(folder / "real/p.kvt"), controller->PresetToBuffer());
}
