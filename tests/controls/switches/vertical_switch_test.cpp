// The vertical multi-position switch: slots from the top, the inverted form, the default on
// the toolkit's modifier, and the wheel that always moves towards the top on a step up.

#include "switches/ckvt_vertical_switch.h"

#include "switch_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

const CRect kSwitchRect(40, 40, 50, 80);  // four slots of 10 px

class VerticalSwitch : public SwitchTest
{
protected:
    CKVTVerticalSwitch* make(bool inverted)
    {
        // No count is given: the four frames of the strip decide the four positions, at 0, 1/3,
        // 2/3 and 1.
        auto* sw = add(new CKVTVerticalSwitch(kSwitchRect, &listener, 11, strip(10, 40, 4)));
        sw->inverted = inverted;
        return sw;
    }
    static CPoint below(CCoord y) { return CPoint(45, kSwitchRect.top + y); }
};

TEST_F(VerticalSwitch, SlotsCountFromTheTopOrFromTheBottomWhenInverted)
{
    // y = 25 lies in slot 2, which is 2/3 from the top and 1 - 2/3 = 1/3 when inverted. -10 and 60
    // lie outside the view and are held at the first and the last slot.
    const struct {
        CCoord y;
        float plain;
        float inverted;
    } cases[] = {{-10, 0.f, 1.f},        {0, 0.f, 1.f},  {9, 0.f, 1.f}, {10, 1 / 3.f, 2 / 3.f},
                 {25, 2 / 3.f, 1 / 3.f}, {39, 1.f, 0.f}, {60, 1.f, 0.f}};
    for (bool inverted : {false, true}) {
        CKVTVerticalSwitch* sw = make(inverted);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (inverted ? "inverted " : "plain ") << c.y);
            // The press goes inside the view so that the switch starts tracking; a press at y =
            // -10 or 60 would miss it.
            screen->mouseDown(below(5), kLButton);
            screen->mouseMoved(below(c.y), kLButton);
            screen->mouseUp(below(c.y), kLButton);
            EXPECT_NEAR(sw->getValue(), inverted ? c.inverted : c.plain, 1e-6f);
        }
        frame->removeView(sw);
    }
}

TEST_F(VerticalSwitch, DragIsOneGestureThatReportsEveryMove)
{
    make(false);
    screen->mouseDown(below(5), kLButton);
    // y = 6 is in the same slot as y = 5 and is still reported, which gives the second of the
    // three values.
    screen->mouseMoved(below(6), kLButton);
    screen->mouseMoved(below(35), kLButton);
    screen->mouseUp(below(35), kLButton);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "value", "value", "end"}));
    EXPECT_EQ(editor.edits, (Calls{"begin 11", "end 11"}));
}

TEST_F(VerticalSwitch, ControlClickRestoresTheDefaultInsideTheGesture)
{
    CKVTVerticalSwitch* sw = make(false);
    // An ordinary click at y = 35 picks 1, so a result of 1/3 can only come from the default.
    sw->setDefaultValue(1 / 3.f);
    EXPECT_EQ(screen->mouseDown(below(35), CButtonState(kLButton | kControl)),
              kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
    EXPECT_FLOAT_EQ(sw->getValue(), 1 / 3.f);
    // A double-click is an ordinary click here.
    forget();
    click(below(35), CButtonState(kLButton | kDoubleClick));
    EXPECT_FLOAT_EQ(sw->getValue(), 1.f);
}

TEST_F(VerticalSwitch, WheelUpMovesTowardsTheTopAndAlwaysReports)
{
    // The plain form has 0 at the top, so a step up subtracts 1/3; the inverted form has 1 there
    // and adds it. A distance of 0.05 makes no step, but 0.5 * 3 = 1.5 still snaps to slot 2,
    // which is 2/3.
    const struct {
        bool inverted;
        float from;
        float distance;
        float to;
    } cases[] = {
        {false, 1.f, 1.f, 2 / 3.f},    {false, 0.f, 1.f, 0.f}, {false, 0.f, -1.f, 1 / 3.f},
        {true, 0.f, 1.f, 1 / 3.f},     {true, 1.f, 1.f, 1.f},  {true, 1.f, -1.f, 2 / 3.f},
        {false, 0.5f, 0.05f, 2 / 3.f},  // below the threshold: only snapped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.inverted << " from " << c.from << " by " << c.distance);
        forget();
        CKVTVerticalSwitch* sw = make(c.inverted);
        sw->setValue(c.from);
        EXPECT_TRUE(screen->wheel(below(20), c.distance));
        EXPECT_NEAR(sw->getValue(), c.to, 1e-6f);
        // One report for each wheel event, with no gesture around it, even when the switch already
        // stands at the end, as in the row from 0 to 0.
        EXPECT_EQ(listener.calls, Calls{"value"});
        frame->removeView(sw);
    }
}

TEST_F(VerticalSwitch, WithoutStripTheClickPicksNothing)
{
    auto* sw = add(new CKVTVerticalSwitch(kSwitchRect, &listener, 11, 0, 40, 0, nullptr));
    // With no positions there is no slot to pick, so 0.5 stays and the click opens and closes a
    // gesture without a value.
    sw->setValue(0.5f);
    click(below(35));
    EXPECT_FLOAT_EQ(sw->getValue(), 0.5f);
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
}

}  // namespace
