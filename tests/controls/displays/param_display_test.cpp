// The value displays under the knobs: they print through the editor's callback and keep
// where they were created.

#include <gtest/gtest.h>

#include <string>

#include "displays/c_scanner_param_display.h"
#include "test_support.h"
#include "vstgui/headless.h"

using namespace VSTGUI;

namespace {

// Stands in for the editor's callback. The text to print arrives as a std::string through
// userData; a null userData makes it decline with false, leaving the buffer untouched.
bool printText(float, char text[256], void* userData)
{
    const auto* wanted = static_cast<const std::string*>(userData);
    if (!wanted) return false;
    // std::string::copy writes no terminator, so the next line adds it. The cap of 255 keeps it in
    // the buffer: a 300-character text ends with its zero at text[255], the last element.
    wanted->copy(text, 255);
    text[wanted->size() < 255 ? wanted->size() : 255] = 0;
    return true;
}

class ParamDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 80, 30), nullptr);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        screen = HeadlessPlatformFrame::of(frame);
        display = new CScannerParamDisplay(kHome, nullptr, 0);
        display->setBackColor(kBlackCColor);
        frame->addView(display);
    }
    void TearDown() override { frame->close(); }
    // Lets idle turn a dirty display into an invalid area before render paints it; without that
    // step the count could come from the previous text. Only the 60 x 20 home area is counted,
    // where the black background adds nothing.
    int litPixels()
    {
        frame->idle();
        screen->render();
        int lit = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) lit += screen->getPixel(x, y).red > 100;
        return lit;
    }

    const CRect kHome{0, 0, 60, 20};
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
    CScannerParamDisplay* display = nullptr;
};

TEST_F(ParamDisplay, StartsUnhighlightedAtItsHomeAndKeepsTheHomeWhenMoved)
{
    EXPECT_EQ(display->highlightState, CScannerParamDisplay::kHighlightUnset);
    EXPECT_EQ(display->homeRect, kHome);
    display->setViewSize(CRect(10, 5, 70, 25));
    EXPECT_EQ(display->homeRect, kHome);
    EXPECT_TRUE(display->isTypeOf("CParamDisplay"));
}

TEST_F(ParamDisplay, PrintsTheCallbacksTextAndNothingForAnEmptyText)
{
    const std::string empty, narrow("I"), wide("WWWW");
    // The callback gets only a pointer, so each string must outlive the drawing that follows. The
    // cast is needed because userData is not const; printText only reads it.
    display->setValueToStringProc(printText, const_cast<std::string*>(&empty));
    EXPECT_EQ(litPixels(), 0);
    display->setValueToStringProc(printText, const_cast<std::string*>(&narrow));
    const int narrowLit = litPixels();
    display->setValueToStringProc(printText, const_cast<std::string*>(&wide));
    const int wideLit = litPixels();
    EXPECT_GT(narrowLit, 0);
    EXPECT_GT(wideLit, 2 * narrowLit);
    // A callback that declines leaves the plain number.
    display->setValueToStringProc(printText, nullptr);
    EXPECT_GT(litPixels(), 0);
}

}  // namespace
