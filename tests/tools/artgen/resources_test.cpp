// The art reaches the toolkit: compiled in at build time and loaded by resource number.

#include <gtest/gtest.h>

#include <iterator>

#include "art_table.h"
#include "editor_art.h"
#include "vstgui/cbitmap.h"

using namespace VSTGUI;

TEST(EditorArtResources, EveryBitmapLoadsByNumberInItsSize)
{
    ASSERT_EQ(editor_artCount, std::size(Korventon::kExpectedArt));
    setBitmapResources(editor_art, editor_artCount);
    for (const auto& art : Korventon::kExpectedArt) {
        SCOPED_TRACE(art.number);
        auto* bitmap = new CBitmap(CResourceDescription(art.number));
        EXPECT_TRUE(bitmap->isLoaded());
        EXPECT_EQ(bitmap->getWidth(), art.width);
        EXPECT_EQ(bitmap->getHeight(), art.height);
        bitmap->forget();
    }
    setBitmapResources(nullptr, 0);
}
