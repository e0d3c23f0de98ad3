/*
 * Keeps one reference to each bitmap by number, creating it on first request; callers of get
 * borrow the pointer.
 */
#include "bitmap_loader.h"

namespace Korventon {

BitmapLoader::~BitmapLoader()
{
    for (Entry& entry : loaded) entry.bitmap->forget();
}

VSTGUI::CBitmap* BitmapLoader::get(int number)
{
    for (Entry& entry : loaded) {
        if (entry.number == number) return entry.bitmap;
    }
    auto* bitmap = new VSTGUI::CBitmap(VSTGUI::CResourceDescription(number));
    loaded.push_back({number, bitmap});
    return bitmap;
}

}  // namespace Korventon
