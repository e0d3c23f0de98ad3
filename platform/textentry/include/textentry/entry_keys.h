#pragma once
// What a key pressed in the entry means, from its X keysym and modifier state.

#include <cstdint>

namespace Korventon {

enum class EntryKeyAction { kIgnore, kInsert, kErase, kConfirm, kCancel };

struct EntryKey {
    EntryKeyAction action = EntryKeyAction::kIgnore;
    char32_t codePoint = 0;  // for kInsert
};

// Any key with Control confirms, as a command key combination does on other systems.
EntryKey entryKeyOf(uint32_t keysym, bool control);

}  // namespace Korventon
