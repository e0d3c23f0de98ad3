// Applying a preset of the bank, the factory bank it starts with, and the
// controller's lifecycle around its editors.
#include "param_tag_table.h"
#include "presets/factory_bank.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Whether expected appears in calls in this order, other calls in between.
bool inOrder(const std::vector<Call>& calls, const std::vector<Call>& expected)
{
    // Counts the expected calls found so far, in one pass over calls. One recorded call can match
    // only one expected entry, so an entry listed twice needs two calls. An empty expected list
    // gives true.
    size_t next = 0;
    for (const Call& call : calls) {
        // The bound is tested before the index, since next equals the size once everything has
        // been found. Calls after that point are passed over, so a test that cares about the last
        // call has to look at it separately.
        if (next < expected.size() && call == expected[next]) ++next;
    }
    return next == expected.size();
}

// Each test gets a controller of its own that has already been initialized. startedController
// empties the call list after start-up, so calls holds just what the test itself causes.
class PresetApplication : public testing::Test
{
protected:
    IPtr<RecordingController> controller = startedController();
};

}  // namespace

TEST_F(PresetApplication, AppliesThePresetInItsFixedOrder)
{
    // The test owns the one reference that new gives and lets it go by hand at the end.
    // editorRemoved has to come before that release, or the controller would still list an editor
    // that is gone.
    auto* editor = new RecordingOpenEditor(controller);
    controller->editorAttached(editor);
    // A copy, not a reference, so the expected values stay put even if applying the preset writes
    // to the bank.
    const presetrecord row = controller->presetBank()->presets[5];

    controller->setPresetNo(5);
    // Parameter 311 frames the whole application: it rises to 1 before the first value and falls
    // to 0 after the last. Each value is expected twice, as a set on the controller and as an edit
    // performed towards the host.
    std::vector<Call> expected = {{"set", 311, 1.0}, {"perform", 311, 1.0}};
    for (ParamID id = 0; id < 44; ++id) {
        expected.push_back({"set", id, row.value[id]});
        expected.push_back({"perform", id, row.value[id]});
    }
    // After the run over all 44 parameters, 2, 1 and 9 must be set a second time, in this order
    // and while 311 is still 1. Each needs its own second call, because inOrder has already used
    // up the first one. An empty edit of parameter 0 closes the sequence.
    const std::vector<Call> tail = {{"set", 2, row.value[2]}, {"set", 1, row.value[1]},
                                    {"set", 9, row.value[9]}, {"set", 311, 0.0},
                                    {"perform", 311, 0.0},    {"begin", 0, 0.0},
                                    {"end", 0, 0.0}};
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_TRUE(inOrder(controller->calls, expected));
    // inOrder ignores whatever follows its last match, so this line makes sure that nothing comes
    // after the closing end call.
    EXPECT_EQ(controller->calls.back(), (Call{"end", 0, 0.0}));

    EXPECT_EQ(controller->getPresetNo(), 5);
    EXPECT_EQ(controller->presetLoading, 0);
    EXPECT_EQ(controller->initDone, 1);
    for (ParamID id = 0; id < 44; ++id) {
        // With a single expected entry inOrder only asks whether the value arrived at all, in
        // whatever place and however often.
        EXPECT_TRUE(inOrder(editor->received, {{"editor", id, row.value[id]}})) << id;
        // The bank stores floats and the parameter returns a double, so the comparison is made in
        // float precision.
        EXPECT_FLOAT_EQ(static_cast<float>(controller->getParamNormalized(id)), row.value[id]);
    }
    controller->editorRemoved(editor);
    editor->release();
}

