#pragma once

#include "vstgui/cbitmap.h"

#include <vector>

namespace Korventon {

// The numbered bitmaps one open of the editor needs, each loaded once. The
// views keep their own references, so the loader gives up its references
// when it goes out of scope.
class BitmapLoader
{
public:
    BitmapLoader() = default;
    BitmapLoader(const BitmapLoader&) = delete;
    BitmapLoader& operator=(const BitmapLoader&) = delete;
    ~BitmapLoader();

    VSTGUI::CBitmap* get(int number);
    VSTGUI::CCoord width(int number) { return get(number)->getWidth(); }
    VSTGUI::CCoord height(int number) { return get(number)->getHeight(); }

private:
    struct Entry {
        int number;
        VSTGUI::CBitmap* bitmap;
    };
    std::vector<Entry> loaded;
};

}  // namespace Korventon
