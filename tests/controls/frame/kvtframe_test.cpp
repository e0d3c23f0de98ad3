// The editor's frames: drawing clipped to the update rectangle, redrawing dirty views on idle,
// routing input to their own modal view, and staying alive through clicks that tear them down.

#include "frame/kvt_frame.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "frame/my_frame.h"
#include "frame_probes.h"
#include "test_support.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Korventon::ProbeView;
using Events = std::vector<std::string>;

namespace {

// kNothing is what a fresh ARGB32 surface reads as: zero in each channel, alpha included. It tells
// an unpainted pixel from one painted black.
const CColor kRed(255, 0, 0), kBlue(0, 0, 255), kNothing(0, 0, 0, 0);

// ---- drawing ----------------------------------------------------------------------------

// Draws a frame covered by one red view into a transparent 100 x 100 image of its own.
class FrameDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs after construction, so the virtual call reaches a derived fixture's
        // makeFrame(). From a base constructor it would not.
        frame = makeFrame();
        frame->addView(new ProbeView(CRect(0, 0, 100, 100), kRed));
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
        cr = cairo_create(surface);
        context = new CDrawContext(cr, CRect(0, 0, 100, 100));
    }
    void TearDown() override
    {
        // The order runs from user to used: the drawing context works on cr, and cr draws on the
        // surface.
        context->forget();
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        frame->close();
    }
    // Returns the common base of both frame classes, so derived fixtures can run the same drawing
    // on another frame.
    virtual KVTModalFrame* makeFrame() { return new KVTFrame(CRect(0, 0, 100, 100), nullptr); }
    // Opaque colours only: the image holds them as they are.
    CColor pixel(int x, int y) const
    {
        // Cairo may hold back drawing, so the surface is flushed before its memory is read. ARGB32
        // stores a pixel as one 32-bit word, which on a little-endian machine lies in memory as
        // blue, green, red, alpha; hence p[2] for red. Rows are stepped by the stride, which may
        // exceed 4 * width.
        cairo_surface_flush(surface);
        const unsigned char* p = cairo_image_surface_get_data(surface) +
                                 y * cairo_image_surface_get_stride(surface) + 4 * x;
        return CColor(p[2], p[1], p[0], p[3]);
    }
    bool painted(int x, int y) const { return pixel(x, y).alpha != 0; }
    // True when exactly the pixels inside `area` were painted.
    void expectPainted(const CRect& area) const
    {
        // Counts misses in both directions, pixels painted outside the area and pixels left out
        // inside it, and reports one number instead of up to 10,000 failures.
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (painted(x, y) != area.pointInside(CPoint(x, y))) ++wrong;
        EXPECT_EQ(wrong, 0);
    }

    KVTModalFrame* frame = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CDrawContext* context = nullptr;
};

// One call of drawRect(): the clip set beforehand, the update rectangle passed in, and the area
// that must end up painted.
struct ClipCase {
    const char* name;
    CRect clip;
    CRect update;
    CRect painted;  // empty: nothing
};

class FrameClip : public FrameDrawing, public ::testing::WithParamInterface<ClipCase>
{};

TEST_P(FrameClip, PaintsTheUpdateRectangleWithinTheClipOnly)
{
    const ClipCase& c = GetParam();
    context->setClipRect(c.clip);
    // The count taken before the call is compared afterwards, so a reference to the context that
    // drawRect() takes and does not return would show up. The clip must come back as well, since
    // the caller goes on drawing with it.
    const int32_t references = context->getNbReference();
    frame->drawRect(context, c.update);
    expectPainted(c.painted);
    CRect after;
    EXPECT_EQ(context->getClipRect(after), c.clip);
    EXPECT_EQ(context->getNbReference(), references);
}

// The painted area is the overlap of clip, update rectangle and frame. With the clip ending at x =
// 50, an update of (20, 20, 80, 80) paints (20, 20, 50, 80). Rectangles without width, or with top
// and bottom swapped, paint nothing. The names become part of the test names, so they keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameClip,
    ::testing::Values(
        ClipCase{"inside_the_clip", {0, 0, 100, 100}, {20, 20, 80, 80}, {20, 20, 80, 80}},
        ClipCase{"partly_outside_the_clip", {0, 0, 50, 100}, {20, 20, 80, 80}, {20, 20, 50, 80}},
        ClipCase{"beyond_the_frame", {0, 0, 100, 100}, {90, 90, 140, 140}, {90, 90, 100, 100}},
        ClipCase{"apart_from_the_clip", {0, 0, 10, 10}, {20, 20, 80, 80}, {}},
        ClipCase{"zero_width", {0, 0, 100, 100}, {20, 20, 20, 80}, {}},
        ClipCase{"upside_down", {0, 0, 100, 100}, {20, 80, 80, 20}, {}}),
    [](const ::testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.name); });

