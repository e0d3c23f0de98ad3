/*
 * Hands out the runner set last, or one shared X11 runner when none is set.
 */
#include "textentry/text_entry.h"

namespace Korventon {
namespace {

ITextEntryRunner* gRunner = nullptr;

}  // namespace

void setTextEntryRunner(ITextEntryRunner* runner) { gRunner = runner; }

ITextEntryRunner& textEntryRunner()
{
    static X11TextEntry x11;
    return gRunner ? *gRunner : x11;
}

}  // namespace Korventon
