// The speed lever: the pointer in the band picks one of 65 steps with the top as the
// maximum, the wheel moves the lever freely.

#include "switches/kvt_vertical_switch.h"

#include "switch_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// The 65 frames have 64 gaps between them, so step n stands for n / 64 and 0.5 falls exactly on
// frame 32.
constexpr int kFrames = 65;
const CRect kLeverRect(20, 10, 28, 190);  // 180 px tall: the band 38..152 and room around it

class Lever : public SwitchTest
{
protected:
    KVTVerticalSwitch* lever(CControlListener* to = nullptr)
    {
        // 38 and 152 are the ends of the band, 10 and 170 the outer ones, counted from the top of
        // the view like the y of below(). No frame count is passed; 65 is expected from the strip.
        auto* l = add(new KVTVerticalSwitch(kLeverRect, to, 9, strip(8, 180, kFrames), 38, 152, 10,
                                            170, CPoint()));
        return l;
    }
    static CPoint below(CCoord y) { return CPoint(kLeverRect.left + 4, kLeverRect.top + y); }
};

TEST_F(Lever, BandIsCutIntoEqualSlotsWithTheTopAsMaximum)
{
    KVTVerticalSwitch* l = lever(&listener);
    ASSERT_EQ(l->getNumSubPixmaps(), kFrames);
    // The slot is (y - 38) * 65 / 114 rounded down and held within 0 to 64, the value is (64 -
    // slot) / 64. y = 39 gives 0.57 and so slot 0, y = 40 gives 1.14 and 63 / 64, y = 95 gives
    // 32.5 and 0.5.
    const struct {
        CCoord y;
        float value;
    } cases[] = {
        {0, 1.f},   {38, 1.f},  {39, 1.f},  {40, 63 / 64.f},
        {95, 0.5f}, {151, 0.f}, {152, 0.f}, {179, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // 0.3 is none of the expected values, so a click without effect cannot pass for a right
        // one.
        l->setValue(0.3f);
        click(below(c.y));
        EXPECT_FLOAT_EQ(l->getValue(), c.value);
    }
}

TEST_F(Lever, DragIsOneGestureAndWorksWithoutListener)
{
    KVTVerticalSwitch* l = lever(&listener);
    screen->mouseDown(below(38), kLButton);
    screen->mouseMoved(below(95), kLButton);
    screen->mouseMoved(below(400), kLButton);  // far below the view
    screen->mouseUp(below(400), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "value", "end"}));
    EXPECT_EQ(listener.values, (Values{1.f, 0.5f, 0.f}));
    EXPECT_EQ(editor.edits, (Calls{"begin 9", "end 9"}));
    l->setListener(nullptr);
    click(below(152));
    EXPECT_FLOAT_EQ(l->getValue(), 0.f);
}

TEST_F(Lever, WheelMovesFreelyAndStopsAtTheEnds)
{
    KVTVerticalSwitch* l = lever(&listener);
    l->setValue(0.5f);
    // A notch adds 0.15, so three of them give 0.5 + 0.45 = 0.95, and two more would reach 1.25,
    // which is held at 1. With Shift a notch counts a tenth, 0.015.
    for (int notch = 0; notch < 3; ++notch) screen->wheel(below(95), 1.f);
    EXPECT_NEAR(l->getValue(), 0.95f, 1e-5f);
    screen->wheel(below(95), 2.f);
    EXPECT_FLOAT_EQ(l->getValue(), 1.f);
    screen->wheel(below(95), -1.f, kShift);
    EXPECT_NEAR(l->getValue(), 1.f - 0.015f, 1e-5f);
    screen->wheel(below(95), -0.05f);  // a trackpad's fraction of a notch
    EXPECT_NEAR(l->getValue(), 1.f - 0.015f - 0.05f * 0.15f, 1e-5f);
    EXPECT_EQ(listener.calls, Calls(6, "value"));  // no gestures around the wheel
}

TEST_F(Lever, ShowsTheFrameOfTheNearestStepWithTheLastAtTheTop)
{
    KVTVerticalSwitch* l = lever();
    // 0.51 * 64 = 32.64 goes to frame 33, where cutting off the fraction would show 32.
    const struct {
        float value;
        int frame;
    } cases[] = {{0.f, 0}, {0.5f, 32}, {0.51f, 33}, {1.f, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        l->setValue(c.value);
        EXPECT_EQ(shownFrame(l, below(90)), c.frame);
    }
}

TEST_F(Lever, FrameCountFormTracksTheWholeViewUntilABandIsSet)
{
    // Three positions over 180 px make slots of 60 px, so 0, 90 and 179 fall into the first,
    // second and third slot.
    auto* l = add(new KVTVerticalSwitch(kLeverRect, nullptr, 9, 3, 180, 3, strip(8, 180, 3)));
    click(below(0));
    EXPECT_FLOAT_EQ(l->getValue(), 1.f);
    click(below(90));
    EXPECT_FLOAT_EQ(l->getValue(), 0.5f);
    click(below(179));
    EXPECT_FLOAT_EQ(l->getValue(), 0.f);
    l->dragTop = l->dragBottom = 50;  // a band without length has only its two sides
    click(below(49));
    EXPECT_FLOAT_EQ(l->getValue(), 1.f);
    click(below(51));
    EXPECT_FLOAT_EQ(l->getValue(), 0.f);
}

TEST_F(Lever, CopyKeepsTheBandAndTheWheel)
{
    KVTVerticalSwitch* l = lever();
    // Differs from the 0.15 a lever starts with, so the copy cannot match by its own default.
    l->wheelStep = 0.2f;
    auto* copy = static_cast<KVTVerticalSwitch*>(l->newCopy());
    EXPECT_EQ(copy->dragTop, 38.f);
    EXPECT_EQ(copy->dragBottom, 152.f);
    EXPECT_EQ(copy->outerTop, 10.f);
    EXPECT_EQ(copy->outerBottom, 170.f);
    EXPECT_EQ(copy->wheelStep, 0.2f);
    EXPECT_TRUE(copy->isTypeOf("CVerticalSwitch"));
    // The copy never joined a frame, so the test holds it and must release it.
    copy->forget();
}

}  // namespace
