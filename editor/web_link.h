#pragma once

namespace Korventon {

// Opens a web address in the desktop's default browser.
using WebOpener = void (*)(const char* address);

// Replaces the opener, e.g. with a recording one in tests; nullptr restores xdg-open.
void setWebOpener(WebOpener opener);
void openWebPage(const char* address);

}  // namespace Korventon
