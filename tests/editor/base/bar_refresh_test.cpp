// The bar following the controller: the menu and the name field on each notification tag,
// the MIDI buttons and the channel on every timer tick.
#include "editor_fixture.h"

namespace Korventon {
namespace {

// With changes false the test returns before it reads the text, title and fieldValue columns, so
// their contents do not matter in those rows.
struct RefreshCase {
    const char* name;
    uint32 tag;
    double value;
    bool changes;
    const char* text;   // "stored", "menu": the field's text after the refresh
    bool titleCurrent;  // menu entry 7 shows the stored name
    bool titleOthers;   // menu entry 9 shows the stored name
    double fieldValue;  // -1: 7 / 35
};

class BarRefresh : public BarFixture, public ::testing::WithParamInterface<RefreshCase>
{
protected:
    // Two presets renamed and preset 7 made current behind the bar's back.
    void SetUp() override
    {
        // Each name is set while its preset is the current one, and preset 7 comes last so that it
        // stays current.
        controller->setPresetNo(9);
        controller->setPresetName("Nine renamed");
        controller->setPresetNo(7);
        controller->setPresetName("Seven renamed");
        // Read after the renaming, yet these are the titles from before it, as the menu has had no
        // notification. They are kept as strings of their own, so a refresh of the menu cannot
        // change them.
        oldSeven = bar().presetMenu->getEntry(7)->getTitle();
        oldNine = bar().presetMenu->getEntry(9)->getTitle();
    }
    std::string oldSeven, oldNine;
};

TEST_P(BarRefresh, RefreshesTheMenuAndTheNameField)
{
    const RefreshCase& c = GetParam();
    const std::string textBefore = bar().nameField->getText();
    // Goes straight to the editor and not through the controller, so the bar sees this one
    // notification and the controller's own value stays as it was.
    editor->setParameter(c.tag, c.value);
    if (!c.changes) {
        // 5 is the preset the fixture selected before it opened the editor.
        EXPECT_EQ(bar().presetMenu->getCurrentIndex(), 5);
        EXPECT_EQ(bar().nameField->getText(), textBefore);
        EXPECT_EQ(bar().presetMenu->getEntry(7)->getTitle(), oldSeven);
        return;
    }
    EXPECT_EQ(bar().presetMenu->getCurrentIndex(), 7);
    // Tag 315 brings its value along, so the field shows 0.4; the other refreshing tags make it
    // follow the preset number, 7 / 35 = 0.2.
    EXPECT_FLOAT_EQ(bar().nameField->getValue(),
                    static_cast<float>(c.fieldValue < 0 ? 7.0 / 35 : c.fieldValue));
    // In the "menu" rows the field takes the title of entry 7, which those tags leave stale, hence
    // the old name.
    EXPECT_EQ(bar().nameField->getText(),
              std::string(c.text) == "stored" ? "Seven renamed" : oldSeven);
    EXPECT_EQ(bar().presetMenu->getEntry(7)->getTitle(),
              c.titleCurrent ? "Seven renamed" : oldSeven);
    EXPECT_EQ(bar().presetMenu->getEntry(9)->getTitle(), c.titleOthers ? "Nine renamed" : oldNine);
}

// The refreshing rows go to three depths: arrows and menu move the selection only, the name field
// and the recalls also renew the current entry, and bank loads and the defaults renew every title
// that is checked.
INSTANTIATE_TEST_SUITE_P(
    NotificationTags, BarRefresh,
    ::testing::Values(RefreshCase{"Name", 315, 0.4, true, "stored", true, false, 0.4},
                      RefreshCase{"Arrows", 316, 0, true, "menu", false, false, -1},
                      RefreshCase{"Menu", 330, 0, true, "menu", false, false, -1},
                      RefreshCase{"LoadBank", 317, 0, true, "stored", true, true, -1},
                      RefreshCase{"DefaultBank", 331, 0, true, "stored", true, true, -1},
                      RefreshCase{"DefaultPreset", 332, 0, true, "stored", true, true, -1},
                      RefreshCase{"RecallA", 335, 0, true, "stored", true, false, -1},
                      RefreshCase{"RecallB", 336, 0, true, "stored", true, false, -1},
                      RefreshCase{"SaveBank", 318, 0, false, "", false, false, 0},
                      RefreshCase{"Channel", 327, 0, false, "", false, false, 0},
                      RefreshCase{"UserParameter", 14, 0, false, "", false, false, 0}),
    [](const auto& p) { return std::string(p.param.name); });

using BarTicks = BarFixture;

TEST_F(BarTicks, ShowLearnForgetAndTheChannelOfTheController)
{
    struct Case {
        bool learning, forgetting;
        int channel;
    };
    // The cases run on one editor, so each must also undo the one before: learn goes 1, 0, 0 and
    // forget 0, 1, 0.
    for (const Case& c : {Case{true, false, 3}, Case{false, true, 17}, Case{false, false, 0}}) {
        controller->midiLearn.learning = c.learning;
        controller->midiLearn.forgetting = c.forgetting;
        controller->setParamNormalized(327, channelValue(c.channel));
        window()->mouseMoved(kEmptySpot);
        editor->tick();
        EXPECT_EQ(bar().learn->getValue(), c.learning ? 1.f : 0.f);
        EXPECT_EQ(bar().forget->getValue(), c.forgetting ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(bar().channelDisplay->getValue(),
                        static_cast<float>(channelValue(c.channel)));
    }
}

TEST_F(BarTicks, OnlyTheTimerMessageIsAnswered)
{
    // The sender is null in both calls, so the message alone decides the answer.
    EXPECT_EQ(editor->notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer), VSTGUI::kMessageNotified);
    EXPECT_EQ(editor->notify(nullptr, "something else"), VSTGUI::kMessageUnknown);
}

TEST_F(BarTicks, WithoutTheBarOnlyTheFrameIdles)
{
    // Not opened, so it has neither frame nor bar, and it is not in the controller's editor list.
    // It must still answer the timer and take a notification without touching controls, and the
    // open editor on the same controller must not change.
    IPtr<TestEditor> closed(new TestEditor(controller), false);
    EXPECT_EQ(closed->notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer), VSTGUI::kMessageNotified);
    const std::string before = bar().nameField->getText();
    closed->setParameter(315, 0.5);
    EXPECT_EQ(bar().nameField->getText(), before);
}

}  // namespace
}  // namespace Korventon
