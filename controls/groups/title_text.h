#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// Titles of the control strips: the toolkit's labels take 8-bit text, the SDK gives 16-bit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pluginterfaces/base/ftypes.h"

namespace Korventon {

// The longest title a strip shows; longer ones are cut.
constexpr size_t kMaxTitleChars = 128;

// The low byte of each character, up to length characters, the first terminator or
// kMaxTitleChars, whichever comes first; nothing for no text or a negative length.
std::string narrowTitle(const Steinberg::char16* text, int32_t length);

// As above for a terminated text.
std::string narrowTitle(const Steinberg::char16* text);

}  // namespace Korventon
