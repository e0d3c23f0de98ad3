// The frame and its containers without a display: input routing, capture, hover tracking,
// redraws of dirty views, drawing with clip and alpha, modal views, and the release of
// everything when frames close.

#include <gtest/gtest.h>

#include <cstdio>

#include "test_support.h"
#include "vstgui/cbuttons.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cknob.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Korventon::RecordingEditor;
using Korventon::RecordingListener;

namespace {

const CColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

// Records the events it gets and answers mouse-downs as told.
class ProbeView : public CView
{
public:
    // The answer to a press decides whether the frame captures the view, so a test can choose it
    // here.
    explicit ProbeView(const CRect& rect, CMouseEventResult downAnswer = kMouseEventHandled)
        : CView(rect), downAnswer_(downAnswer)
    {}
    std::vector<std::string> events;
    CPoint lastPoint;
    CButtonState lastButtons;
    int draws = 0;
    CColor color = kBlue;

    // Fills the whole view in one colour and counts the paints. It does not clear the dirty mark
    // itself; that is left to the code that paints it.
    void draw(CDrawContext* context) override
    {
        ++draws;
        context->setFillColor(color);
        context->drawRect(getViewSize(), kDrawFilled);
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        return record("down", where, buttons, downAnswer_);
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override
    {
        return record("moved", where, buttons, kMouseEventHandled);
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override
    {
        return record("up", where, buttons, kMouseEventHandled);
    }
    CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons) override
    {
        return record("entered", where, buttons, kMouseEventHandled);
    }
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override
    {
        return record("exited", where, buttons, kMouseEventHandled);
    }
    // Always accepts the wheel, so a false result from the screen means that the event never got
    // to the probe.
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override
    {
        events.push_back("wheel");
        return true;
    }

private:
    // Shared by the mouse handlers. It keeps the point exactly as delivered, which lets tests
    // check the coordinate system as well as the order of events.
    CMouseEventResult record(const char* name, const CPoint& where, const CButtonState& buttons,
                             CMouseEventResult answer)
    {
        events.push_back(name);
        lastPoint = where;
        lastButtons = buttons;
        return answer;
    }
    CMouseEventResult downAnswer_;
};

// The presses and releases a probe got, without the hover events.
std::vector<std::string> clicks(const ProbeView* probe)
{
    std::vector<std::string> result;
    for (const std::string& e : probe->events)
        if (e == "down" || e == "up") result.push_back(e);
    return result;
}

// Opens an offscreen frame for each test and feeds it input through the headless window. Closing
// it must also empty the run loop, so every test checks the release of what it made, even when it
// ends with a button held.
class HeadlessFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 200, 100), &editor);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        screen = HeadlessPlatformFrame::of(frame);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        frame->close();
        EXPECT_EQ(RunLoop::getNumClients(), 0);
        EXPECT_EQ(RunLoop::getNumTimers(), 0);
    }
    // The frame takes over the reference. The returned pointer is for inspection only and ends
    // with the frame.
    ProbeView* addProbe(const CRect& rect, CMouseEventResult answer = kMouseEventHandled)
    {
        auto* probe = new ProbeView(rect, answer);
        frame->addView(probe);
        return probe;
    }

    Korventon::ManualClock clock;
    RecordingEditor editor;
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
};

TEST_F(HeadlessFrame, PressCapturesTheViewUntilReleaseInItsContainersCoordinates)
{
    auto* container = new CViewContainer(CRect(100, 0, 200, 100));
    frame->addView(container);
    auto* inner = new ProbeView(CRect(10, 10, 30, 30));
    container->addView(inner);
    ProbeView* other = addProbe(CRect(0, 0, 50, 50));

    // The container starts at x = 100, so this is (15, 15) inside it and hits the inner view.
    screen->mouseDown(CPoint(115, 15), kLButton);
    screen->mouseMoved(CPoint(20, 20), kLButton);  // over the other view: still captured
    screen->mouseUp(CPoint(20, 20), kLButton);
    // The release has ended the capture, so this move is plain hover and is the first event the
    // other view gets.
    screen->mouseMoved(CPoint(20, 20));

    EXPECT_EQ(inner->events, (std::vector<std::string>{"down", "moved", "up"}));
    // The release at (20, 20) less the container's origin (100, 0) gives (-80, 20). Captured
    // points may be negative or lie outside the view.
    EXPECT_EQ(inner->lastPoint, CPoint(-80, 20));  // the container's coordinates
    EXPECT_EQ(other->events, (std::vector<std::string>{"entered", "moved"}));
}

