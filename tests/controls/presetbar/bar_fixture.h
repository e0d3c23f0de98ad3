#pragma once
// An off-screen frame with one bar control in it, input through the headless window and
// the shown strip frame read back from the painted pixels.

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/headless.h"

namespace Korventon {

using namespace VSTGUI;

// One solid colour per frame, so a pixel tells which frame is shown.
const std::vector<CColor> kFrameColors = {CColor(200, 0, 0), CColor(0, 200, 0), CColor(0, 0, 200),
                                          CColor(200, 200, 0), CColor(0, 200, 200)};

inline CBitmap* stripBitmap(int width, int frameHeight, size_t frames)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width,
                                                          frameHeight * static_cast<int>(frames));
    cairo_t* cr = cairo_create(surface);
    for (size_t i = 0; i < frames; ++i) {
        const CColor& c = kFrameColors[i];
        cairo_set_source_rgb(cr, c.red / 255., c.green / 255., c.blue / 255.);
        cairo_rectangle(cr, 0, static_cast<double>(i) * frameHeight, width, frameHeight);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return new CBitmap(surface);
}

class BarFixture : public ::testing::Test
{
protected:
    static constexpr CCoord kWidth = 40, kFrameHeight = 20;
    const CRect kBounds{20, 30, 20 + kWidth, 30 + kFrameHeight};

    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 200, 100), &editor);
        frame->open(nullptr, kOffscreen);
        window = HeadlessPlatformFrame::of(frame);
    }
    void TearDown() override
    {
        frame->close();
        for (CBitmap* bitmap : bitmaps_) bitmap->forget();
    }

    // A strip of frames as high as the test views, kept until the frame is closed.
    CBitmap* strip(size_t frames)
    {
        bitmaps_.push_back(
            stripBitmap(static_cast<int>(kWidth), static_cast<int>(kFrameHeight), frames));
        return bitmaps_.back();
    }

    // The frame takes the control over.
    template <typename T>
    T* place(T* control)
    {
        frame->addView(control);
        return control;
    }

    // The strip frame the view shows now.
    int shownFrame(CView* view)
    {
        view->invalid();
        window->render();
        const CPoint centre = view->getViewSize().getCenter();
        const CColor pixel =
            window->getPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
        for (size_t i = 0; i < kFrameColors.size(); ++i)
            if (kFrameColors[i].red == pixel.red && kFrameColors[i].green == pixel.green &&
                kFrameColors[i].blue == pixel.blue)
                return static_cast<int>(i);
        return -1;
    }

    CPoint inside() const { return kBounds.getCenter(); }
    CPoint outside() const { return CPoint(150, 80); }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* window = nullptr;

private:
    std::vector<CBitmap*> bitmaps_;
};

}  // namespace Korventon
