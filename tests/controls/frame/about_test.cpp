// The about box: opening the about view over the display area as the frame's modal view, what
// it shows, closing it with a click, and the clicks and refusals that must change nothing.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/c_about.h"
#include "frame/c_splash_screen_my_view.h"
#include "frame/kvt_frame.h"
#include "frame_probes.h"
#include "test_support.h"
#include "vstgui/cbitmap.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Korventon::ProbeView;

namespace {

const CColor kArt(0, 0, 0), kControl(0, 200, 0);
// The display area ends at y = 220 and the hot spot starts at y = 250, so the hot spot stays
// uncovered while the about view is open.
const CRect kDisplay(0, 0, 400, 220);
// The top left corner repeats the point (281, 183) handed to CAbout in SetUp, so the two must
// change together.
const CRect kVersionBox(281, 183, 361, 198);
const CRect kAboutHotSpot(300, 250, 340, 270);

// Paints a surface in one colour and wraps it in a bitmap. Only the cairo context is destroyed
// here, as the surface goes on into the bitmap. The caller owns the returned reference and ends it
// with forget().
CBitmap* solidBitmap(int width, int height, const CColor& c)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // Cairo takes channels from 0 to 1, so 200 becomes about 0.784. The decimal point in 255.
    // matters: integer division would turn every channel below 255 into 0.
    cairo_set_source_rgb(cr, c.red / 255., c.green / 255., c.blue / 255.);
    cairo_paint(cr);
    cairo_destroy(cr);
    return new CBitmap(surface);
}

// A control under the display area, to see that the about view keeps clicks from it.
class ProbeControl : public CControl
{
public:
    ProbeControl(const CRect& rect, CControlListener* l) : CControl(rect, l, 5) {}
    int downs = 0;
    void draw(CDrawContext* context) override
    {
        context->setFillColor(kControl);
        context->drawRect(getViewSize(), kDrawFilled);
        // Marks the control as drawn, so that the next idle does not ask for it again.
        setDirty(false);
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        ++downs;
        return kMouseEventHandled;
    }
};

// Puts a probe control and the about box into an offscreen frame of 400 x 300. The control lies
// inside the display area that the about view will cover, the hot spot below it. Separate
// listeners and a recording editor show who was told of a change.
class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new KVTFrame(CRect(0, 0, 400, 300), &editor);
        frame->open(nullptr, kOffscreen);
        window = HeadlessPlatformFrame::of(frame);
        art = solidBitmap(400, 220, kArt);
        control = new ProbeControl(CRect(10, 10, 60, 60), &controlListener);
        control->setValue(.25f);
        frame->addView(control);
        about = new CAbout(kAboutHotSpot, &aboutListener, 313, art, kDisplay, CPoint(0, 0),
                           CPoint(281, 183));
        frame->addView(about);
        window->render();
    }
    void TearDown() override
    {
        // The frame is null when a test has already closed it. The art goes last because the
        // fixture keeps its own reference besides whatever the views hold.
        if (frame) frame->close();
        art->forget();
    }
    // (320, 260) is the middle of the hot spot, which spans 300 to 340 and 250 to 270.
    void clickAbout(const CButtonState& buttons = kLButton) { click(CPoint(320, 260), buttons); }
    void click(const CPoint& where, const CButtonState& buttons = kLButton)
    {
        window->mouseDown(where, buttons);
        window->mouseUp(where, buttons);
    }
    // Opening and closing change the about box's value, yet that change must reach neither a
    // listener nor the editor as a parameter edit.
    void expectNothingReported()
    {
        EXPECT_TRUE(aboutListener.calls.empty());
        EXPECT_TRUE(controlListener.calls.empty());
        EXPECT_TRUE(editor.edits.empty());
    }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener aboutListener, controlListener;
    KVTFrame* frame = nullptr;
    HeadlessPlatformFrame* window = nullptr;
    CBitmap* art = nullptr;
    ProbeControl* control = nullptr;
    CAbout* about = nullptr;
};

TEST_F(AboutBox, LeftClickOpensTheAboutViewOverTheDisplayArea)
{
    EXPECT_EQ(window->mouseDown(CPoint(320, 260), kLButton), kMouseEventHandled);
    window->mouseUp(CPoint(320, 260), kLButton);
    EXPECT_EQ(about->getValue(), 1.f);
    CView* view = frame->getModalView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isTypeOf("CSplashScreenMyView"));
    EXPECT_EQ(view->getViewSize(), kDisplay);
    // The about view is the toolkit's modal view, seen through getModalView(). The frame's own
    // modal view, armed by makeModal() and read by getModal(), is a separate thing and stays
    // unset.
    EXPECT_EQ(frame->getModal(), nullptr);
    expectNothingReported();
}

