// Default images, the A/B memories and the remembered paths in the user's
// preferences, and the start-up that loads them.
#include "images/image_format.h"
#include "param_tag_table.h"
#include "store/preferences_keys.h"
#include "store_fixture.h"
#include "controller/images/big_endian_image.h"

#include "preferences.h"

#include <sys/stat.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// The tests reach the preferences in two ways: through the controller and directly through stored,
// which opens the same folder and domain. The folder is declared first because both others need
// it, and so it is also destroyed last.
class PreferenceDefaults : public testing::Test
{
protected:
    TempFolder preferences;
    Korventon::Preferences stored{kPreferencesDomain, preferences.path()};
    IPtr<RecordingController> controller = storeController(preferences);
};

}  // namespace

TEST_F(PreferenceDefaults, ANewInstanceStartsWithTheDefaultsInOrder)
{
    editStore(*controller);
    const StoreState edited = stateOf(*controller);
    ASSERT_TRUE(controller->saveDefaultBank());
    ASSERT_TRUE(controller->saveDefaultPreset());
    ASSERT_TRUE(controller->saveDefaultMidi());

    IPtr<RecordingController> next = storeController(preferences);
    // The default preset (row 3's) goes into preset 0, which start-up selects.
    StoreState expected = edited;
    // rows holds the presets as one run of bytes, so row n starts at n times the record size. Row
    // 3 is copied over row 0, and all other rows stay as the default bank has them.
    const size_t rowBytes = sizeof(presetrecord);
    std::copy(edited.rows.begin() + 3 * rowBytes, edited.rows.begin() + 4 * rowBytes,
              expected.rows.begin());
    // The stored bank has preset 3 selected, but a new instance starts on preset 0.
    expected.current = 0;
    EXPECT_EQ(stateOf(*next), expected);

    // On its own, the default bank leaves its stored preset selected.
    next->loadDefaultBank();
    EXPECT_EQ(next->getPresetNo(), 3);

    ASSERT_TRUE(controller->resetDefaultBank());
    ASSERT_TRUE(controller->resetDefaultPreset());
    ASSERT_TRUE(controller->resetDefaultMidi());
    TempFolder empty;
    // With all three defaults reset, a new instance must equal one whose preferences were never
    // written.
    EXPECT_EQ(stateOf(*storeController(preferences)), stateOf(*storeController(empty)));
}

TEST_F(PreferenceDefaults, MemoriesCopyNameAndValuesIntoTheCurrentPreset)
{
    editStore(*controller);
    ASSERT_TRUE(controller->storeA());
    controller->setPresetNo(8);
    ASSERT_TRUE(controller->storeB());
    // Emptied here so that the check of the preset flag sees the recall alone.
    controller->calls.clear();
    ASSERT_TRUE(controller->recallA());
    // Memory A was stored from preset 3 and recalled while preset 8 was current, so row 8 becomes
    // a full copy of row 3.
    EXPECT_EQ(std::memcmp(&controller->presetBank()->presets[8],
                          &controller->presetBank()->presets[3], sizeof(presetrecord)),
              0);
    EXPECT_EQ(controller->values("set", kPresetApplyingParamId), (std::vector<double>{1.0, 0.0}));

    // A memory written big-endian reads the same.
    const std::vector<uint8_t> image = *stored.copyData(kMemoAKey);
    // Replaces what storeB wrote from preset 8. Getting memory A's image back below shows both
    // that the new bytes were read and that their order was turned round.
    ASSERT_TRUE(stored.setData(kMemoBKey, Korventon::bigEndianImage(image)));
    controller->setPresetNo(9);
    ASSERT_TRUE(controller->recallB());
    EXPECT_EQ(controller->PresetToBuffer(), image);
}

TEST_F(PreferenceDefaults, MissingOrUnusableValuesChangeNothing)
{
    editStore(*controller);
    const std::vector<uint8_t> midi = controller->MidiToBuffer();
    // Each image below starts out valid and is damaged in one way, so a refusal can be traced to
    // that one cause.
    std::vector<uint8_t> revision12 = midi;
    storeU32(revision12.data() + 25, 12);
    std::vector<uint8_t> cut = midi;
    cut.resize(cut.size() - 20);
    std::vector<uint8_t> badValue = controller->PresetToBuffer();
    // Only one float changes, to a value below the range 0 to 1; the rest of the preset image
    // stays intact.
    storeF32(badValue.data() + 41 + 168 + 24, -0.5f);
    const StoreState before = stateOf(*controller);

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> values = {
        {"short", {0x76, 0x6D, 0x4C}},
        {"garbage", std::vector<uint8_t>(100, 0xAB)},
        {"revision 12", revision12},
        {"truncated", cut},
        {"another kind", controller->BankToBuffer()},
        {"bad value", badValue},
    };
    EXPECT_FALSE(controller->loadDefaultMidi()) << "missing";
    EXPECT_FALSE(controller->recallA()) << "missing";
    for (const auto& [what, bytes] : values) {
        // The same bytes go under all four keys, so each loader also meets images meant for
        // another one.
        for (const char* key : {kDefaultMidiKey, kDefaultPresetKey, kDefaultBankKey, kMemoAKey})
            ASSERT_TRUE(stored.setData(key, bytes));
        EXPECT_FALSE(controller->loadDefaultMidi()) << what;
        EXPECT_FALSE(controller->loadDefaultPreset()) << what;
        EXPECT_FALSE(controller->recallA()) << what;
        // Here the bytes are a valid bank image. They are wrong for the other loaders but right
        // for the default bank, which would load them.
        if (std::string(what) != "another kind") {
            EXPECT_FALSE(controller->loadDefaultBank()) << what;
        }
        EXPECT_EQ(stateOf(*controller), before) << what;
        // An unusable image has to be refused before the first parameter is set. Equal state alone
        // would not show a load that began and was then undone.
        EXPECT_TRUE(controller->calls.empty()) << what;
    }
}