TEST_F(HeadlessFrame, ViewThatNeedsNoMoreEventsIsNotCapturedByItsPress)
{
    ProbeView* probe =
        addProbe(CRect(0, 0, 50, 50), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    // Hovering first puts the entered event before the press, so the moves after it are plain
    // moves.
    screen->mouseMoved(CPoint(10, 10));
    screen->mouseDown(CPoint(10, 10), kLButton);
    screen->mouseMoved(CPoint(12, 10), kLButton);
    screen->mouseUp(CPoint(12, 10), kLButton);
    // Moves reach it only as hover, without the button; the release not at all.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"entered", "moved", "down", "moved"}));
    EXPECT_EQ(probe->lastButtons, CButtonState(0));
}

TEST_F(HeadlessFrame, ClickGoesToTopmostMouseEnabledViewByMouseableArea)
{
    ProbeView* below = addProbe(CRect(0, 0, 100, 100));
    ProbeView* above = addProbe(CRect(0, 0, 100, 100));
    above->setMouseableArea(CRect(0, 0, 50, 100));
    // The three probes cover the same area and later ones lie on top, so the invisible one would
    // win if visibility were ignored.
    ProbeView* hidden = addProbe(CRect(0, 0, 100, 100));
    hidden->setVisible(false);

    screen->mouseDown(CPoint(70, 10), kLButton);  // outside the narrowed area: the view below
    screen->mouseUp(CPoint(70, 10), kLButton);
    screen->mouseDown(CPoint(10, 10), kLButton);
    screen->mouseUp(CPoint(10, 10), kLButton);
    // The press now falls through to the view below. It is never released, so the list for that
    // view ends with a lone down.
    above->setMouseEnabled(false);
    screen->mouseDown(CPoint(10, 10), kLButton);

    EXPECT_EQ(clicks(above), (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks(below), (std::vector<std::string>{"down", "up", "down"}));
    EXPECT_TRUE(hidden->events.empty());
    EXPECT_EQ(frame->getViewAt(CPoint(10, 10)), above);
    // By default a view that is closed to the mouse is still found. The last argument leaves such
    // views out, as the input routing does.
    EXPECT_EQ(frame->getViewAt(CPoint(10, 10), false, true), below);
}

TEST_F(HeadlessFrame, WheelReachesViewUnderMouseOnVerticalAxisOnlyAndNotDuringCapture)
{
    ProbeView* probe = addProbe(CRect(0, 0, 50, 50));
    EXPECT_TRUE(screen->wheel(CPoint(10, 10), 1.f));
    // The same point accepted the vertical wheel just before, so only the axis explains the
    // refusal.
    EXPECT_FALSE(screen->wheel(CPoint(10, 10), 1.f, 0, kMouseWheelAxisX));
    EXPECT_FALSE(screen->wheel(CPoint(80, 10), 1.f));
    // The press captures the probe and is not released, so the wheel below is turned away even
    // over that same view.
    screen->mouseDown(CPoint(10, 10), kLButton);
    EXPECT_FALSE(screen->wheel(CPoint(10, 10), 1.f));
    EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "wheel"), 1);
}

