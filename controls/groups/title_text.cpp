/*
 * Both overloads end in one bounded loop that narrows the title character by character.
 */
#include "groups/title_text.h"

#include <algorithm>

namespace Korventon {

std::string narrowTitle(const Steinberg::char16* text, int32_t length)
{
    std::string narrow;
    // Negative lengths must leave before the cast below, which would turn -1 into a huge size and
    // let the loop run to kMaxTitleChars.
    if (!text || length <= 0) return narrow;
    const size_t limit = std::min(static_cast<size_t>(length), kMaxTitleChars);
    for (size_t i = 0; i < limit && text[i] != 0; ++i)
        narrow.push_back(static_cast<char>(text[i] & 0xff));
    return narrow;
}

std::string narrowTitle(const Steinberg::char16* text)
{
    return narrowTitle(text, static_cast<int32_t>(kMaxTitleChars));
}

}  // namespace Korventon