TEST_F(PreferenceDefaults, RememberedPathsGoToThePreferencesAtShutDown)
{
    TempFolder files;
    // Nothing has written bank.kvb, so there is no bank to load, but its folder and name are
    // remembered all the same.
    controller->loadBank((files / "bank.kvb").c_str(), false);
    controller->savePreset((files / "p.kvt").c_str());
    // The paths are written during terminate, so the stored value can be read only after it.
    ASSERT_EQ(controller->terminate(), kResultOk);
    EXPECT_EQ(*stored.copyString(kCurrDirKey), files.path());

    IPtr<RecordingController> next = storeController(preferences);
    EXPECT_EQ(next->getSzDir(), files.path());
    EXPECT_STREQ(next->getSzBankFile(), "bank.kvb");
    EXPECT_STREQ(next->getSzPresetFile(), "p.kvt");
    EXPECT_STREQ(next->getSzMidiFile(), "");

    // Stored values that do not fit the buffers are left alone.
    ASSERT_TRUE(stored.setString(kCurrDirKey, "/" + std::string(300, 'd') + "/"));
    ASSERT_TRUE(stored.setString(kCurrMidiKey, "sub/m.kvm"));
    IPtr<RecordingController> third = storeController(preferences);
    EXPECT_STREQ(third->getSzDir(), "");
    EXPECT_STREQ(third->getSzMidiFile(), "");
    // Each stored value is judged by itself, so the bank name still comes through.
    EXPECT_STREQ(third->getSzBankFile(), "bank.kvb");
}

// A host loading the plug-in must never hang because a preference file was
// swapped for a FIFO or anything else that is not a regular file. (A hang
// fails the test by its time limit.)
TEST(PreferenceFilesThatAreNoFiles, StartUpTakesThemForMissingValues)
{
    TempFolder preferences;
    const std::string domain = preferences / kPreferencesDomain;
    std::filesystem::create_directories(domain);
    const char* keys[] = {kDefaultBankKey, kDefaultPresetKey, kDefaultMidiKey,
                          kMemoAKey,       kMemoBKey,         kCurrDirKey,
                          kCurrBankKey,    kCurrPresetKey,    kCurrMidiKey};
    // The three kinds take turns over the nine keys, three keys each. Opening a FIFO for reading
    // can wait for a writer without end, a directory cannot be read as a file, and /dev/zero never
    // comes to an end.
    for (size_t i = 0; i < std::size(keys); ++i) {
        const std::string path = domain + "/" + keys[i];
        if (i % 3 == 0)
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else if (i % 3 == 1)
            std::filesystem::create_directory(path);
        else
            std::filesystem::create_symlink("/dev/zero", path);
    }
    IPtr<RecordingController> controller = storeController(preferences);
    TempFolder empty;
    EXPECT_EQ(stateOf(*controller), stateOf(*storeController(empty)));
    // Memory A is a FIFO here and memory B a directory, so recalling must cope with both, just as
    // start-up does.
    EXPECT_FALSE(controller->recallA());
    EXPECT_FALSE(controller->recallB());
    EXPECT_STREQ(controller->getSzDir(), "");
}

TEST_F(PreferenceDefaults, ARecalledNameHoldsAtMost255Characters)
{
    const std::string fits(255, 'n');
    const std::string tooLong(256, 'm');
    // 253 characters and two slashes make exactly 255, the longest that is accepted.
    ASSERT_TRUE(stored.setString(kCurrDirKey, "/" + std::string(253, 'd') + "/"));
    ASSERT_TRUE(stored.setString(kCurrBankKey, fits));
    ASSERT_TRUE(stored.setString(kCurrPresetKey, tooLong));
    ASSERT_TRUE(stored.setString(kCurrMidiKey, "kept.kvm"));
    IPtr<RecordingController> next = storeController(preferences);
    EXPECT_EQ(std::string(next->getSzDir()), "/" + std::string(253, 'd') + "/");
    EXPECT_EQ(std::string(next->getSzBankFile()), fits);
    // The name of 256 characters is dropped as a whole, not cut to fit, and the MIDI name is still
    // read.
    EXPECT_STREQ(next->getSzPresetFile(), "");
    EXPECT_STREQ(next->getSzMidiFile(), "kept.kvm");

    // One character more makes 256, and the folder is left empty.
    ASSERT_TRUE(stored.setString(kCurrDirKey, "/" + std::string(254, 'd') + "/"));
    EXPECT_STREQ(storeController(preferences)->getSzDir(), "");
}