TEST_F(HeadlessFrame, HoverTracksEnterAndExitWithModifiersOnly)
{
    ProbeView* a = addProbe(CRect(0, 0, 50, 50));
    ProbeView* b = addProbe(CRect(50, 0, 100, 50));
    // Entering sends two events, entered and then moved, both on the same mouse move.
    screen->mouseMoved(CPoint(10, 10), kShift);
    screen->mouseMoved(CPoint(60, 10));
    // The pointer leaves the window, so the view under it needs its exited event without any
    // further move.
    screen->mouseExited();
    EXPECT_EQ(a->events, (std::vector<std::string>{"entered", "moved", "exited"}));
    EXPECT_EQ(b->events, (std::vector<std::string>{"entered", "moved", "exited"}));
    // Hover events keep the modifier keys but lose the mouse buttons: Shift stays, the right
    // button goes.
    screen->mouseMoved(CPoint(10, 10), CButtonState(kShift | kRButton));
    EXPECT_EQ(a->lastButtons, CButtonState(kShift));
}

TEST_F(HeadlessFrame, DirtyViewsAreRedrawnAtIdleOnly)
{
    ProbeView* probe = addProbe(CRect(0, 0, 50, 50));
    ProbeView* still = addProbe(CRect(100, 0, 150, 50));
    screen->render();
    ASSERT_EQ(probe->draws, 1);

    probe->setDirty(true);
    // A dirty mark alone invalidates nothing, so there is nothing to paint yet.
    EXPECT_FALSE(screen->render());
    // Idle turns the dirty mark into an invalid area, here just the probe's rectangle, and does
    // not paint by itself.
    frame->idle();
    EXPECT_EQ(screen->getInvalidRect(), CRect(0, 0, 50, 50));
    RunLoop::process();  // the loop paints
    EXPECT_EQ(probe->draws, 2);
    EXPECT_EQ(still->draws, 1);
    EXPECT_FALSE(probe->isDirty());

    // With this switch on, setDirty invalidates the view directly. No mark is left behind and the
    // next render paints without an idle call.
    CView::kDirtyCallAlwaysOnMainThread = true;
    probe->setDirty(true);
    EXPECT_FALSE(probe->isDirty());
    EXPECT_TRUE(screen->render());
    // The switch is static and would otherwise carry over into later tests.
    CView::kDirtyCallAlwaysOnMainThread = false;
    EXPECT_EQ(probe->draws, 3);
}

TEST_F(HeadlessFrame, ChildrenAreDrawnClippedToContainerAndWithTheirAlpha)
{
    frame->setBackgroundColor(kBlackCColor);
    auto* container = new CViewContainer(CRect(0, 0, 100, 50));
    // A transparent container paints no background of its own, so the black of the frame shows
    // where no child draws.
    container->setTransparency(true);
    frame->addView(container);
    auto* wide = new ProbeView(CRect(10, 10, 180, 40));  // reaches out of its container
    wide->color = kRed;
    container->addView(wide);
    ProbeView* faint = addProbe(CRect(150, 60, 190, 90));
    faint->color = kWhiteCColor;
    faint->setAlphaValue(0.5f);
    ProbeView* invisible = addProbe(CRect(10, 60, 50, 90));
    invisible->setAlphaValue(0.f);
    screen->render();

    EXPECT_EQ(screen->getPixel(50, 20), kRed);
    // The child reaches to x = 180 but its container ends at 100, so this point keeps the
    // background.
    EXPECT_EQ(screen->getPixel(150, 20), kBlackCColor);
    const CColor half = screen->getPixel(170, 75);
    // White at half alpha over black gives 255 * 0.5, about 128; the margin allows for rounding.
    EXPECT_NEAR(half.red, 128, 2);
    // A view with zero alpha is skipped altogether, not drawn without effect.
    EXPECT_EQ(invisible->draws, 0);
    const char* path = "frame_test_snapshot.png";
    EXPECT_TRUE(screen->writePNG(path));
    // Removing the picture cleans up and also proves that it was written.
    EXPECT_EQ(std::remove(path), 0);
}

