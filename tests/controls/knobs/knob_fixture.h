#pragma once
// A knob in an off-screen frame, on a strip whose frame i has the red value i; every frame
// but the first leaves its left edge transparent, so what lies under it shows there.

#include <gtest/gtest.h>

#include <cairo.h>

#include "test_support.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/headless.h"

namespace Korventon {

using Calls = std::vector<std::string>;
using VSTGUI::CPoint;
using VSTGUI::CRect;

constexpr int kSide = 40;      // the knob's width and frame height
constexpr int kClearEdge = 4;  // the transparent left edge of the later frames
constexpr int kFrames = 101;
const CRect kKnobRect(50, 50, 50 + kSide, 50 + kSide);
const CPoint kCentre(70, 70);
constexpr uint8_t kMarkGreen = 200;

inline VSTGUI::CBitmap* indexedStrip(int frames)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide * frames);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < frames; ++i) {
        cairo_set_source_rgb(cr, i / 255., kMarkGreen / 255., 0);
        const int left = i == 0 ? 0 : kClearEdge;
        cairo_rectangle(cr, left, i * kSide, kSide - left, kSide);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return new VSTGUI::CBitmap(surface);
}

class KnobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new VSTGUI::CFrame(CRect(0, 0, 200, 200), &editor);
        ASSERT_TRUE(frame->open(nullptr, VSTGUI::kOffscreen));
        screen = VSTGUI::HeadlessPlatformFrame::of(frame);
        strip = indexedStrip(stripFrames);
    }
    void TearDown() override
    {
        frame->close();
        strip->forget();
    }
    template <typename Knob>
    Knob* add(Knob* knob)
    {
        frame->addView(knob);
        return knob;
    }
    // The frame a knob shows at its centre, or -1 when it shows none of the strip.
    int shownFrame(VSTGUI::CView* knob)
    {
        knob->invalid();
        screen->render();
        const VSTGUI::CColor c =
            screen->getPixel(static_cast<int>(kCentre.x), static_cast<int>(kCentre.y));
        return c.green == kMarkGreen ? c.red : -1;
    }
    // Whether the strip's first frame lies under the current one.
    bool showsUnderlay()
    {
        const VSTGUI::CColor c =
            screen->getPixel(static_cast<int>(kKnobRect.left) + 1, static_cast<int>(kCentre.y));
        return c.green == kMarkGreen && c.red == 0;
    }
    void drag(const CPoint& from, const std::vector<CPoint>& path, VSTGUI::CButtonState mods = 0)
    {
        screen->mouseDown(from, VSTGUI::CButtonState(VSTGUI::kLButton | mods()));
        for (const CPoint& p : path)
            screen->mouseMoved(p, VSTGUI::CButtonState(VSTGUI::kLButton | mods()));
        screen->mouseUp(path.empty() ? from : path.back(), VSTGUI::kLButton);
    }

    int stripFrames = kFrames;  // a fixture may ask for another strip before SetUp
    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    VSTGUI::CFrame* frame = nullptr;
    VSTGUI::HeadlessPlatformFrame* screen = nullptr;
    VSTGUI::CBitmap* strip = nullptr;
};

}  // namespace Korventon
