/*
 * Edits text in whole characters: code points are encoded on the way in, and cuts and erasures
 * step back over continuation bytes to a lead byte. The limit counts bytes, not characters.
 */
#include "textentry/entry_text.h"

namespace Korventon {
namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string utf8Of(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        if (cp >= 0xD800 && cp <= 0xDFFF) return {};
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string cutUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    // With "aé" (0x61 0xC3 0xA9) and a limit of 2, text[2] is a continuation byte, so end drops to
    // 1 and "a" remains.
    size_t end = maxBytes;
    // A continuation byte at the cut means its character would be split: drop all of it.
    while (end > 0 && isContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

EntryText::EntryText(const std::string& text, size_t maxBytes)
    : text_(cutUtf8(text, maxBytes)), maxBytes_(maxBytes), allSelected_(!text_.empty())
{}

bool EntryText::insert(char32_t codePoint)
{
    const std::string bytes = utf8Of(codePoint);
    if (bytes.empty()) return false;
    const size_t kept = allSelected_ ? 0 : text_.size();
    // Refused before the selection is cleared, so a character that does not fit leaves the old
    // text selected.
    if (kept + bytes.size() > maxBytes_) return false;
    if (allSelected_) text_.clear();
    allSelected_ = false;
    text_ += bytes;
    return true;
}

void EntryText::erase()
{
    if (allSelected_) {
        text_.clear();
        allSelected_ = false;
        return;
    }
    while (!text_.empty() && isContinuationByte(text_.back())) text_.pop_back();
    // What is left at the end is a lead byte or a single-byte character.
    if (!text_.empty()) text_.pop_back();
}

}  // namespace Korventon
