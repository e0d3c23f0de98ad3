// The LED of the stator ring: the frame its value picks, and its alpha on the frame but not
// on the underlay.

#include <gtest/gtest.h>

#include <cstdlib>

#include "displays/led_movie_bitmap.h"
#include "test_support.h"
#include "vstgui/headless.h"

using namespace VSTGUI;

namespace {

constexpr int32_t kStrip = 1;     // 9 frames of 10 x 10, frame i red 20 i + 10, blue 255
constexpr int32_t kUnderlay = 2;  // 10 x 10 green
constexpr int32_t kFrames = 9;
const CRect kPlace(10, 10, 20, 20);

uint8_t redOfFrame(int i) { return static_cast<uint8_t>(20 * i + 10); }

void registerArt()
{
    static const std::vector<unsigned char> strip = [] {
        std::vector<CColor> colors;
        for (int i = 0; i < kFrames; ++i) colors.push_back(CColor(redOfFrame(i), 0, 255));
        return Korventon::stripPng(10, 10, colors);
    }();
    static const std::vector<unsigned char> underlay =
        Korventon::stripPng(10, 10, {CColor(0, 255, 0)});
    static const CBitmapResource table[] = {{kStrip, strip.data(), strip.size()},
                                            {kUnderlay, underlay.data(), underlay.size()}};
    setBitmapResources(table, 2);
}

class Led : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerArt();
        frame = new CFrame(CRect(0, 0, 40, 40), nullptr);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        frame->setBackgroundColor(kBlackCColor);
        screen = HeadlessPlatformFrame::of(frame);
        strip = new CBitmap(CResourceDescription(kStrip));
        underlay = new CBitmap(CResourceDescription(kUnderlay));
        // As the editor builds it: value 0 in 0..1, and alpha 0 until its timer runs.
        led = new LEDMovieBitmap(kPlace, nullptr, 270, strip, CPoint());
        led->setAlphaValue(0.f);
        frame->addView(led);
    }
    void TearDown() override
    {
        frame->close();
        strip->forget();
        underlay->forget();
    }
    CColor shown()
    {
        frame->idle();
        screen->render();
        return screen->getPixel(15, 15);
    }

    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
    CBitmap* strip = nullptr;
    CBitmap* underlay = nullptr;
    LEDMovieBitmap* led = nullptr;
};

TEST(LedFrame, TheValueRoundsToTheNearestFrameAndStaysOnTheStrip)
{
    struct Case {
        float normalized;
        int32_t frames;
        int32_t frame;
    };
    const Case cases[] = {
        {0.5f, 9, 4},    {0.9375f, 9, 8}, {0.f, 9, 0},   {1.f, 9, 8},  {0.0624f, 9, 0},
        {0.0625f, 9, 1}, {2.f, 9, 8},     {-0.5f, 9, 0}, {0.5f, 1, 0}, {0.7f, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LEDMovieBitmap::frameOf(c.normalized, c.frames), c.frame)
            << c.normalized << " of " << c.frames;
}

TEST_F(Led, ShowsTheFrameOfItsValue)
{
    EXPECT_EQ(led->getNumSubPixmaps(), kFrames);
    led->setAlphaValue(1.f);
    const std::pair<float, int> cases[] = {{0.f, 0}, {0.5f, 4}, {0.9375f, 8}, {1.f, 8}};
    for (const auto& [value, index] : cases) {
        led->setValue(value);
        EXPECT_EQ(shown().red, redOfFrame(index)) << value;
    }
    // A range narrowed under the value must not draw from beyond the strip.
    led->setValue(1.f);
    led->setMax(0.5f);
    led->setDirty(true);
    EXPECT_EQ(shown().red, redOfFrame(8));
}

TEST_F(Led, AlphaDimsTheFrameButNotTheUnderlay)
{
    led->underlay = underlay;
    led->setValue(0.f);
    led->setAlphaValue(0.2f);
    const CColor mixed = shown();
    // 20 % of the blue frame over the full green underlay.
    EXPECT_NEAR(mixed.green, 204, 2);
    EXPECT_NEAR(mixed.blue, 51, 2);
    EXPECT_NEAR(mixed.red, 2, 2);

    led->setAlphaValue(0.f);
    EXPECT_EQ(shown(), kBlackCColor);

    // Without a strip only the underlay shows.
    led->setBackground(nullptr);
    led->setAlphaValue(0.5f);
    EXPECT_EQ(shown(), CColor(0, 255, 0));
    led->underlay = nullptr;
    led->setDirty(true);
    EXPECT_EQ(shown(), kBlackCColor);
}

}  // namespace
