/*
 * Checks the editable name field with a scripted text entry in place of a real input window. A
 * click makes the field send a request to the installed runner; entry.finish() later delivers the
 * prepared answer, so a test can act while the entry is open. The field then takes or drops the
 * text and reports to the listener as one gesture. Other tests cover stepping by wheel, the
 * entry's geometry and colours, and the text made when a value is set.
 */
#include <cstring>

#include "bar_fixture.h"
#include "presetbar/ckvt_text_edit.h"
#include "scripted_entry.h"
#include "vstgui/cfont.h"

namespace Korventon {
namespace {

using Calls = std::vector<std::string>;
using Korventon::TextEntryOutcome;

class NameField : public BarFixture
{
protected:
    void SetUp() override
    {
        BarFixture::SetUp();
        // Installed before any click, because a click asks the runner for an entry.
        Korventon::setTextEntryRunner(&entry);
        field = place(new CKVTTextEdit(kBounds, &listener, 315, "Init", nullptr, 0, false));
        field->setFont(gNormalFontSmall);
        field->setWheelSteps(36);
    }
    void TearDown() override
    {
        // The runner points to a member of this fixture, so it is taken out before the fixture
        // goes away and the next test starts.
        Korventon::setTextEntryRunner(nullptr);
        BarFixture::TearDown();
    }
    // Just stores the reply; the field gets it when entry.finish() is called.
    void answer(TextEntryOutcome outcome, const std::string& text = {})
    {
        entry.answer = {outcome, text};
    }