TEST_F(PresetApplication, SharedValuesOfThePresetGoIntoEveryPreset)
{
    // Bypass is changed while preset 3 is current, then preset 7 is selected. The new value
    // survives the switch only if it was written into row 7 too.
    controller->setPresetNo(3);
    controller->setParamNormalized(kBypassId, 1.0);
    controller->setPresetNo(7);
    for (ParamID id : {kBypassId, kLeverId, kStopId, kInGainId, kSpeedModeId}) {
        for (int preset = 0; preset < kNumPresets; ++preset)
            EXPECT_EQ(controller->row(preset, id), controller->row(7, id)) << id;
    }
    // The rows above are compared only with each other and would also agree on an old value. This
    // ties them to the 1.0 that was set.
    EXPECT_EQ(controller->getParamNormalized(kBypassId), 1.0);
}

TEST_F(PresetApplication, LinkAndSyncComeFromThePresetsOwnValues)
{
    controller->setPresetNo(10);  // "Scanner Phase": B D, synced
    EXPECT_EQ(controller->linkActive, 0);
    EXPECT_EQ(controller->syncActive, 1);
    EXPECT_EQ(controller->modeParameter()->getModeIndex(), KVT::kModeBaseDeviation);
    // Start-up leaves preset 0 in Link mode, so selecting preset 10 changes the face of the pairs.
    // Their values match the row only if they are taken as stored and not converted on the way.
    for (ParamID id : {20, 21, 26, 28, 30, 31})
        EXPECT_FLOAT_EQ(static_cast<float>(controller->parameter(id)->getNormalized()),
                        controller->row(10, id))
            << id;
    // Link and sync are both the opposite of what preset 10 left behind, so neither check can pass
    // on a leftover state.
    controller->setPresetNo(18);  // "BeautyOfScanner": Link, free
    EXPECT_EQ(controller->linkActive, 1);
    EXPECT_EQ(controller->syncActive, 0);
    for (ParamID id : {20, 21, 26, 27, 30, 31})
        EXPECT_NEAR(controller->parameter(id)->getNormalized(), controller->row(18, id), 1e-6)
            << id;
}

TEST_F(PresetApplication, RowsOutsideTheBankAreRefused)
{
    controller->setPresetNo(4);
    // -1 and 36 lie directly outside the valid rows 0 to 35. A refused number leaves the current
    // preset alone.
    for (long n : {-1L, 36L, 1000L}) controller->setPresetNo(n);
    EXPECT_EQ(controller->getPresetNo(), 4);
    // The last call is still the one that closed an application. A number that raised 311 or set a
    // value and then gave up would leave another call here.
    EXPECT_TRUE(controller->calls.empty() || controller->calls.back() == (Call{"end", 0, 0.0}));
}

