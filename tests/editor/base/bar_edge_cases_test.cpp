// The bar worked with the mouse, the wheel and typed text, as a user would.
#include "editor_fixture.h"

namespace Korventon {
namespace {

using VSTGUI::CButtonState;
using VSTGUI::CPoint;

// One wheel row: preset start is made current, the wheel is turned by notch over the name field,
// and expected is the preset that must be current afterwards.
struct WheelCase {
    const char* name;
    long start;
    float notch;
    long expected;
};

class NameFieldWheel : public BarFixture, public ::testing::WithParamInterface<WheelCase>
{};

TEST_P(NameFieldWheel, StepsThroughThePresetsWithinTheBank)
{
    const WheelCase& c = GetParam();
    // Sets the menu and reports it, as a choice by the user would, so the controller has the
    // starting preset before the wheel turns.
    bar().presetMenu->setValue(static_cast<float>(c.start));
    editor->valueChanged(bar().presetMenu);
    // Read before the wheel turns, because a name-field value that matches the current preset
    // means a rename. At 35 and at 0 the wheel stays on the current preset, and its name must come
    // through unchanged.
    const std::string nameBefore = presetName(*controller, c.expected);
    controller->clearRecords();

    // One notch is one preset, so from 17 the field's value goes from 17 / 35 to 18 / 35.
    window()->wheel(centre(BarSlot::NameField), c.notch);
    EXPECT_EQ(controller->getPresetNo(), c.expected);
    EXPECT_EQ(presetName(*controller, c.expected), nameBefore);
    EXPECT_EQ(bar().nameField->getText(), nameBefore);
    EXPECT_EQ(bar().presetMenu->getCurrentIndex(), c.expected);
    EXPECT_FLOAT_EQ(bar().nameField->getValue(), static_cast<float>(c.expected) / 35.f);
}

INSTANTIATE_TEST_SUITE_P(Notches, NameFieldWheel,
                         ::testing::Values(WheelCase{"UpFrom17", 17, 1.f, 18},
                                           WheelCase{"DownFrom17", 17, -1.f, 16},
                                           WheelCase{"UpAt35Stays", 35, 1.f, 35},
                                           WheelCase{"DownAt0Stays", 0, -1.f, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RenameCase {
    const char* name;
    const char* typed;
    const char* stored;
};

class TypedName : public BarFixture, public ::testing::WithParamInterface<RenameCase>
{};

TEST_P(TypedName, RenamesTheCurrentPresetInEveryOpenEditor)
{
    const RenameCase& c = GetParam();
    // Opened on the same controller before the rename, so it starts with the old name and must
    // hear of the new one.
    TestEditor* second = openEditor();
    Korventon::ScriptedEntry entry;
    entry.answer = {Korventon::TextEntryOutcome::kConfirmed, c.typed};
    // Has to be in place before the click that opens the entry. The runner is a local object
    // handed over by its address, so it must outlive the entry.
    Korventon::setTextEntryRunner(&entry);
    window()->mouseDown(centre(BarSlot::NameField), VSTGUI::kLButton);
    window()->mouseUp(centre(BarSlot::NameField), VSTGUI::kLButton);
    ASSERT_TRUE(entry.finish());

    EXPECT_EQ(controller->getPresetNo(), 5);
    EXPECT_EQ(presetName(*controller, 5), c.stored);
    for (TestEditor* e : {editor, second}) {
        EXPECT_STREQ(e->controls().presetMenu->getEntry(5)->getTitle(), c.stored);
        EXPECT_STREQ(e->controls().nameField->getText(), c.stored);
    }
}

// Both shortened names are 23 bytes long: "A name much longer than" has 23 letters and spaces, the
// other has 21 single bytes and one character of two. The length goes by bytes, so the second name
// holds only 22 characters.
INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(RenameCase{"Short", "Typed name", "Typed name"},
                                           RenameCase{"CutToWhatTheControllerKeeps",
                                                      "A name much longer than the store keeps",
                                                      "A name much longer than"},
                                           // Cut before a character's bytes would be split.
                                           RenameCase{"CutWholeCharacters",
                                                      "Twenty-two characters\xC3\xA9\xC3\xA9",
                                                      "Twenty-two characters\xC3\xA9"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct PresetChangeCase {
    const char* name;
    int32_t notification;  // what the bars hear of the change
    Korventon::TextEntryOutcome outcome;
    bool renamed;
};

class NameEntryDuringPresetChange : public BarFixture,
                                    public ::testing::WithParamInterface<PresetChangeCase>
{};

// The entry stays open while the host, MIDI or another editor makes another preset current.
TEST_P(NameEntryDuringPresetChange, NamesThePresetTheEntryWasOpenedFor)
{
    const PresetChangeCase& c = GetParam();
    TestEditor* second = openEditor();
    // Preset 3 is made current and then announced by a notification, so the bars can show it when
    // the entry is opened.
    controller->setPresetNo(3);
    controller->setParamNormalized(kLoadBankTag, 0.0);
    const std::string three = presetName(*controller, 3);
    const std::string five = presetName(*controller, 5);
    Korventon::ScriptedEntry entry;
    entry.answer = {c.outcome, "Warm"};
    Korventon::setTextEntryRunner(&entry);
    window()->mouseDown(centre(BarSlot::NameField), VSTGUI::kLButton);
    window()->mouseUp(centre(BarSlot::NameField), VSTGUI::kLButton);

    // The entry is still open here, so preset 5 becomes current while the text being typed was
    // begun for preset 3.
    controller->setPresetNo(5);
    // With the name-field tag the value itself names the preset, as 5 / 35. The other tags are
    // sent with 0, which says nothing of the preset.
    controller->setParamNormalized(static_cast<ParamID>(c.notification),
                                   c.notification == kNameFieldTag ? 5.0 / 35 : 0.0);
    ASSERT_TRUE(entry.finish());

    // A confirmed entry names preset 3 although 5 is current by then; a cancelled one leaves the
    // old name.
    const std::string threeAfter = c.renamed ? "Warm" : three;
    EXPECT_EQ(controller->getPresetNo(), 5);
    EXPECT_EQ(presetName(*controller, 3), threeAfter);
    EXPECT_EQ(presetName(*controller, 5), five);
    // In both windows the menu must take the new title for entry 3 without leaving entry 5, and
    // the name field must go on showing preset 5 instead of the typed text.
    for (TestEditor* e : {editor, second}) {
        const PresetBarControls& b = e->controls();
        EXPECT_EQ(b.presetMenu->getEntry(3)->getTitle(), threeAfter);
        EXPECT_EQ(b.presetMenu->getEntry(5)->getTitle(), five);
        EXPECT_EQ(b.presetMenu->getCurrentIndex(), 5);
        EXPECT_EQ(b.nameField->getText(), five);
        EXPECT_FLOAT_EQ(b.nameField->getValue(), 5.f / 35.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NameEntryDuringPresetChange,
    ::testing::Values(PresetChangeCase{"HostState", kLoadBankTag,
                                       Korventon::TextEntryOutcome::kConfirmed, true},
                      PresetChangeCase{"OtherEditorsMenu", kPresetMenuTag,
                                       Korventon::TextEntryOutcome::kConfirmed, true},
                      PresetChangeCase{"OtherEditorsWheel", kNameFieldTag,
                                       Korventon::TextEntryOutcome::kConfirmed, true},
                      PresetChangeCase{"Cancelled", kLoadBankTag,
                                       Korventon::TextEntryOutcome::kCancelled, false}),
    [](const auto& p) { return std::string(p.param.name); });

struct HoverCase {
    const char* name;
    CPoint where;
    const char* text;
    int colour;  // 0 text, 1 inactive
};

class CCDisplayHover : public BarFixture, public ::testing::WithParamInterface<HoverCase>
{};

TEST_P(CCDisplayHover, NamesTheControllerOfTheControlUnderTheMouse)
{
    const HoverCase& c = GetParam();
    // Gives one control the controller 74, so the table can set an assigned control beside one
    // that expects "not assigned".
    controller->attachMidi(kDriveId, 74);
    window()->mouseMoved(c.where);
    editor->tick();
    EXPECT_EQ(ccText(bar().ccDisplay), c.text);
    // "not assigned" keeps the ordinary text colour, while "not available" takes the inactive one,
    // so the colour tells a control that merely lacks a controller from one without MIDI.
    EXPECT_EQ(bar().ccDisplay->getFontColor(),
              c.colour == 0 ? editor->colourOfText() : editor->colourOfInactive());
}

INSTANTIATE_TEST_SUITE_P(
    Views, CCDisplayHover,
    ::testing::Values(HoverCase{"DriveWithCC74", kDriveRect.getCenter(), "brightness CC#74", 0},
                      HoverCase{"KnobWithoutCC", kUnassignedRect.getCenter(), "not assigned", 0},
                      HoverCase{"LearnButton", barPlace(BarSlot::Learn).rect().getCenter(), "", 0},
                      HoverCase{"ControlWithoutMidi", kForeignRect.getCenter(), "not available", 1},
                      HoverCase{"ViewThatIsNoControl", kPlainViewRect.getCenter(), "", 0},
                      HoverCase{"Nothing", kEmptySpot, "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

using CCActivity = BarFixture;

TEST_F(CCActivity, AnIncomingControllerShowsGreenUntilTheMouseIsOverAView)
{
    controller->attachMidi(kDriveId, 1);
    window()->mouseMoved(kEmptySpot);
    // The parameter is 88 plus the controller number, here 1, and the display then names CC#1
    // although the mouse is over no view.
    controller->setParamNormalized(88 + 1, 0.5);
    // Two ticks, because the activity has to stay after the first one has shown it.
    for (int tick = 0; tick < 2; ++tick) {
        editor->tick();
        EXPECT_EQ(ccText(bar().ccDisplay), "mod wheel CC#1");
        EXPECT_EQ(bar().ccDisplay->getFontColor(), editor->colourOfActivity());
    }
    window()->mouseMoved(kUnassignedRect.getCenter());
    editor->tick();
    EXPECT_FALSE(controller->midiLearn.ccActivity);
    EXPECT_EQ(bar().ccDisplay->getFontColor(), editor->colourOfText());
    // Going back to the empty spot must not revive the activity, which the move over the
    // unassigned control has ended.
    window()->mouseMoved(kEmptySpot);
    editor->tick();
    EXPECT_EQ(ccText(bar().ccDisplay), "");
    EXPECT_EQ(bar().ccDisplay->getFontColor(), editor->colourOfText());
}

struct ArrowClickCase {
    const char* name;
    int start;
    // 114 lies in the left half and steps down, 133 in the right half and steps up: from 17 they
    // give 16 and 17, from 0 they give 0 and 1.
    double x;  // in the arrows' left or right half
    int64 expected;
};

class ChannelArrowClicks : public BarFixture, public ::testing::WithParamInterface<ArrowClickCase>
{};

TEST_P(ChannelArrowClicks, KeepTheChannelWithinOffAndOmni)
{
    const ArrowClickCase& c = GetParam();
    controller->setParamNormalized(327, channelValue(c.start));
    const CPoint where(c.x, 571);
    window()->mouseDown(where, VSTGUI::kLButton);
    window()->mouseUp(where, VSTGUI::kLButton);
    // The clock moves on and the run loop works before the check, so whatever the click left
    // waiting there has its turn first and a late further step would show.
    clock.advance(200);
    VSTGUI::RunLoop::process();
    EXPECT_EQ(controller->midiMap()->midiChannel, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Halves, ChannelArrowClicks,
                         ::testing::Values(ArrowClickCase{"RightOnOmni", 17, 133, 17},
                                           ArrowClickCase{"LeftOnOff", 0, 114, 0},
                                           ArrowClickCase{"RightOnOff", 0, 133, 1},
                                           ArrowClickCase{"LeftOnOmni", 17, 114, 16}),
                         [](const auto& p) { return std::string(p.param.name); });

struct LoadClickCase {
    const char* name;
    BarSlot slot;
    int32_t buttons;
    const char* title;
};

class LoadButtonClicks : public BarFixture, public ::testing::WithParamInterface<LoadClickCase>
{};

TEST_P(LoadButtonClicks, ARightClickAsksForTheEndianReversedFile)
{
    const LoadClickCase& c = GetParam();
    // The press alone is enough: the dialog is asked for before any release.
    window()->mouseDown(centre(c.slot), c.buttons);
    // Has to stop the test when it fails, since the next line reads element 0.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, c.title);
}

// The right button changes the title for the three load buttons, while saving the bank keeps its
// ordinary title.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LoadButtonClicks,
    ::testing::Values(LoadClickCase{"BankLeft", BarSlot::LoadBank, VSTGUI::kLButton, "Load bank"},
                      LoadClickCase{"BankRight", BarSlot::LoadBank, VSTGUI::kRButton,
                                    "Load bank (endian-reversed)"},
                      LoadClickCase{"PresetRight", BarSlot::LoadPreset, VSTGUI::kRButton,
                                    "Load preset (endian-reversed)"},
                      LoadClickCase{"MidiRight", BarSlot::LoadMidi, VSTGUI::kRButton,
                                    "Load MIDI settings (endian-reversed)"},
                      LoadClickCase{"SaveBankRight", BarSlot::SaveBank, VSTGUI::kRButton,
                                    "Save bank"}),
    [](const auto& p) { return std::string(p.param.name); });

struct DefaultClickCase {
    const char* name;
    BarSlot slot;
    int32_t buttons;
    Ops ops;
};

class DefaultButtonClicks : public BarFixture,
                            public ::testing::WithParamInterface<DefaultClickCase>
{};

TEST_P(DefaultButtonClicks, StoreOnADoubleClickAndRemoveWithControl)
{
    const DefaultClickCase& c = GetParam();
    // Press and release carry the same button state, so the double-click and Control flags are
    // present on both.
    window()->mouseDown(centre(c.slot), c.buttons);
    window()->mouseUp(centre(c.slot), c.buttons);
    // A single click must leave the record empty, so a stored default is neither replaced nor
    // removed by it.
    EXPECT_EQ(controller->ops, c.ops);
}

// A double-click is the left button with one more flag set, so the parts are joined bit by bit;
// Control is added to the same state below.
constexpr int32_t kDouble = VSTGUI::kLButton | VSTGUI::kDoubleClick;
constexpr int32_t kControlDouble = kDouble | VSTGUI::kControl;

INSTANTIATE_TEST_SUITE_P(
    Clicks, DefaultButtonClicks,
    ::testing::Values(
        DefaultClickCase{"BankSingle", BarSlot::DefaultBank, VSTGUI::kLButton, {}},
        DefaultClickCase{"BankDouble", BarSlot::DefaultBank, kDouble, {"saveDefaultBank"}},
        DefaultClickCase{
            "BankControlDouble", BarSlot::DefaultBank, kControlDouble, {"resetDefaultBank"}},
        DefaultClickCase{"PresetSingle", BarSlot::DefaultPreset, VSTGUI::kLButton, {}},
        DefaultClickCase{"PresetDouble", BarSlot::DefaultPreset, kDouble, {"saveDefaultPreset"}},
        DefaultClickCase{"MidiSingle", BarSlot::DefaultMidi, VSTGUI::kLButton, {}},
        DefaultClickCase{"MidiDouble", BarSlot::DefaultMidi, kDouble, {"saveDefaultMidi"}},
        DefaultClickCase{
            "MidiControlDouble", BarSlot::DefaultMidi, kControlDouble, {"resetDefaultMidi"}}),
    [](const auto& p) { return std::string(p.param.name); });

using OpeningTheBar = BarFixture;

TEST_F(OpeningTheBar, EndsALearnOrForgetArmedInAnotherWindow)
{
    for (bool learn : {true, false}) {
        if (learn)
            controller->beginLearn();
        else
            controller->beginCancel();
        // The new window works on the same controller, so opening it reaches the mode armed before
        // and has to end it.
        openEditor();
        EXPECT_FALSE(controller->midiLearn.learning);
        EXPECT_FALSE(controller->midiLearn.forgetting);
    }
}

}  // namespace
}  // namespace Korventon
