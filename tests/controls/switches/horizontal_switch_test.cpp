// The three-position switch and its scan form: the position under the pointer, the default
// on a Command-click or double-click, the wheel, and the scan frame after the positions.

#include "switches/ckvt_horizontal_switch.h"
#include "switches/ckvt_horizontal_switch_scan.h"

#include "switch_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

const CRect kSwitchRect(20, 20, 110, 30);  // 90 px: three slots of 30
// The slots begin at x = 20, 50 and 80, so these points lie well inside the first, second and
// third slot.
const CPoint kLeft(25, 25), kMiddle(65, 25), kRight(105, 25);

class HorizontalSwitch : public SwitchTest
{
protected:
    // As the editor builds it: three positions on a strip of four frames.
    template <typename Switch = CKVTHorizontalSwitchScan>
    Switch* make(CControlListener* to, CBitmap* bitmap)
    {
        // After the listener come the tag 2, which returns in the editor's "begin 2" and "end 2",
        // and then three positions of 10 px height. The frame holds the switch from here on, so
        // the pointer must not be used after removeView().
        return add(new Switch(kSwitchRect, to, 2, 3, 10, 3, bitmap, CPoint()));
    }
    template <typename Switch = CKVTHorizontalSwitchScan>
    Switch* make()
    {
        return make<Switch>(&listener, strip(90, 10, 4));
    }
};

TEST_F(HorizontalSwitch, ClickPicksTheThirdUnderThePointer)
{
    // The slot is (x - 20) / 30 rounded down and the value is slot / 2: x = 49 still gives slot 0,
    // x = 50 gives slot 1 and 0.5, x = 80 gives slot 2 and 1.
    const struct {
        CPoint at;
        float value;
    } cases[] = {{kLeft, 0.f},    {CPoint(49, 25), 0.f}, {CPoint(50, 25), 0.5f},
                 {kMiddle, 0.5f}, {CPoint(80, 25), 1.f}, {kRight, 1.f}};
    for (bool scan : {false, true}) {
        SCOPED_TRACE(scan ? "scan" : "plain");
        CControl* sw = scan ? static_cast<CControl*>(make()) : make<CKVTHorizontalSwitch>();
        // Stays 3 although the strip has a fourth frame; counting that one would space the values
        // by 1/3 instead of 1/2.
        EXPECT_EQ(dynamic_cast<IMultiBitmapControl*>(sw)->getNumSubPixmaps(), 3);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.at.x);
            click(c.at);
            EXPECT_FLOAT_EQ(sw->getValue(), c.value);
        }
        frame->removeView(sw);
    }
}

TEST_F(HorizontalSwitch, DraggingOutsideTheViewClampsToTheEnds)
{
    CKVTHorizontalSwitchScan* sw = make();
    screen->mouseDown(kMiddle, kLButton);
    // The press on the middle slot started the tracking, so the switch goes on receiving moves
    // outside its rectangle. x = 190 would be slot (190 - 20) / 30 = 5 and is held at slot 2, the
    // value 1.
    screen->mouseMoved(CPoint(-50, 25), kLButton);
    EXPECT_FLOAT_EQ(sw->getValue(), 0.f);
    screen->mouseMoved(CPoint(190, 25), kLButton);
    EXPECT_FLOAT_EQ(sw->getValue(), 1.f);
    screen->mouseUp(CPoint(190, 25), kLButton);
    EXPECT_EQ(listener.calls.front(), "begin");
    EXPECT_EQ(listener.calls.back(), "end");
    EXPECT_EQ(editor.edits, (Calls{"begin 2", "end 2"}));
}

