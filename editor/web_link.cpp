#include "web_link.h"

#include "desktop/program_launch.h"

namespace Korventon {

namespace {

// The address is one argument of the program; no shell ever parses it.
void openWithXdg(const char* address) { Korventon::startProgram({"xdg-open", address}); }

WebOpener currentOpener = openWithXdg;

}  // namespace

void setWebOpener(WebOpener opener) { currentOpener = opener ? opener : openWithXdg; }

void openWebPage(const char* address)
{
    if (address) currentOpener(address);
}

}  // namespace Korventon
