#pragma once
// A switch in an off-screen frame, on a strip whose frame i has the red value i.

#include <gtest/gtest.h>

#include "test_support.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/headless.h"

namespace Korventon {

using Calls = std::vector<std::string>;
using Values = std::vector<float>;
constexpr uint8_t kMarkGreen = 150;

inline VSTGUI::CBitmap* indexedStrip(int width, int frameHeight, int frames)
{
    std::vector<VSTGUI::CColor> colors;
    for (int i = 0; i < frames; ++i) colors.emplace_back(static_cast<uint8_t>(i), kMarkGreen, 0);
    const std::vector<unsigned char> png = Korventon::stripPng(width, frameHeight, colors);
    const VSTGUI::CBitmapResource resource{1, png.data(), png.size()};
    VSTGUI::setBitmapResources(&resource, 1);
    auto* strip = new VSTGUI::CBitmap(VSTGUI::CResourceDescription(1));
    VSTGUI::setBitmapResources(nullptr, 0);
    return strip;
}

class SwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 200, 200), &editor);
        ASSERT_TRUE(frame->open(nullptr, VSTGUI::kOffscreen));
        screen = VSTGUI::HeadlessPlatformFrame::of(frame);
    }
    void TearDown() override
    {
        frame->close();
        for (VSTGUI::CBitmap* strip : strips) strip->forget();
    }
    VSTGUI::CBitmap* strip(int width, int frameHeight, int frames)
    {
        strips.push_back(indexedStrip(width, frameHeight, frames));
        return strips.back();
    }
    template <typename Switch>
    Switch* add(Switch* view)
    {
        frame->addView(view);
        return view;
    }
    // The frame a switch shows at a point, or -1 when it shows none of its strip.
    int shownFrame(VSTGUI::CView* view, const VSTGUI::CPoint& at)
    {
        view->invalid();
        screen->render();
        const VSTGUI::CColor c = screen->getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.green == kMarkGreen ? c.red : -1;
    }
    // Draws what is marked or invalid, so that the drawn values are the current ones.
    void redraw()
    {
        frame->idle();
        screen->render();
    }
    void click(const VSTGUI::CPoint& at, VSTGUI::CButtonState buttons = VSTGUI::kLButton)
    {
        screen->mouseDown(at, buttons);
        screen->mouseUp(at, buttons);
    }
    void forget()
    {
        listener.calls.clear();
        listener.values.clear();
    }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    VSTGUI::CFrame* frame = nullptr;
    VSTGUI::HeadlessPlatformFrame* screen = nullptr;
    std::vector<VSTGUI::CBitmap*> strips;
};

}  // namespace Korventon