TEST_F(FrameDrawing, WithoutAContextNothingHappens)
{
    frame->drawRect(nullptr, CRect(0, 0, 100, 100));
    expectPainted(CRect());
}

// Arming a view with makeModal() sends input to it but does not make this frame draw it. The red
// child still shows where the modal view would lie.
TEST_F(FrameDrawing, ModalViewOfItsOwnIsNotDrawnUnlessAChild)
{
    auto* modal = new ProbeView(CRect(60, 60, 90, 90), kBlue);
    frame->makeModal(modal);
    frame->drawRect(context, CRect(0, 0, 100, 100));
    EXPECT_EQ(modal->draws, 0);
    EXPECT_EQ(pixel(70, 70), kRed);
    // makeModal() has not taken over the test's reference, so the test releases the view itself.
    modal->forget();
}

class MyFrameDrawing : public FrameDrawing
{
protected:
    KVTModalFrame* makeFrame() override
    {
        return new MyFrame(CRect(0, 0, 100, 100), nullptr, nullptr);
    }
};

TEST_F(MyFrameDrawing, DrawsItsModalViewOverTheChildrenWithinTheClip)
{
    auto* modal = new ProbeView(CRect(60, 60, 90, 90), kBlue);
    frame->makeModal(modal);
    // Apart from the update rectangle the modal view is left alone.
    frame->drawRect(context, CRect(0, 0, 50, 50));
    EXPECT_EQ(modal->draws, 0);

    // The clip cuts through the modal view, which spans 60 to 90. At y = 65, x = 65 is blue, x =
    // 75 lies beyond the clip and stays unpainted, and x = 55 shows the red child.
    context->setClipRect(CRect(0, 0, 70, 100));
    frame->drawRect(context, CRect(0, 0, 100, 100));
    EXPECT_EQ(modal->draws, 1);
    EXPECT_EQ(pixel(65, 65), kBlue);
    EXPECT_EQ(pixel(75, 65), kNothing);
    EXPECT_EQ(pixel(55, 65), kRed);
    CRect after;
    EXPECT_EQ(context->getClipRect(after), CRect(0, 0, 70, 100));
    modal->forget();
}

TEST(MyFrameOpening, OpensOnItsSystemWindowAtOnce)
{
    // No window to open on: the frame stays closed and may be opened otherwise.
    auto* frame = new MyFrame(CRect(0, 0, 50, 50), nullptr, nullptr);
    // The constructor was given a null window, so no platform frame exists yet and the later
    // open() can still succeed.
    EXPECT_EQ(frame->getPlatformFrame(), nullptr);
    EXPECT_TRUE(frame->open(nullptr, kOffscreen));
    EXPECT_NE(HeadlessPlatformFrame::of(frame), nullptr);
    frame->close();
}

// ---- an open frame ----------------------------------------------------------------------

class OpenFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new KVTFrame(CRect(0, 0, 200, 100), &editor);
        frame->open(nullptr, kOffscreen);
        window = HeadlessPlatformFrame::of(frame);
        behind = new ProbeView(CRect(0, 0, 200, 100), kBlue);
        frame->addView(behind);
        // The first render clears the invalid area left by opening and adding views, so later
        // checks see only what the test itself causes.
        window->render();
    }
    void TearDown() override
    {
        if (frame) frame->close();
    }

    Korventon::RecordingEditor editor;
    KVTFrame* frame = nullptr;
    HeadlessPlatformFrame* window = nullptr;
    ProbeView* behind = nullptr;
};

// Restores the toolkit's process-wide switch.
struct DirtyCallSwitch {
    // Works as a scope guard: the switch is shared by the whole process, and tests that run later
    // would otherwise inherit it. The destructor sets false rather than a remembered value.
    explicit DirtyCallSwitch(bool on) { CView::kDirtyCallAlwaysOnMainThread = on; }
    ~DirtyCallSwitch() { CView::kDirtyCallAlwaysOnMainThread = false; }
};

TEST_F(OpenFrame, IdleRedrawsTheViewsThatMarkedThemselvesDirty)
{
    auto* view = new ProbeView(CRect(10, 10, 30, 30), kRed);
    frame->addView(view);
    window->render();
    const int draws = view->draws;

    view->setDirty(true);
    // Marking a view dirty only sets its flag. The area becomes invalid when idle() collects the
    // dirty views.
    EXPECT_TRUE(window->getInvalidRect().isEmpty());
    frame->idle();
    EXPECT_EQ(window->getInvalidRect(), CRect(10, 10, 30, 30));
    window->render();
    EXPECT_EQ(view->draws, draws + 1);
    // Once drawn the view is clean: the next idle has nothing to do.
    frame->idle();
    EXPECT_TRUE(window->getInvalidRect().isEmpty());
}

