// What each of the bar's tags does to the controller, and which notification it sends.
#include "editor_fixture.h"

#include <memory>
#include <optional>

namespace Korventon {
namespace {

// One row of the table: a value is put on a control, the editor is told of the change, and the
// controller's records are compared with the rest of the row. "ArrowsUp" puts 1 on the preset
// arrows and expects preset 6, a call that sets its name, and one notification with tag 316.
struct ActionCase {
    const char* name;
    BarSlot slot;
    // A row that uses it must still name a slot, since the slot's control is looked up first; that
    // control then plays no part in the action.
    std::optional<int32_t> otherTag;  // a bare control with this tag instead of the slot's
    // In the control's own scale: the menu takes the index itself, 9 for preset 9, while the name
    // field takes index / 35, so 18 / 35 selects preset 18.
    float value;
    // Compared together with its order, so "LearnOn" holds only if "endCancel" comes before
    // "beginLearn".
    Ops ops;
    std::vector<Call> notifications;
    long presetAfter;  // with preset 5 current before
    // Rows that leave out these two flags expect both modes to be off after the action.
    bool learningAfter = false;
    bool forgettingAfter = false;
};

Call note(ParamID tag, double value = 0.0) { return {"set", tag, value}; }

// The toolkit's objects count their references, so a unique_ptr has to give one up through
// forget() instead of deleting it.
struct ForgetObject {
    void operator()(VSTGUI::CBaseObject* object) const { object->forget(); }
};

class BarActions : public BarFixture, public ::testing::WithParamInterface<ActionCase>
{
protected:
    // "@n" stands for the name preset n has before the action.
    Ops withNames(Ops ops)
    {
        // Works on its own copy of the list, so the row stays as it is. "setPresetName @6" becomes
        // "setPresetName " followed by the name of preset 6; entries without an @ are kept.
        for (std::string& op : ops) {
            const size_t at = op.find('@');
            if (at != std::string::npos)
                op = op.substr(0, at) + presetName(*controller, std::stol(op.substr(at + 1)));
        }
        return ops;
    }
};

TEST_P(BarActions, ActOnTheControllerAndNotifyTheirTag)
{
    const ActionCase& c = GetParam();
    VSTGUI::CControl* target = control(c.slot);
    // Declared outside the block, so the bare control lives until the end of the test and target
    // stays valid.
    std::unique_ptr<VSTGUI::CParamDisplay, ForgetObject> bare;
    if (c.otherTag) {
        bare.reset(new VSTGUI::CParamDisplay(VSTGUI::CRect(0, 0, 1, 1)));
        bare->setTag(*c.otherTag);
        target = bare.get();
    }
    ASSERT_NE(target, nullptr);
    // Has to come before the action, because a rename could otherwise change the very name that is
    // expected.
    const Ops expectedOps = withNames(c.ops);
    // The file dialogs are cancelled.
    target->setValue(c.value);
    // Takes the place of the call a control makes to its listener, so neither mouse nor drawing
    // takes part.
    editor->valueChanged(target);
    EXPECT_EQ(controller->ops, expectedOps);
    EXPECT_EQ(controller->barNotifications(), c.notifications);
    EXPECT_EQ(controller->getPresetNo(), c.presetAfter);
    EXPECT_EQ(static_cast<bool>(controller->midiLearn.learning), c.learningAfter);
    EXPECT_EQ(static_cast<bool>(controller->midiLearn.forgetting), c.forgettingAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryTag, BarActions,
    ::testing::Values(
        ActionCase{"NameAtCurrentRenames", BarSlot::NameField, {}, 5.f / 35.f, {"setPresetName @5"},
                   {note(315, 5.f / 35.f)}, 5},
        ActionCase{"NameElsewhereSelects", BarSlot::NameField, {}, 18.f / 35.f, {"setPresetNo 18"},
                   {note(315, 18.f / 35.f)}, 18},
        ActionCase{"ArrowsUp", BarSlot::PresetArrows, {}, 1.f, {"setPresetNo 6", "setPresetName @6"},
                   {note(316)}, 6},
        ActionCase{"ArrowsDown", BarSlot::PresetArrows, {}, -1.f, {"setPresetNo 4", "setPresetName @4"},
                   {note(316)}, 4},
        ActionCase{"ArrowsAtRest", BarSlot::PresetArrows, {}, 0.f, {}, {}, 5},
        ActionCase{"LoadBank", BarSlot::LoadBank, {}, 1.f, {}, {note(317)}, 5},
        ActionCase{"SaveBank", BarSlot::SaveBank, {}, 1.f, {}, {}, 5},
        ActionCase{"LoadPreset", BarSlot::LoadPreset, {}, 1.f, {}, {note(319)}, 5},
        ActionCase{"SavePreset", BarSlot::SavePreset, {}, 1.f, {}, {}, 5},
        ActionCase{"LearnOn", BarSlot::Learn, {}, 1.f, {"endCancel", "beginLearn"}, {}, 5, true},
        ActionCase{"LearnOff", BarSlot::Learn, {}, 0.f, {"endCancel", "endLearn"}, {}, 5},
        ActionCase{"LoadMidi", BarSlot::LoadMidi, {}, 1.f, {}, {}, 5},
        ActionCase{"SaveMidi", BarSlot::SaveMidi, {}, 1.f, {}, {}, 5},
        ActionCase{"DefaultMidiStores", BarSlot::DefaultMidi, {}, 1.f, {"saveDefaultMidi"}, {}, 5},
        ActionCase{"DefaultMidiRemoves", BarSlot::DefaultMidi, {}, 0.5f, {"resetDefaultMidi"}, {}, 5},
        ActionCase{"ForgetOn", BarSlot::Forget, {}, 1.f, {"endLearn", "beginCancel"}, {}, 5, false, true},
        ActionCase{"ForgetOff", BarSlot::Forget, {}, 0.f, {"endLearn", "endCancel"}, {}, 5},
        ActionCase{"ChannelDisplayTurned", BarSlot::ChannelDisplay, {}, 3.5f / 18, {},
                   {note(327, static_cast<double>(3.5f / 18))}, 5},
        ActionCase{"MidiResetInitialises", BarSlot::Learn, 329, 1.f,
                   {"endLearn", "beginCancel", "endCancel", "initMidi"}, {}, 5},
        // The controller itself puts the channel back to OMNI.
        ActionCase{"MidiResetClears", BarSlot::Learn, 329, 0.f,
                   {"endLearn", "beginCancel", "endCancel", "setIniMidi"}, {note(327, 1.0)}, 5},
        ActionCase{"MenuSelects", BarSlot::PresetMenu, {}, 9.f, {"setPresetNo 9", "setPresetName @9"},
                   {note(330)}, 9},
        ActionCase{"DefaultBankStores", BarSlot::DefaultBank, {}, 1.f, {"saveDefaultBank"}, {note(331)}, 5},
        ActionCase{"DefaultBankRemoves", BarSlot::DefaultBank, {}, 0.5f, {"resetDefaultBank"}, {note(331)}, 5},
        ActionCase{"DefaultPresetStores", BarSlot::DefaultPreset, {}, 1.f, {"saveDefaultPreset"}, {note(332)}, 5},
        ActionCase{"DefaultPresetRemoves", BarSlot::DefaultPreset, {}, 0.5f, {"resetDefaultPreset"},
                   {note(332)}, 5},
        ActionCase{"StoreA", BarSlot::StoreA, {}, 1.f, {"storeA"}, {}, 5},
        ActionCase{"StoreB", BarSlot::StoreB, {}, 1.f, {"storeB"}, {}, 5},
        ActionCase{"RecallA", BarSlot::RecallA, {}, 1.f, {"recallA"}, {note(335)}, 5},
        ActionCase{"RecallB", BarSlot::RecallB, {}, 1.f, {"recallB"}, {note(336)}, 5},
        ActionCase{"CCDisplayDoesNothing", BarSlot::CCDisplay, {}, 0.5f, {}, {}, 5},
        ActionCase{"Tag328DoesNothing", BarSlot::Learn, 328, 1.f, {}, {}, 5},
        ActionCase{"ForeignTagIsIgnored", BarSlot::Learn, 14, 1.f, {}, {}, 5}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

struct ChannelCase {
    const char* name;
    // 0 is off, 1 to 16 are the channels and 17 is OMNI.
    int64 start;
    float arrows;
    int64 expected;
};

class ChannelArrows : public BarFixture, public ::testing::WithParamInterface<ChannelCase>
{};

TEST_P(ChannelArrows, StepTheReceiveChannelWithinOffAndOmni)
{
    const ChannelCase& c = GetParam();
    controller->setParamNormalized(327, channelValue(static_cast<int>(c.start)));
    // Drops what the set-up itself left in the record, so that the single notification expected
    // below is the arrows' own.
    controller->clearRecords();
    bar().channelArrows->setValue(c.arrows);
    editor->valueChanged(bar().channelArrows);
    EXPECT_EQ(controller->midiMap()->midiChannel, c.expected);
    const double shown = channelValue(static_cast<int>(c.expected));
    // Expected at the ends as well: a step up from OMNI stays at 17, yet one notification with the
    // unchanged value is sent.
    EXPECT_EQ(controller->barNotifications(), (std::vector<Call>{note(327, shown)}));
    // The notification carries a double and the control holds a float, hence the narrowing before
    // the two are compared.
    EXPECT_FLOAT_EQ(bar().channelDisplay->getValue(), static_cast<float>(shown));
}

// The steps do not wrap round: 17 + 1 stays 17 instead of going to off, and 0 - 1 stays 0 instead
// of going to OMNI.
INSTANTIATE_TEST_SUITE_P(Steps, ChannelArrows,
                         ::testing::Values(ChannelCase{"UpFromFive", 5, 1.f, 6},
                                           ChannelCase{"DownFromFive", 5, -1.f, 4},
                                           ChannelCase{"UpFromOff", 0, 1.f, 1},
                                           ChannelCase{"UpAtOmniKeepsOmni", 17, 1.f, 17},
                                           ChannelCase{"DownAtOffKeepsOff", 0, -1.f, 0},
                                           ChannelCase{"DownFromOmni", 17, -1.f, 16}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace Korventon
