// Images compiled into the program are found by their resource number.

#include <gtest/gtest.h>

#include "test_bitmaps.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/headless.h"

using namespace VSTGUI;

TEST(BitmapResources, CompiledInStripIsLoadedByNumberAndDrawsItsFrames)
{
    ASSERT_EQ(test_bitmapsCount, 1u);
    setBitmapResources(test_bitmaps, test_bitmapsCount);
    auto* strip = new CBitmap(CResourceDescription(4242));
    EXPECT_EQ(strip->getWidth(), 4);
    EXPECT_EQ(strip->getHeight(), 8);
    EXPECT_FALSE(CBitmap(CResourceDescription(4243)).isLoaded());

    auto* frame = new CFrame(CRect(0, 0, 8, 4), nullptr);
    ASSERT_TRUE(frame->open(nullptr, kOffscreen));
    auto* below = new CView(CRect(0, 0, 4, 4));
    below->setBackground(strip);
    strip->forget();
    // A view draws nothing by itself; the frame shows its background from a source offset.
    frame->setBackground(below->getBackground());
    frame->setBackgroundOffset(CPoint(0, 4));
    frame->addView(below);
    HeadlessPlatformFrame::of(frame)->render();
    EXPECT_EQ(HeadlessPlatformFrame::of(frame)->getPixel(1, 1), CColor(0, 0, 255));
    frame->close();
    setBitmapResources(nullptr, 0);
}