// A frame type, made by a plain function pointer so that lambdas without captures fit, and whether
// its idle() still redraws while the toolkit switch is on.
struct IdleCase {
    const char* name;
    KVTModalFrame* (*make)();
    bool redrawsWhileViewsInvalidateThemselves;
};

class FrameIdle : public ::testing::TestWithParam<IdleCase>
{};

TEST_P(FrameIdle, ToolkitSwitchDecidesWhetherIdleRedraws)
{
    const IdleCase& c = GetParam();
    KVTModalFrame* frame = c.make();
    frame->open(nullptr, kOffscreen);
    HeadlessPlatformFrame* window = HeadlessPlatformFrame::of(frame);
    auto* view = new ProbeView(CRect(10, 10, 30, 30), kRed);
    frame->addView(view);
    window->render();
    view->setDirty(true);
    {
        // The inner block bounds the switch. Once it ends, idle() must invalidate the view for
        // both frames, which also shows that a skipped redraw left the view dirty and did not lose
        // it.
        DirtyCallSwitch on(true);
        frame->idle();
        EXPECT_EQ(!window->getInvalidRect().isEmpty(), c.redrawsWhileViewsInvalidateThemselves);
    }
    frame->idle();
    EXPECT_EQ(window->getInvalidRect(), CRect(10, 10, 30, 30));
    frame->close();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameIdle,
    ::testing::Values(IdleCase{"editor_frame",
                               []() -> KVTModalFrame* {
                                   return new KVTFrame(CRect(0, 0, 100, 100), nullptr);
                               },
                               false},
                      IdleCase{"my_frame",
                               []() -> KVTModalFrame* {
                                   return new MyFrame(CRect(0, 0, 100, 100), nullptr, nullptr);
                               },
                               true}),
    [](const ::testing::TestParamInfo<IdleCase>& param) { return std::string(param.param.name); });

