// The mode switch: each click advances and wraps, the wheel steps without wrapping.

#include "switches/ckvt_click_switch.h"

#include "switch_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// Drives a switch with a strip of equal frames by clicks and wheel turns, and checks its value,
// its reports and the frame it shows. With n positions the values lie 1 / (n - 1) apart, so three
// give 0, .5 and 1. A click rounds the current value to a position and goes on to the next, back
// to 0 after the last, while the wheel stops at the ends. Both report single changes without a
// begin or end.
const CRect kSwitchRect(30, 30, 86, 45);
const CPoint kInside(50, 37);

class ClickSwitch : public SwitchTest
{
protected:
    CKVTClickSwitch* make(int positions = 3, CControlListener* to = nullptr)
    {
        return add(new CKVTClickSwitch(kSwitchRect, to ? to : &listener, 36,
                                       strip(56, 15, positions), positions));
    }
};

TEST_F(ClickSwitch, EachClickAdvancesAndWrapsAround)
{
    CKVTClickSwitch* sw = make();
    EXPECT_EQ(sw->getHeightOfOneImage(), 15);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(screen->mouseDown(kInside, kLButton),
                  kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(listener.values, (Values{0.5f, 1.f, 0.f, 0.5f}));
    EXPECT_EQ(listener.calls, Calls(4, "value"));  // single changes, no gestures
    EXPECT_TRUE(editor.edits.empty());
}

TEST_F(ClickSwitch, ClickRoundsAValueBetweenPositionsFirst)
{
    const struct {
        float from;
        float to;
    } cases[] = {{0.3f, 1.f}, {0.2f, 0.5f}, {0.8f, 0.f}};
    CKVTClickSwitch* sw = make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        sw->setValue(c.from);
        screen->mouseDown(kInside, kLButton);
        EXPECT_FLOAT_EQ(sw->getValue(), c.to);
    }
}

TEST_F(ClickSwitch, ClickWorksWithoutListenerButNotWithOtherButtons)
{
    auto* sw = add(new CKVTClickSwitch(kSwitchRect, nullptr, 36, strip(56, 15, 3), 3));
    EXPECT_EQ(screen->mouseDown(kInside, kRButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.f);
    screen->mouseDown(kInside, kLButton);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.5f);
}

TEST_F(ClickSwitch, WheelStepsPastTheThresholdWithoutWrapping)
{
    const struct {
        int positions;
        float from;
        float distance;
        float to;
    } cases[] = {
        {3, 0.5f, 1.f, 1.f},   {3, 1.f, 1.f, 1.f},     {3, 0.f, -1.f, 0.f},
        {3, 0.5f, 0.1f, 0.5f}, {3, 0.5f, 0.11f, 1.f},  {3, 0.5f, -0.11f, 0.f},
        {3, 0.3f, 1.f, 1.f},   {6, 0.4f, 0.15f, 0.4f}, {6, 0.4f, 0.21f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.positions << " from " << c.from << " by " << c.distance);
        CKVTClickSwitch* sw = make(c.positions);
        sw->setValue(c.from);
        EXPECT_TRUE(sw->onWheel(kInside, c.distance, 0));
        EXPECT_FLOAT_EQ(sw->getValue(), c.to);
        frame->removeView(sw);
    }
}

TEST_F(ClickSwitch, WheelReportsOnlyChanges)
{
    CKVTClickSwitch* sw = make();
    sw->setValue(1.f);
    redraw();
    screen->wheel(kInside, 1.f);
    EXPECT_TRUE(listener.calls.empty());
    screen->wheel(kInside, -1.f);
    EXPECT_EQ(listener.values, (Values{0.5f}));
}

TEST_F(ClickSwitch, ShowsThePositionAndNeverTheDisabledLook)
{
    CKVTClickSwitch* sw = make();
    sw->setDisabledBackground(strip(56, 15, 1));  // frame 0 everywhere
    sw->setMouseEnabled(false);
    const struct {
        float value;
        int frame;
    } cases[] = {{0.f, 0}, {0.5f, 1}, {1.f, 2}, {0.74f, 1}, {0.76f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        sw->setValue(c.value);
        EXPECT_EQ(shownFrame(sw, kInside), c.frame);
    }
}

TEST_F(ClickSwitch, SinglePositionStaysAtZero)
{
    CKVTClickSwitch* sw = make(1);
    screen->mouseDown(kInside, kLButton);
    sw->onWheel(kInside, 1.f, 0);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.f);
    auto* bare = new CKVTClickSwitch(kSwitchRect, nullptr, 1, nullptr, 0);
    EXPECT_EQ(bare->getHeightOfOneImage(), 0);
    bare->onMouseDown(const_cast<CPoint&>(kInside), kLButton);
    EXPECT_FLOAT_EQ(bare->getValue(), 0.f);
    bare->forget();
}

TEST_F(ClickSwitch, CopyKeepsValueRangeTagAndStrip)
{
    CKVTClickSwitch* sw = make();
    sw->setValue(0.5f);
    auto* copy = static_cast<CKVTClickSwitch*>(sw->newCopy());
    EXPECT_FLOAT_EQ(copy->getValue(), 0.5f);
    EXPECT_EQ(copy->getTag(), 36);
    EXPECT_EQ(copy->getListener(), &listener);
    EXPECT_EQ(copy->getNumSubPixmaps(), 3);
    EXPECT_EQ(copy->getHeightOfOneImage(), 15);
    for (const char* type : {"CKVTClickSwitch", "CControl", "CView", "CBaseObject"})
        EXPECT_TRUE(copy->isTypeOf(type)) << type;
    EXPECT_FALSE(copy->isTypeOf("CKnob"));
    copy->forget();
}

}  // namespace
