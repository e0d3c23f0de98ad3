#pragma once
// The text being typed into an entry: UTF-8, never longer than its byte limit, and wholly
// selected when the entry opens so that the first key replaces the old text.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Korventon {

class EntryText
{
public:
    // A longer text is cut at the last whole character that fits.
    EntryText(const std::string& text, size_t maxBytes);

    // Replaces the selection; false when the character would not fit (nothing changes).
    bool insert(char32_t codePoint);
    // Removes the selection, else the last character.
    void erase();

    const std::string& text() const { return text_; }
    bool isAllSelected() const { return allSelected_; }

private:
    std::string text_;
    size_t maxBytes_;
    bool allSelected_;
};

// The UTF-8 bytes of a code point; empty for surrogates and values beyond Unicode.
std::string utf8Of(char32_t codePoint);
// The text cut to at most maxBytes without splitting a character.
std::string cutUtf8(const std::string& text, size_t maxBytes);

}  // namespace Korventon