// The modal view's unusual answer has to come back from mouseDown() unchanged. Although that
// answer asks for no further events, the move and the release are still delivered to it, as is the
// wheel.
TEST_F(OpenFrame, ArmedModalViewTakesAllMouseAndWheelInput)
{
    // Not a child, and far from where the pointer goes.
    auto* modal = new ProbeView(CRect(150, 80, 160, 90), kRed,
                                kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    frame->makeModal(modal);
    EXPECT_EQ(frame->getModal(), modal);

    EXPECT_EQ(window->mouseDown(CPoint(20, 30), kLButton),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    window->mouseMoved(CPoint(25, 35), kLButton);
    window->mouseUp(CPoint(26, 36), kLButton);
    EXPECT_TRUE(window->wheel(CPoint(27, 37), -2.f, kShift, kMouseWheelAxisX));
    EXPECT_EQ(modal->events, (Events{"down", "moved", "up", "wheel"}));
    EXPECT_EQ(modal->lastPoint, CPoint(27, 37));
    EXPECT_EQ(modal->lastAxis, kMouseWheelAxisX);
    EXPECT_EQ(modal->lastDistance, -2.f);
    EXPECT_TRUE(behind->events.empty());

    // Disarmed: the whole frame is redrawn and input reaches the views again.
    frame->closeModal();
    EXPECT_EQ(frame->getModal(), nullptr);
    // Read without an idle() in between: closeModal() invalidates the whole frame itself.
    EXPECT_EQ(window->getInvalidRect(), CRect(0, 0, 200, 100));
    window->mouseDown(CPoint(20, 30), kLButton);
    window->mouseUp(CPoint(20, 30), kLButton);
    EXPECT_EQ(behind->events, (Events{"down", "up"}));
    EXPECT_EQ(modal->events.size(), 4u);
    modal->forget();
}

// Releases itself when clicked, as a modal view that closes does.
class SelfClosingView : public ProbeView
{
public:
    using ProbeView::ProbeView;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        // Recording comes first because forget() may destroy the view. After that call no member
        // is touched, and a constant is returned.
        ProbeView::onMouseDown(where, buttons);
        forget();
        return kMouseEventHandled;
    }
};

// The test's only reference goes to the frame with the click, and the view drops it there. The
// frame must notice and forget its pointer. The rest of that gesture then goes nowhere, so the
// view behind logs the wheel but neither the move nor the release.
TEST_F(OpenFrame, ModalViewThatReleasesItselfIsNotCalledAgain)
{
    frame->makeModal(new SelfClosingView(CRect(0, 0, 10, 10), kRed));
    EXPECT_EQ(window->mouseDown(CPoint(50, 50), kLButton), kMouseEventHandled);
    EXPECT_EQ(frame->getModal(), nullptr);
    window->mouseMoved(CPoint(51, 50), kLButton);
    window->mouseUp(CPoint(51, 50), kLButton);
    EXPECT_TRUE(window->wheel(CPoint(51, 50), 1.f));
    EXPECT_EQ(behind->events, (Events{"wheel"}));
}

TEST_F(OpenFrame, ModalViewThatLeavesTheFrameIsDisarmed)
{
    const struct {
        const char* name;
        bool inContainer;  // removed with the container that holds it
    } cases[] = {{"child of the frame", false}, {"inside a container", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view behind serves both cases, so its log is emptied to keep the first case's events
        // out of the second.
        behind->events.clear();
        auto* modal = new ProbeView(CRect(0, 0, 10, 10), kRed);
        CView* removed = modal;
        if (c.inContainer) {
            auto* holder = new CViewContainer(CRect(0, 0, 20, 20));
            // The container takes over the modal view, so removing the container frees both. The
            // frame is told only of the container and still has to disarm the view inside it.
            holder->addView(modal);
            removed = holder;
        }
        frame->addView(removed);
        frame->makeModal(modal);
        frame->removeView(removed);  // frees the modal view
        EXPECT_EQ(frame->getModal(), nullptr);
        window->mouseDown(CPoint(50, 50), kLButton);
        window->mouseUp(CPoint(50, 50), kLButton);
        EXPECT_TRUE(window->wheel(CPoint(50, 50), 1.f));
        EXPECT_EQ(behind->events, (Events{"down", "up", "wheel"}));
    }
}

// Closes the frame (as a host closing the editor would) from inside its click.
class ClosingView : public ProbeView
{
public:
    ClosingView(const CRect& rect, bool* frameGone) : ProbeView(rect, kRed), frameGone_(frameGone)
    {}
    // Starts as true so that a click which never arrives fails the test's check for false.
    bool frameGoneDuringClick = true;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        getFrame()->close();
        // The flag is read right after close(), while the click is still being handled. Storing
        // the result needs this view to be alive too, which the extra reference in the test
        // provides.
        frameGoneDuringClick = *frameGone_;
        return kMouseEventHandled;
    }

private:
    bool* frameGone_;
};

// Sets the flag from its destructor. The flag belongs to the test and not to the frame, so it can
// be read after the frame is gone.
class TrackedFrame : public KVTFrame
{
public:
    TrackedFrame(const CRect& frameSize, bool* gone) : KVTFrame(frameSize, nullptr), gone_(gone) {}

protected:
    ~TrackedFrame() override { *gone_ = true; }

private:
    bool* gone_;
};

TEST(FrameLifetime, FrameOutlivesAClickThatClosesIt)
{
    bool gone = false;
    auto* frame = new TrackedFrame(CRect(0, 0, 100, 100), &gone);
    frame->open(nullptr, kOffscreen);
    auto* closer = new ClosingView(CRect(10, 10, 50, 50), &gone);
    closer->remember();
    frame->addView(closer);

    // During the click the frame must still exist although close() was called, and by the time
    // mouseDown() returns it must be destroyed. Nothing may use the frame after this line.
    HeadlessPlatformFrame::of(frame)->mouseDown(CPoint(20, 20), kLButton);
    EXPECT_FALSE(closer->frameGoneDuringClick);
    EXPECT_TRUE(gone);
    closer->forget();
}

// Takes itself and a neighbour out of the frame when clicked.
class RemovingView : public ProbeView
{
public:
    RemovingView(const CRect& rect, CView* neighbour) : ProbeView(rect, kRed), other_(neighbour) {}
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        // The frame is fetched before any removal, as this view loses its frame when it is taken
        // out. The view itself goes last: removal may destroy it, and the member other_ is needed
        // before that.
        CFrame* frame = getFrame();
        frame->removeView(other_);
        frame->removeView(this);
        return kMouseEventHandled;
    }

private:
    CView* other_;
};

// The clicked view and its neighbour disappear in the middle of a gesture. The move and release
// that follow must neither reach them nor pass to the view behind, whose log starts with the next
// press.
TEST_F(OpenFrame, ClickThatRemovesViewsLeavesTheFrameWorking)
{
    auto* neighbour = new ProbeView(CRect(100, 0, 150, 50), kRed);
    frame->addView(neighbour);
    frame->addView(new RemovingView(CRect(0, 0, 50, 50), neighbour));
    EXPECT_EQ(window->mouseDown(CPoint(20, 20), kLButton), kMouseEventHandled);
    window->mouseMoved(CPoint(21, 20), kLButton);
    window->mouseUp(CPoint(21, 20), kLButton);
    EXPECT_EQ(frame->getNbViews(), 1);
    window->mouseDown(CPoint(20, 20), kLButton);
    EXPECT_EQ(behind->events, (Events{"down"}));
}

}  // namespace