TEST_F(HeadlessFrame, FilmStripKnobShowsTheFrameOfItsValue)
{
    const std::vector<unsigned char> png = Korventon::stripPng(20, 10, {kRed, kGreen, kBlue});
    const CBitmapResource resources[] = {{7, png.data(), png.size()}};
    setBitmapResources(resources, 1);
    auto* strip = new CBitmap(CResourceDescription(7));
    auto* knob = new CAnimKnob(CRect(10, 10, 30, 20), nullptr, 1, 3, 10, strip);
    strip->forget();
    frame->addView(knob);
    EXPECT_EQ(knob->getNumSubPixmaps(), 3);

    // The frame is the value times 2, rounded. 0.24 gives 0.48 and frame 0, 0.26 gives 0.52 and
    // frame 1, so the changes lie at 0.25 and 0.75.
    const struct {
        float value;
        CColor shown;
    } cases[] = {{0.f, kRed},     {0.24f, kRed},  {0.26f, kGreen},
                 {0.74f, kGreen}, {0.76f, kBlue}, {1.f, kBlue}};
    for (const auto& c : cases) {
        knob->setValue(c.value);
        knob->invalid();
        screen->render();
        EXPECT_EQ(screen->getPixel(20, 15), c.shown) << c.value;
    }
    EXPECT_EQ(CBitmap(CResourceDescription(8)).getWidth(), 0);  // missing: no image
    // The table and the PNG data end with this test, so the global resource list must let go of
    // them.
    setBitmapResources(nullptr, 0);
}

// Closes itself from its own click, as an about box does.
class SelfClosingModal : public CView
{
public:
    using CView::CView;
    // The view leaves the frame first and then drops the creator's reference, so nothing of it may
    // be used after forget(). The frame that delivers the click has to cope with the view ending
    // inside the call.
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        getFrame()->setModalView(nullptr);
        forget();
        return kMouseEventHandled;
    }
};

TEST_F(HeadlessFrame, ModalViewTakesAllInputAndMayReleaseItselfInItsClick)
{
    ProbeView* below = addProbe(CRect(0, 0, 200, 100));
    auto* modal = new SelfClosingModal(CRect(50, 20, 150, 80));
    ASSERT_TRUE(frame->setModalView(modal));
    auto* second = new ProbeView(CRect(0, 0, 10, 10));
    EXPECT_FALSE(frame->setModalView(second)) << "one at a time";
    // A refused view is not taken over, so it still belongs to the test.
    second->forget();

    EXPECT_FALSE(screen->wheel(CPoint(10, 10), 1.f));  // outside the modal view: nobody
    // The point lies outside the modal view's rectangle, which starts at (50, 20). Presses go to
    // the modal view all the same, unlike the wheel.
    screen->mouseDown(CPoint(10, 10), kLButton);       // closes it wherever it lands
    screen->mouseUp(CPoint(10, 10), kLButton);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_TRUE(clicks(below).empty());
    // With the modal view gone, the same press reaches the ordinary view again.
    screen->mouseDown(CPoint(10, 10), kLButton);
    EXPECT_EQ(clicks(below), (std::vector<std::string>{"down"}));
}

// Each round leaves a focused view, a hovered view and a served timer behind before the close. The
// counts are read after the last round, so anything left over by any frame would add up.
TEST(HeadlessFrames, OpeningAndClosingManyFramesReleasesEverything)
{
    for (int i = 0; i < 20; ++i) {
        auto* frame = new CFrame(CRect(0, 0, 64, 64), nullptr);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        auto* knob = new CKnob(CRect(0, 0, 32, 32), nullptr, 0, nullptr, nullptr);
        frame->addView(knob);
        frame->addView(new COnOffButton(CRect(32, 0, 64, 32)));
        frame->setFocusView(knob);
        HeadlessPlatformFrame::of(frame)->mouseMoved(CPoint(40, 10));
        auto* timer = new CVSTGUITimer(knob, 50, true);
        RunLoop::process();
        // The timer refers to the knob, so it is released before the frame lets go of its views.
        timer->forget();
        frame->close();
    }
    EXPECT_EQ(RunLoop::getNumClients(), 0);
    EXPECT_EQ(RunLoop::getNumTimers(), 0);
}

TEST(HeadlessFrames, OnlyKnownWindowKindsOpen)
{
    auto* frame = new CFrame(CRect(0, 0, 10, 10), nullptr);
    EXPECT_FALSE(frame->open(nullptr, static_cast<PlatformType>(99)));
    // A frame that failed to open still has to be closed, as that is what releases it.
    frame->close();
}

}  // namespace