TEST_F(HorizontalSwitch, ScanFormReportsEveryMoveThePlainFormOnlyChanges)
{
    const struct {
        const char* name;
        bool scan;
        Calls calls;
    } cases[] = {
        {"scan", true, {"begin", "value", "value", "value", "end"}},
        {"plain", false, {"begin", "value", "value", "end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        CControl* sw = c.scan ? static_cast<CControl*>(make()) : make<CKVTHorizontalSwitch>();
        screen->mouseDown(kLeft, kLButton);
        redraw();  // the position is drawn: moves inside it change nothing
        // x goes from 25 to 35, still in the first slot. The scan form reports this move and the
        // plain form does not, which is the one call by which the two rows differ.
        screen->mouseMoved(kLeft + CPoint(10, 0), kLButton);
        screen->mouseMoved(kMiddle, kLButton);
        screen->mouseUp(kMiddle, kLButton);
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_FLOAT_EQ(sw->getValue(), 0.5f);
        frame->removeView(sw);
    }
}

TEST_F(HorizontalSwitch, CommandOrDoubleClickRestoresTheDefaultWithoutTracking)
{
    const int32_t clicks[] = {kLButton | kControl, kLButton | kDoubleClick};
    for (int32_t buttons : clicks) {
        SCOPED_TRACE(buttons);
        forget();
        CKVTHorizontalSwitchScan* sw = make();
        // The default 0.5 differs both from the current value 1 and from the 0 that an ordinary
        // click at kLeft would pick, so the result shows which rule was applied.
        sw->setDefaultValue(0.5f);
        sw->setValue(1.f);
        EXPECT_EQ(screen->mouseDown(kLeft, buttons),
                  kMouseDownEventHandledButDontNeedMovedOrUpEvents);
        // Asked directly, past the frame's routing: even with the left button reported as down the
        // switch has to refuse the move, since the press ended its gesture at once.
        EXPECT_EQ(sw->onMouseMoved(const_cast<CPoint&>(kLeft), kLButton), kMouseEventNotHandled);
        EXPECT_EQ(listener.calls, (Calls{"begin", "value", "end"}));
        EXPECT_FLOAT_EQ(sw->getValue(), 0.5f);
        // Already at the default after a redraw: the gesture carries no value.
        forget();
        redraw();
        screen->mouseDown(kLeft, buttons);
        EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
        frame->removeView(sw);
    }
}

TEST_F(HorizontalSwitch, MouseNeedsAListenerAndTheSlotsAStrip)
{
    CKVTHorizontalSwitchScan* deaf = make(nullptr, strip(90, 10, 4));
    EXPECT_EQ(screen->mouseDown(kRight, kLButton), kMouseEventNotHandled);
    EXPECT_FLOAT_EQ(deaf->getValue(), 0.f);
    frame->removeView(deaf);
    // Without a strip the click is a gesture without a position; a strip set later counts
    // from the next click.
    CKVTHorizontalSwitchScan* bare = make(&listener, nullptr);
    click(kRight);
    EXPECT_EQ(listener.calls, (Calls{"begin", "end"}));
    EXPECT_FLOAT_EQ(bare->getValue(), 0.f);
    bare->setBackground(strip(90, 10, 4));
    click(kRight);
    EXPECT_FLOAT_EQ(bare->getValue(), 1.f);
}

TEST_F(HorizontalSwitch, WheelStepsOnePositionAndStopsAtTheEnds)
{
    CKVTHorizontalSwitchScan* sw = make();
    sw->setValue(0.5f);
    redraw();
    // A step is 0.5 whatever the distance, as -0.2 shows by going from 1 to 0.5. A distance of
    // -0.05 is too small for a step and gives no report, and neither does a step beyond an end.
    const struct {
        float distance;
        float value;
        bool reported;
    } steps[] = {{1.f, 1.f, true},    {1.f, 1.f, false}, {-0.05f, 1.f, false},
                 {-0.2f, 0.5f, true}, {-3.f, 0.f, true}, {-1.f, 0.f, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.distance << " to " << s.value);
        forget();
        EXPECT_TRUE(screen->wheel(kMiddle, s.distance));
        EXPECT_FLOAT_EQ(sw->getValue(), s.value);
        EXPECT_EQ(listener.calls, s.reported ? Calls{"value"} : Calls{});
        // The value reached has to be drawn before the next step, so that an unchanged value is
        // not reported again.
        redraw();
    }
}

TEST_F(HorizontalSwitch, WheelSnapsAValueBetweenPositions)
{
    CKVTHorizontalSwitchScan* sw = make();
    sw->setValue(0.3f);  // 0.8 after one step up: nearest is 1.0
    screen->wheel(kMiddle, 1.f);
    EXPECT_FLOAT_EQ(sw->getValue(), 1.f);
}

TEST_F(HorizontalSwitch, ShowsThePositionOrTheScanFrame)
{
    CKVTHorizontalSwitchScan* scan = make();
    const struct {
        float value;
        bool scanMode;
        int frame;
    } cases[] = {
        {0.f, false, 0}, {0.5f, false, 1}, {1.f, false, 2}, {0.5f, true, 3}, {0.f, true, 3}};
    for (const auto& c : cases) {
        scan->setValue(c.value);
        scan->scanMode = c.scanMode;
        // shownFrame() invalidates the view before it renders, so the flag just set is in the
        // picture. In scan mode frame 3 appears at 0.5 and at 0 alike.
        EXPECT_EQ(shownFrame(scan, kMiddle), c.frame);
    }
}

TEST_F(HorizontalSwitch, CopiesFromTheToolkitSwitch)
{
    CHorizontalSwitch original(kSwitchRect, &listener, 5, 3, 10, 3, nullptr, CPoint());
    original.setValue(0.5f);
    // The toolkit switch knows no scan mode, so the copy starts with it off while the tag and the
    // value are carried over. Neither object joins the frame; both end with the scope of the test.
    CKVTHorizontalSwitchScan copy(original);
    EXPECT_EQ(copy.getTag(), 5);
    EXPECT_FLOAT_EQ(copy.getValue(), 0.5f);
    EXPECT_FALSE(copy.scanMode);
    EXPECT_TRUE(copy.isTypeOf("CKVTHorizontalSwitch"));
}

}  // namespace