    Korventon::ScriptedEntry entry;
    CKVTTextEdit* field = nullptr;
};

struct StepCase {
    const char* name;
    float start;
    float distance;
    float expected;
};

class NameFieldWheel : public NameField, public ::testing::WithParamInterface<StepCase>
{};

// The presets lie on i / 35, with both ends included, unlike entries that are stepped by their
// centres. The start is snapped first: 0.5 * 35 = 17.5 becomes 18. A distance of 1 then moves one
// preset, while 0.05 or -0.1 leaves it at 18 / 35.
TEST_P(NameFieldWheel, StepsThroughThePresetsAndAlwaysTellsTheListener)
{
    const StepCase& c = GetParam();
    field->setValue(c.start);
    EXPECT_TRUE(window->wheel(inside(), c.distance));
    EXPECT_FLOAT_EQ(field->getValue(), c.expected);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

INSTANTIATE_TEST_SUITE_P(Presets36, NameFieldWheel,
                         ::testing::Values(StepCase{"UpFromFirst", 0.f, 1.f, 1.f / 35},
                                           StepCase{"UpFromLastStays", 1.f, 1.f, 1.f},
                                           StepCase{"DownFromFirstStays", 0.f, -1.f, 0.f},
                                           StepCase{"DownFromLast", 1.f, -1.f, 34.f / 35},
                                           StepCase{"SmallMoveOnlySnaps", 0.5f, 0.05f, 18.f / 35},
                                           StepCase{"SmallMoveDownOnlySnaps", 0.5f, -0.1f,
                                                    18.f / 35}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(NameField, SidewaysWheelStepsToo)
{
    EXPECT_TRUE(window->wheel(inside(), 1.f, 0, kMouseWheelAxisX));
    EXPECT_FLOAT_EQ(field->getValue(), 1.f / 35);
}

TEST_F(NameField, FewerThanTwoStepsMeansTheTwoEnds)
{
    // One step would make the divisor steps - 1 zero; with the minimum of 2 the positions are 0
    // and 1.
    field->setWheelSteps(1);
    EXPECT_EQ(field->getWheelSteps(), 2);
    window->wheel(inside(), 1.f);
    EXPECT_FLOAT_EQ(field->getValue(), 1.f);
}

TEST_F(NameField, ConfirmWritesTheTypedTextAndTellsTheListenerOnce)
{
    answer(TextEntryOutcome::kConfirmed, u8"Glass \u00c9cho");
    EXPECT_EQ(window->mouseDown(inside(), kLButton), kMouseEventHandled);
    EXPECT_TRUE(field->isBeingEdited());
    EXPECT_TRUE(listener.calls.empty()) << "the entry is still open";
    // Delivers the answer; up to here the field is being edited and has told the listener nothing.
    ASSERT_TRUE(entry.finish());
    EXPECT_FALSE(field->isBeingEdited());
    EXPECT_STREQ(field->getText(), u8"Glass \u00c9cho");
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    ASSERT_EQ(entry.requests.size(), 1u);
    EXPECT_EQ(entry.requests[0].text, "Init");
    EXPECT_EQ(entry.requests[0].maxBytes, CKVTTextEdit::kMaxEntryBytes);
}

// The listener gets the same begin, value, end as after a confirmed entry, so it cannot tell from
// the calls whether the text changed.
TEST_F(NameField, CancelKeepsTheTextButStillTellsTheListener)
{
    answer(TextEntryOutcome::kCancelled, "ignored");
    window->mouseDown(inside(), kRButton);  // any button opens the entry
    ASSERT_TRUE(entry.finish());
    EXPECT_STREQ(field->getText(), "Init");
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    EXPECT_FALSE(field->isBeingEdited());
}

TEST_F(NameField, NoEntryWindowLeavesTheFieldIdleAndTheListenerUntold)
{
    // The request is still recorded, but no entry opens. The field has to leave its editing state
    // by itself, or later clicks would be ignored, and it asks for a repaint.
    entry.available = false;
    window->mouseDown(inside(), kLButton);
    EXPECT_EQ(entry.requests.size(), 1u);
    EXPECT_STREQ(field->getText(), "Init");
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_FALSE(field->isBeingEdited());
    EXPECT_TRUE(field->isDirty());
}

TEST_F(NameField, AClickWhileTheEntryIsOpenOpensNoSecondOne)
{
    answer(TextEntryOutcome::kConfirmed, "Once");
    window->mouseDown(inside(), kLButton);
    // The first entry is still open, so this click makes no request, and the one answer gives one
    // gesture.
    window->mouseDown(inside(), kLButton);
    ASSERT_TRUE(entry.finish());
    EXPECT_EQ(entry.requests.size(), 1u);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

TEST_F(NameField, AFieldRemovedWhileTheEntryIsOpenIsNotWrittenTo)
{
    answer(TextEntryOutcome::kConfirmed, "Late");
    window->mouseDown(inside(), kLButton);
    // The field is released together with its removal, so the open entry has to be closed at once;
    // an answer arriving later would reach a destroyed object.
    frame->removeView(field, true);
    EXPECT_FALSE(entry.finish()) << "the entry closed with its field";
    EXPECT_EQ(entry.closedUnanswered, 1);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(frame->getNbViews(), 0);
}

TEST_F(NameField, AFieldTakenOutButKeptWhileTheEntryIsOpenIsNotWrittenTo)
{
    answer(TextEntryOutcome::kConfirmed, "Late");
    window->mouseDown(inside(), kLButton);
    // With false the field outlives its removal and the entry is still answered, but the field
    // drops the text because it is no longer in a frame.
    frame->removeView(field, false);
    EXPECT_TRUE(entry.finish());
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_STREQ(field->getText(), "Init");
    EXPECT_FALSE(field->isBeingEdited());
    // The frame did not release the field, so the test gives up that reference itself.
    field->forget();
}

TEST_F(NameField, EntryLiesOverTheFieldOneFontSizePlusFiveHighCentred)
{
    // Shifts the entry against the field: left is 20 + 3 = 23, top is 30 + 2 + 4 = 36. The height
    // is 11 + 5 = 16, and the width stays that of the field.
    field->setCustomEditionOffset(CPoint(3, 4));
    window->mouseDown(inside(), kLButton);
    ASSERT_EQ(entry.requests.size(), 1u);
    const auto& r = entry.requests[0];
    // 11 px font in a 20 px field at (20, 30): (20 - 11 - 5) / 2 below its top.
    EXPECT_EQ(r.left, 23);
    EXPECT_EQ(r.top, 36);
    EXPECT_EQ(r.width, 40);
    EXPECT_EQ(r.height, 16);
    EXPECT_DOUBLE_EQ(r.fontSize, 11.);
    EXPECT_FALSE(r.bold);
}

// The first request is made before any custom colour is set, so text and caret both fall back to
// the font colour. Each colour has its own red value, which shows that none is handed over in the
// place of another.
TEST_F(NameField, CustomEntryColoursAreHandedToTheEntry)
{
    field->setFontColor(CColor(10, 20, 30));
    window->mouseDown(inside(), kLButton);
    // Closes the first entry, as a click while it is open would not make a second request.
    entry.finish();
    field->setCustomFontEditionColor(CColor(1, 2, 3));
    field->setCustomCaretColor(CColor(4, 5, 6));
    field->setCustomHighlightColor(CColor(7, 8, 9));
    field->setCustomFontHighlightedColor(CColor(11, 12, 13));
    window->mouseDown(inside(), kLButton);
    ASSERT_EQ(entry.requests.size(), 2u);
    EXPECT_EQ(entry.requests[0].textColor.red, 10);
    EXPECT_EQ(entry.requests[0].caretColor.red, 10);
    EXPECT_EQ(entry.requests[1].textColor.red, 1);
    EXPECT_EQ(entry.requests[1].caretColor.red, 4);
    EXPECT_EQ(entry.requests[1].selectionColor.red, 7);
    EXPECT_EQ(entry.requests[1].selectedTextColor.red, 11);
}

TEST_F(NameField, NeverTakesTheKeyboardFocus)
{
    answer(TextEntryOutcome::kCancelled);
    window->mouseDown(inside(), kLButton);
    entry.finish();
    EXPECT_EQ(frame->getFocusView(), nullptr);
    // Even when focus is forced onto the field, a key press changes no text and adds no call to
    // those of the cancelled entry.
    frame->setFocusView(field);
    EXPECT_FALSE(field->isTyping());
    VstKeyCode key{'x', 0, 0};
    window->keyDown(key);
    frame->setFocusView(nullptr);
    EXPECT_STREQ(field->getText(), "Init");
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
}

// The 150 characters take 300 bytes. The 254 bytes kept are 127 whole characters; one more byte
// would be half of the next.
TEST_F(NameField, TheTypedTextIsCutAtTheLimitWithoutSplittingACharacter)
{
    std::string longName;
    for (int i = 0; i < 150; ++i) longName += u8"\u00e9";  // two bytes each
    answer(TextEntryOutcome::kConfirmed, longName);
    window->mouseDown(inside(), kLButton);
    entry.finish();
    EXPECT_EQ(std::strlen(field->getText()), 254u);
}

// Fills the whole buffer and writes no terminator, so the field has to end the text itself.
bool fillWithoutZero(float, char text[256], void*)
{
    std::memset(text, 'A', 256);
    return true;
}
// Turns the value back into its preset index, rounded: 1.0 gives 35.
bool presetName(float value, char text[256], void*)
{
    std::snprintf(text, 256, "Preset %d", static_cast<int>(value * 35 + 0.5f));
    return true;
}
// Returning false declines the value, and the field then formats the number itself.
bool noName(float, char[256], void*) { return false; }

TEST_F(NameField, SetValueWritesTheCallbacksTextBoundedTo255Bytes)
{
    field->setValue(0.5f);
    EXPECT_STREQ(field->getText(), "Init");  // without callback the text stays
    field->setValueToStringProc(presetName);
    field->setValue(1.f);
    EXPECT_STREQ(field->getText(), "Preset 35");
    field->setValueToStringProc(fillWithoutZero);
    field->setValue(0.f);
    EXPECT_EQ(std::strlen(field->getText()), 255u);
    field->setValueToStringProc(noName);
    // 0.25 with 255 decimals would need 257 characters, so the field's own formatting has to be
    // cut at 255 too.
    field->setPrecision(255);
    field->setValue(0.25f);
    EXPECT_EQ(std::strlen(field->getText()), 255u);
    EXPECT_EQ(std::string(field->getText()).substr(0, 6), "0.2500");
    field->setPrecision(2);
    field->setValue(2.f);  // limited to the range
    EXPECT_STREQ(field->getText(), "1.00");
    EXPECT_TRUE(listener.calls.empty());  // setting a value tells only the dependents
}

}  // namespace
}  // namespace Korventon
