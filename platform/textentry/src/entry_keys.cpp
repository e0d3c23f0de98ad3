#include "textentry/entry_keys.h"

namespace Korventon {
namespace {

constexpr uint32_t kReturn = 0xFF0D, kKeypadEnter = 0xFF8D, kEscape = 0xFF1B, kBackSpace = 0xFF08;
constexpr uint32_t kUnicodeKeysymBase = 0x01000000;

// Shift, Control, Alt and their kin arrive as keys of their own before the key they modify.
bool isModifierKey(uint32_t keysym)
{
    return (keysym >= 0xFFE1 && keysym <= 0xFFEE) || (keysym >= 0xFE01 && keysym <= 0xFE13) ||
           keysym == 0xFF7E;
}

// Latin-1 keysyms are their code points; others carry the code point above a base.
char32_t codePointOf(uint32_t keysym)
{
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return keysym;
    if (keysym > kUnicodeKeysymBase && keysym <= kUnicodeKeysymBase + 0x10FFFF) {
        const char32_t cp = keysym - kUnicodeKeysymBase;
        if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0)) return cp;
    }
    return 0;
}

}  // namespace

EntryKey entryKeyOf(uint32_t keysym, bool control)
{
    if (keysym == 0 || isModifierKey(keysym)) return {};
    if (control) return {EntryKeyAction::kConfirm};
    switch (keysym) {
    case kReturn:
    case kKeypadEnter:
        return {EntryKeyAction::kConfirm};
    case kEscape:
        return {EntryKeyAction::kCancel};
    case kBackSpace:
        return {EntryKeyAction::kErase};
    default:
        break;
    }
    const char32_t cp = codePointOf(keysym);
    if (cp == 0) return {};
    return {EntryKeyAction::kInsert, cp};
}

}  // namespace Korventon
