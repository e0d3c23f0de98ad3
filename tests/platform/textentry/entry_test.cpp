/*
 * Checks the parts of the text entry that need no X server. The keysym table runs first and shows
 * which action and code point a key gives. The EntryText cases then edit a byte-limited UTF-8
 * text, where the limit counts bytes but every edit moves whole characters. The last two tests
 * change process-wide state, the DISPLAY variable and the current runner, and put it back before
 * they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "textentry/entry_keys.h"
#include "textentry/entry_text.h"
#include "textentry/text_entry.h"

namespace {

using namespace Korventon;

// The name becomes the suffix of the generated test, so it must be unique and made of letters and
// digits. A codePoint of 0 goes with the actions that insert nothing.
struct KeyCase {
    const char* name;
    uint32_t keysym;
    bool control;
    EntryKeyAction action;
    char32_t codePoint;
};

class EntryKeys : public ::testing::TestWithParam<KeyCase>
{};

TEST_P(EntryKeys, MapToTheirAction)
{
    const KeyCase& c = GetParam();
    const EntryKey key = entryKeyOf(c.keysym, c.control);
    EXPECT_EQ(key.action, c.action);
    EXPECT_EQ(key.codePoint, c.codePoint);
}

// Keysyms from 0x1000000 up carry a code point in their low part: 0x10020AC gives U+20AC and is
// inserted, while 0x1000085 gives the control character U+0085 and is ignored. Control held with
// another key confirms, but the press of Control itself must not.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeys,
    ::testing::Values(KeyCase{"Return", 0xFF0D, false, EntryKeyAction::kConfirm, 0},
                      KeyCase{"KeypadEnter", 0xFF8D, false, EntryKeyAction::kConfirm, 0},
                      KeyCase{"Escape", 0xFF1B, false, EntryKeyAction::kCancel, 0},
                      KeyCase{"BackSpace", 0xFF08, false, EntryKeyAction::kErase, 0},
                      KeyCase{"Letter", 'a', false, EntryKeyAction::kInsert, U'a'},
                      KeyCase{"Latin1", 0xE9, false, EntryKeyAction::kInsert, U'\u00e9'},
                      KeyCase{"UnicodeKeysym", 0x10020AC, false, EntryKeyAction::kInsert,
                              U'\u20ac'},
                      KeyCase{"ControlLetterConfirms", 'c', true, EntryKeyAction::kConfirm, 0},
                      KeyCase{"ControlEscapeConfirms", 0xFF1B, true, EntryKeyAction::kConfirm, 0},
                      KeyCase{"ControlKeyItself", 0xFFE3, true, EntryKeyAction::kIgnore, 0},
                      KeyCase{"ShiftKey", 0xFFE1, false, EntryKeyAction::kIgnore, 0},
                      KeyCase{"FunctionKey", 0xFFBE, false, EntryKeyAction::kIgnore, 0},
                      KeyCase{"UnicodeControlChar", 0x1000085, false, EntryKeyAction::kIgnore, 0},
                      KeyCase{"NoSymbol", 0, false, EntryKeyAction::kIgnore, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EntryText, OpensWithTheWholeTextSelectedSoTheFirstKeyReplacesIt)
{
    // The first insert replaces the selected "Init" and ends the selection, so the second one
    // appends.
    EntryText text("Init", 10);
    EXPECT_TRUE(text.isAllSelected());
    EXPECT_TRUE(text.insert(U'P'));
    EXPECT_TRUE(text.insert(U'a'));
    EXPECT_EQ(text.text(), "Pa");
    text.erase();
    EXPECT_EQ(text.text(), "P");
    EntryText cleared("Init", 10);
    cleared.erase();
    EXPECT_EQ(cleared.text(), "");
}

TEST(EntryText, NeverGrowsBeyondItsByteLimit)
{
    // The a takes one byte and the é two, which leaves one of the four for b.
    EntryText text("", 4);
    EXPECT_TRUE(text.insert(U'a'));
    EXPECT_TRUE(text.insert(U'\u00e9'));
    EXPECT_FALSE(text.insert(U'\u20ac'));  // three bytes do not fit in the last one
    EXPECT_TRUE(text.insert(U'b'));
    EXPECT_FALSE(text.insert(U'c'));
    EXPECT_EQ(text.text(), u8"a\u00e9b");
    EXPECT_FALSE(text.insert(0xD800));  // a surrogate is no character
}

TEST(EntryText, ErasesWholeCharacters)
{
    EntryText text("", 16);
    text.insert(U'x');
    text.insert(U'\U0001F3B9');
    text.erase();
    EXPECT_EQ(text.text(), "x");
    text.erase();
    text.erase();  // on an empty text: nothing
    EXPECT_EQ(text.text(), "");
}

TEST(EntryText, ALongerStartingTextIsCutAtACharacterBoundary)
{
    // The text is 2 + 3 = 5 bytes long, so a limit of 4 drops the whole last character.
    EXPECT_EQ(EntryText(u8"ab\u20ac", 4).text(), "ab");
    EXPECT_EQ(EntryText(u8"ab\u20ac", 5).text(), u8"ab\u20ac");
    EXPECT_EQ(cutUtf8(u8"\u00e9\u00e9", 3), u8"\u00e9");
    EXPECT_EQ(cutUtf8("abc", 0), "");
}

TEST(X11TextEntry, WithoutADisplayNothingOpens)
{
    const char* saved = std::getenv("DISPLAY");
    // Copied first, since unsetenv may invalidate the pointer that getenv returned.
    const std::string display = saved ? saved : "";
    unsetenv("DISPLAY");
    TextEntryRequest request;
    request.text = "Init";
    bool answered = false;
    EXPECT_EQ(X11TextEntry().open(request, [&](const TextEntryResult&) { answered = true; }),
              nullptr);
    EXPECT_FALSE(answered);
    if (saved) setenv("DISPLAY", display.c_str(), 1);
}

TEST(TextEntryRunner, CanBeReplacedAndRestored)
{
    struct Fixed : ITextEntryRunner {
        std::unique_ptr<ITextEntry> open(const TextEntryRequest&, TextEntryDone) override
        {
            return nullptr;
        }
    } fixed;
    setTextEntryRunner(&fixed);
    EXPECT_EQ(&textEntryRunner(), &fixed);
    // The runner is held by address, so it must be reset before the local object goes.
    setTextEntryRunner(nullptr);
    EXPECT_NE(dynamic_cast<X11TextEntry*>(&textEntryRunner()), nullptr);
}

}  // namespace