TEST_F(AboutBox, AboutViewShowsTheBitmapAndTheVersionInItsBox)
{
    clickAbout();
    frame->idle();
    window->render();
    int outside = 0, lit = 0;
    for (int y = 0; y < kDisplay.bottom; ++y)
        for (int x = 0; x < kDisplay.right; ++x) {
            const CColor c = window->getPixel(x, y);
            // Outside the version box each pixel must be exactly the art's colour. Inside it the
            // colour may vary, so those pixels go on to the looser checks for grey text.
            if (!kVersionBox.pointInside(CPoint(x, y))) {
                if (c != kArt) ++outside;
                continue;
            }
            // Grey text: the channels stay together, and full strokes reach the text colour.
            EXPECT_LE(std::abs(c.red - c.blue), 4) << x << ", " << y;
            if (c.red >= 140) ++lit;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(lit, 0);
    // The version text begins at the left of its box.
    bool leftEdgeLit = false;
    // Looks at the first six columns only, with a lower threshold than above, since a partly
    // covered edge pixel is darker than a full stroke.
    for (int y = 183; y < 198; ++y)
        for (int x = 281; x < 287; ++x) leftEdgeLit |= window->getPixel(x, y).red > 60;
    EXPECT_TRUE(leftEdgeLit);
    // The control beyond the display area is still shown.
    EXPECT_EQ(window->getPixel(320, 260), CColor(127, 127, 127));
}

TEST_F(AboutBox, ClickAnywhereOnTheViewClosesItAndReachesNothingElse)
{
    clickAbout();
    // Right over the control under the display area.
    EXPECT_EQ(window->mouseDown(CPoint(20, 20), kLButton), kMouseEventHandled);
    window->mouseUp(CPoint(20, 20), kLButton);
    EXPECT_EQ(about->getValue(), 0.f);
    EXPECT_EQ(frame->getModalView(), nullptr);
    // Just the control and the about box are left as children, so closing has also taken the about
    // view out of the frame.
    EXPECT_EQ(frame->getNbViews(), 2);
    EXPECT_EQ(control->downs, 0);
    EXPECT_EQ(control->getValue(), .25f);
    expectNothingReported();
    // The whole frame is redrawn on the next tick, and the control shows again.
    frame->idle();
    EXPECT_EQ(window->getInvalidRect(), CRect(0, 0, 400, 300));
    window->render();
    EXPECT_EQ(window->getPixel(20, 20), kControl);

    // A second opening shows that closing left the box in a state from which it can open again.
    clickAbout();
    EXPECT_EQ(about->getValue(), 1.f);
    EXPECT_NE(frame->getModalView(), nullptr);
}

TEST_F(AboutBox, RightClicksChangeNothing)
{
    EXPECT_EQ(window->mouseDown(CPoint(320, 260), kRButton), kMouseEventNotHandled);
    EXPECT_EQ(about->getValue(), 0.f);
    EXPECT_EQ(frame->getModalView(), nullptr);

    clickAbout();
    CView* view = frame->getModalView();
    // With the view open, the right click falls on the about view itself, which must neither
    // handle it nor close.
    EXPECT_EQ(window->mouseDown(CPoint(100, 100), kRButton), kMouseEventNotHandled);
    EXPECT_EQ(about->getValue(), 1.f);
    EXPECT_EQ(frame->getModalView(), view);
}

TEST_F(AboutBox, ClosingTheFrameWhileOpenReleasesTheView)
{
    clickAbout();
    CView* view = frame->getModalView();
    // The extra reference keeps the view readable after the frame is gone. A count of 1 afterwards
    // means that the frame and the about box have given up whatever they held.
    view->remember();
    frame->close();
    // Keeps TearDown from closing the frame a second time.
    frame = nullptr;
    EXPECT_EQ(view->getNbReference(), 1);
    view->forget();
}

TEST_F(AboutBox, RefusedModalViewLeavesTheBoxClosed)
{
    // Another view already holds the modal place, so the about view is refused. The box must then
    // return to 0, or it would count as open with nothing shown.
    auto* other = new ProbeView(CRect(0, 0, 10, 10), kControl);
    ASSERT_TRUE(frame->setModalView(other));
    CPoint where(20, 10);
    // The handler is called directly because a click through the window would go to the other
    // modal view. The click counts as handled although nothing opens.
    EXPECT_EQ(about->onMouseDown(where, kLButton), kMouseEventHandled);
    EXPECT_EQ(about->getValue(), 0.f);
    EXPECT_EQ(frame->getModalView(), other);
}

// A box that was never added to a frame has nowhere to show its view. The click is still handled,
// the value stays 0, and the test releases both objects itself.
TEST(AboutBoxAlone, WithoutAFrameNothingOpens)
{
    CBitmap* art = solidBitmap(40, 20, kArt);
    auto* about = new CAbout(kAboutHotSpot, nullptr, 313, art, kDisplay, CPoint(), CPoint());
    CPoint where(5, 5);
    EXPECT_EQ(about->onMouseDown(where, kLButton), kMouseEventHandled);
    EXPECT_EQ(about->getValue(), 0.f);
    about->forget();
    art->forget();
}

// A copy keeps the size, bitmap and tag of the open about view but is not the view the frame holds
// as modal. A click on it must therefore not close the open one.
TEST_F(AboutBox, CopyOfTheAboutViewIsNotTheFramesToClose)
{
    clickAbout();
    CView* open = frame->getModalView();
    auto* copy = dynamic_cast<CSplashScreenMyView*>(open->newCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getViewSize(), kDisplay);
    EXPECT_EQ(copy->getBackground(), art);
    EXPECT_EQ(copy->getTag(), 313);
    for (const char* name : {"CSplashScreenMyView", "CControl", "CView", "CBaseObject"})
        EXPECT_TRUE(copy->isTypeOf(name)) << name;
    // The type name has to match exactly along the chain of classes; the similarly named toolkit
    // class is not among its bases.
    EXPECT_FALSE(copy->isTypeOf("CSplashScreen"));

    // Placed as an ordinary view, a click on it leaves the open about view alone.
    frame->addView(copy);
    CPoint where(50, 50);
    EXPECT_EQ(copy->onMouseDown(where, kLButton), kMouseEventNotHandled);
    EXPECT_EQ(about->getValue(), 1.f);
    EXPECT_EQ(frame->getModalView(), open);
    EXPECT_TRUE(frame->isChild(copy));
}

}  // namespace
