#pragma once
// Sliders in an off-screen frame, with solid bitmaps whose colours tell handle and track apart.

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "sliders/kvt_horizontal_slider.h"
#include "sliders/kvt_vertical_slider.h"
#include "test_support.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/headless.h"

namespace Korventon {

const VSTGUI::CColor kTrack(0, 0, 160), kHandle(230, 20, 20);

// Names each case of a table by its name field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const
    {
        return param.param.name;
    }
};

inline VSTGUI::CBitmap* solidBitmap(int width, int height, const VSTGUI::CColor& c)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, c.red / 255., c.green / 255., c.blue / 255., c.alpha / 255.);
    cairo_paint(cr);
    cairo_destroy(cr);
    return new VSTGUI::CBitmap(surface);
}

// The vertical track used by most cases: a 20 x 100 view at (10, 20), a 20 x 10 handle.
const VSTGUI::CRect kVerticalView(10, 20, 30, 120);
// The horizontal track: a 100 x 20 view at (10, 10), a 10 x 20 handle.
const VSTGUI::CRect kHorizontalView(10, 10, 110, 30);

class SliderFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 200, 200), &editor);
        frame->open(nullptr, VSTGUI::kOffscreen);
        window = VSTGUI::HeadlessPlatformFrame::of(frame);
        verticalTrack = solidBitmap(20, 100, kTrack);
        verticalHandle = solidBitmap(20, 10, kHandle);
        horizontalTrack = solidBitmap(100, 20, kTrack);
        horizontalHandle = solidBitmap(10, 20, kHandle);
    }
    void TearDown() override
    {
        frame->close();
        for (VSTGUI::CBitmap* b :
             {verticalTrack, verticalHandle, horizontalTrack, horizontalHandle})
            b->forget();
    }

    // A slider over the vertical track, 90 px of travel, placed in the frame.
    KVTSlider* addVertical(long style = kSliderVertical, float value = 0.5f)
    {
        auto* slider = new KVTSlider(kVerticalView, &listener, 7, VSTGUI::CPoint(0, 0), 100,
                                     verticalHandle, verticalTrack, VSTGUI::CPoint(), style);
        return place(slider, value);
    }
    KVTSlider* place(KVTSlider* slider, float value)
    {
        slider->setValueNormalized(value);
        frame->addView(slider);
        window->render();
        listener.calls.clear();
        listener.values.clear();
        return slider;
    }
    // Repaints what changed, as the editor's timer would.
    void repaint()
    {
        frame->idle();
        window->render();
    }
    // Every pixel of the view is the handle's inside `handle` and the track's elsewhere.
    void expectHandleAt(const VSTGUI::CRect& view, const VSTGUI::CRect& handle)
    {
        int wrong = 0;
        for (int y = static_cast<int>(view.top); y < view.bottom; ++y)
            for (int x = static_cast<int>(view.left); x < view.right; ++x) {
                const bool inside = handle.pointInside(VSTGUI::CPoint(x, y));
                if (window->getPixel(x, y) != (inside ? kHandle : kTrack) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") should be "
                                  << (inside ? "handle" : "track");
            }
        EXPECT_EQ(wrong, 0);
    }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    VSTGUI::CFrame* frame = nullptr;
    VSTGUI::HeadlessPlatformFrame* window = nullptr;
    VSTGUI::CBitmap* verticalTrack = nullptr;
    VSTGUI::CBitmap* verticalHandle = nullptr;
    VSTGUI::CBitmap* horizontalTrack = nullptr;
    VSTGUI::CBitmap* horizontalHandle = nullptr;
};

}  // namespace Korventon