// Applying a preset moves every parameter, but the user moved none: learn and
// forget wait on for a control the user moves, and no assignment changes.
TEST(PresetApplicationWhileLearning, NoPathOfApplyingAPresetPicksAParameter)
{
    TempFolder folder;
    TempFolder preferences;
    IPtr<RecordingController> controller = storeController(preferences);
    // These assignments are made before anything is saved and give the comparison of the table
    // below something to lose.
    controller->attachMidi(kBypassId, 5);
    controller->attachMidi(kLeverId, 9);
    controller->attachMidi(kLinkModeId, 12);
    // Every source the paths read from is prepared here, once, because each path asserts that its
    // load succeeds.
    ASSERT_TRUE(controller->saveBank((folder / "bank.kvb").c_str()));
    ASSERT_TRUE(controller->savePreset((folder / "preset.kvt").c_str()));
    ASSERT_TRUE(controller->storeA() && controller->storeB());
    ASSERT_TRUE(controller->saveDefaultBank() && controller->saveDefaultPreset());
    void* data = nullptr;
    const int32 size = controller->getKVTChunk(&data, false);
    // The bytes are copied at once, so the test does not depend on how long the memory behind data
    // stays valid.
    const std::vector<uint8_t> chunk(static_cast<uint8_t*>(data),
                                     static_cast<uint8_t*>(data) + size);

    using Path = void (*)(RecordingController&, const TempFolder&, const std::vector<uint8_t>&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer Path;
    // folder and chunk therefore come in as arguments. A failed ASSERT inside one returns from
    // that lambda only, and the checks after the call still run.
    const struct {
        const char* what;
        Path apply;
    } paths[] = {
        {"a preset number (the bar's arrows, menu and name field)",
         [](RecordingController& c, const TempFolder&, const std::vector<uint8_t>&) {
             c.setPresetNo(3);
         }},
        {"the host's chunk",
         [](RecordingController& c, const TempFolder&, const std::vector<uint8_t>& bytes) {
             // setKVTChunk gets a pointer to writable bytes, so each round hands over a fresh copy
             // and the original stays the same for the next one.
             std::vector<uint8_t> copy = bytes;
             ASSERT_EQ(c.setKVTChunk(copy.data(), int32(copy.size()), false), 0);
         }},
        {"a bank file",
         [](RecordingController& c, const TempFolder& f, const std::vector<uint8_t>&) {
             ASSERT_TRUE(c.loadBank((f / "bank.kvb").c_str(), false));
         }},
        {"a preset file",
         [](RecordingController& c, const TempFolder& f, const std::vector<uint8_t>&) {
             ASSERT_TRUE(c.loadPreset((f / "preset.kvt").c_str(), false));
         }},
        {"memory A", [](RecordingController& c, const TempFolder&,
                        const std::vector<uint8_t>&) { ASSERT_TRUE(c.recallA()); }},
        {"memory B", [](RecordingController& c, const TempFolder&,
                        const std::vector<uint8_t>&) { ASSERT_TRUE(c.recallB()); }},
        {"the default bank", [](RecordingController& c, const TempFolder&,
                                const std::vector<uint8_t>&) { ASSERT_TRUE(c.loadDefaultBank()); }},
        {"the default preset",
         [](RecordingController& c, const TempFolder&, const std::vector<uint8_t>&) {
             ASSERT_TRUE(c.loadDefaultPreset());
         }},
    };
    // Eight paths, each with learn and with forget armed, make sixteen rounds on one controller.
    // Each round therefore has to leave it ready for the next.
    for (const auto& path : paths) {
        for (bool learn : {true, false}) {
            const std::string what =
                std::string(path.what) + (learn ? ", learn armed" : ", forget armed");
            // Selected before arming, so that every round starts from the same preset and this
            // step is not part of what is checked.
            controller->setPresetNo(7);
            if (learn)
                controller->beginLearn();
            else
                controller->beginCancel();
            // Taken after arming, so the comparisons below show only what the path did.
            const StoreState before = stateOf(*controller);
            const int64 picked = controller->midiLearn.learnParam;

            path.apply(*controller, folder, chunk);

            EXPECT_EQ(bool(controller->midiLearn.learning), learn) << what;
            EXPECT_EQ(bool(controller->midiLearn.forgetting), !learn) << what;
            EXPECT_EQ(controller->midiLearn.learnParam, picked) << what;
            EXPECT_EQ(controller->midiLearn.learnMessage, kNoLearnMessage) << what;
            // The whole assignment table is compared with its state before the path. The next line
            // also pins one entry to its number, since a forget that took bypass for the moved
            // control would drop it.
            EXPECT_EQ(stateOf(*controller).ccOfParam, before.ccOfParam) << what;
            EXPECT_EQ(controller->getMidiCC(kBypassId), 5) << what;

            // The next control the user moves is still the one picked.
            controller->setParamNormalized(kDriveId, 0.5);
            // A moved control is only picked while learning, so learn stays armed and is ended by
            // hand. Forget is done with the first move: the flag falls and the message names that
            // control.
            if (learn) {
                EXPECT_EQ(controller->midiLearn.learnParam, int64(kDriveId)) << what;
                controller->endLearn();
            } else {
                EXPECT_FALSE(controller->midiLearn.forgetting) << what;
                EXPECT_EQ(controller->midiLearn.messageParam, int64(kDriveId)) << what;
            }
            // Cleared for the next round, which expects to find no message after its path.
            controller->midiLearn.learnMessage = kNoLearnMessage;
        }
    }
}

TEST(FactoryBank, TheThirtySixPresetsAsDesigned)
{
    presetrecord presets[kNumPresets];
    // Filled with a nonzero pattern first, so anything writeFactoryBank leaves unwritten shows up:
    // as a nonzero byte behind a name, or as a float far above 1.
    std::memset(presets, 0x5A, sizeof presets);
    writeFactoryBank(presets);
    const struct {
        int index;
        const char* name;
        ParamID id;
        float value;
    } spots[] = {
        {0, "Default", 8, 0.91282f},
        {0, "Default", 30, 0.0693f},
        {1, "Original B3 V1", 8, 0.0f},
        {6, "Original B3 C3", 9, 0.0f},
        {7, "L'ite", 17, 0.756172f},
        {8, "Dodo", 30, 0.0176543f},
        {9, "Subtle LF", 21, 1.0f},
        {10, "Scanner Phase", 1, 1.0f},
        {11, "Broken Motor M", 32, 0.88f},
        {12, "Broken Motor S", 33, 1.0f},
        {13, "Randomness", 31, 0.0980605f},
        {14, "StereoTremolo", 35, 0.833219f},
        {15, "RandomTremolo", 31, 0.884391f},
        {16, "RandomVibrato", 8, 0.358694f},
        {17, "WowChorus", 21, 0.326954f},
        {18, "BeautyOfScanner", 30, 0.097998f},
        {19, "LeslieLike", 16, 0.7728f},
        {20, "Rhodes", 30, 0.0f},
        {21, "RandomChorus", 32, 1.0f},
        {22, "StereoChorus", 35, 0.6664f},
        {23, "Enrichment", 23, 0.800313f},
        {24, "Init", 30, 0.052398f},
        {35, "Init", 2, 0.0f},
        {13, "Randomness", 9, 1.0f},
    };
    for (const auto& s : spots) {
        EXPECT_STREQ(presets[s.index].name, s.name);
        // Compared exactly, which works because the literals are floats like the stored values.
        EXPECT_EQ(presets[s.index].value[s.id], s.value) << s.index << " " << s.id;
    }
    for (const presetrecord& preset : presets) {
        size_t length = std::strlen(preset.name);
        EXPECT_LE(length, 23u);
        // Starts at the terminator and runs to the end of the array. The padding matters because
        // records are compared bytewise, here and in the next test.
        for (size_t i = length; i < sizeof preset.name; ++i)
            ASSERT_EQ(preset.name[i], 0) << preset.name;
        for (ParamID id : {3, 15}) EXPECT_EQ(preset.value[id], 0.0f);
        for (ParamID id : {19, 24, 34, 38, 39, 40, 41, 42, 43}) EXPECT_EQ(preset.value[id], 0.5f);
        // Written as two comparisons that must both hold, so a NaN fails as well.
        for (float v : preset.value) ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
    }
    // Presets 25 to 35 repeat preset 24 byte for byte, name included.
    for (int i = 25; i < kNumPresets; ++i)
        EXPECT_EQ(std::memcmp(&presets[i], &presets[24], sizeof presets[24]), 0) << i;
}

TEST(FactoryBank, StandsInTheBankAtStart)
{
    IPtr<RecordingController> controller = startedController();
    presetrecord factory[kNumPresets];
    writeFactoryBank(factory);
    const presetbank& bank = *controller->presetBank();
    EXPECT_EQ(bank.current, 0);
    EXPECT_EQ(std::memcmp(&bank.templateRecord, &factory[0], sizeof factory[0]), 0);
    for (int preset = 0; preset < kNumPresets; ++preset) {
        EXPECT_STREQ(bank.presets[preset].name, factory[preset].name);
        for (ParamID id = 0; id < 44; ++id) {
            // The values shared by all presets are preset 0's.
            float expected =
                isSharedByAllPresets(id) ? factory[0].value[id] : factory[preset].value[id];
            EXPECT_EQ(bank.presets[preset].value[id], expected) << preset << " " << id;
        }
    }
    EXPECT_EQ(controller->getParamNormalized(kPresetApplyingParamId), 0.0);
}

TEST(ControllerLifecycle, StartUpSendsTheCurrentPresetAndLowersThePresetFlag)
{
    // Built by hand, because startedController would clear the calls made during initialize, which
    // are the subject here.
    IPtr<RecordingController> controller(new RecordingController, false);
    ASSERT_EQ(controller->initialize(nullptr), kResultOk);
    const presetrecord& row = controller->presetBank()->presets[0];
    std::vector<Call> expected = {{"set", 311, 1.0}, {"perform", 311, 1.0}};
    for (ParamID id = 0; id < 44; ++id) expected.push_back({"set", id, row.value[id]});
    expected.push_back({"set", 311, 0.0});
    EXPECT_TRUE(inOrder(controller->calls, expected));
    EXPECT_EQ(controller->linkActive, 1);  // preset 0 is in Link mode
}

TEST(ControllerLifecycle, EditorsAreCreatedByNameAndReceiveChangesWhileAttached)
{
    IPtr<RecordingController> controller = startedController();
    // The controller knows no editor of its own: the layer above hands it a factory.
    EXPECT_EQ(controller->createView("editor"), nullptr);
    // The factory returns a new view whose reference goes to the caller. The IPtrs below take it
    // over without adding one, hence their false.
    controller->setEditorFactory(
        [](TemplateController3& owner) -> IPlugView* { return new RecordingOpenEditor(&owner); });
    IPtr<IPlugView> first(controller->createView("editor"), false);
    IPtr<IPlugView> second(controller->createView("editor"), false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The name is matched with its case, and a null name gives no view.
    EXPECT_EQ(controller->createView("Editor"), nullptr);
    EXPECT_EQ(controller->createView(nullptr), nullptr);

    IPtr<RecordingOpenEditor> a(new RecordingOpenEditor(controller), false);
    IPtr<RecordingOpenEditor> b(new RecordingOpenEditor(controller), false);
    // Attaching to a window registers the editor; removing it unregisters it.
    a->attached(nullptr, "X11EmbedWindowID");
    b->attached(nullptr, "X11EmbedWindowID");
    // A plain EditorView that is no OpenEditor: it has nothing to receive values with, yet
    // attaching and removing it must work.
    IPtr<EditorView> other(new EditorView(controller), false);
    controller->editorAttached(other);
    controller->setParamNormalized(267, 0.5);
    a->removed();
    // Removing a second time must do no harm.
    a->removed();
    controller->editorRemoved(other);
    controller->setParamNormalized(267, 0.25);
    // The first editor saw only the value sent while it was attached; the second one saw both.
    EXPECT_EQ(a->receivedOf(267), (std::vector<Call>{{"editor", 267, 0.5}}));
    EXPECT_EQ(b->receivedOf(267), (std::vector<Call>{{"editor", 267, 0.5}, {"editor", 267, 0.25}}));

    // Starts at a value other than the root unit, so the call must really write its result.
    UnitID unit = 5;
    EXPECT_EQ(controller->getUnitByBus(0, 0, 3, 1, unit), kResultOk);
    EXPECT_EQ(unit, kRootUnitId);

    // After terminate nothing is listed or mapped any more.
    EXPECT_EQ(controller->terminate(), kResultOk);
    EXPECT_TRUE(controller->variationParams.empty());
    EXPECT_EQ(controller->midiMap(), nullptr);
    EXPECT_EQ(controller->presetBank(), nullptr);
    EXPECT_EQ(controller->getMidiCC(0), Korventon::kMidiUnassigned);
    // This editor is still attached when the controller terminates, so its removal has to work on
    // a controller that has already let go of its contents.
    b->removed();
}
