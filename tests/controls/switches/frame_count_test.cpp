// Switches built with a frame count on a strip that holds more frames: the built count
// decides the positions, the value a click picks and the frame shown.

#include <functional>

#include "switch_fixture.h"
#include "switches/ckvt_vertical_switch.h"
#include "switches/kvt_vertical_switch.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

constexpr int kBuiltFrames = 6;
constexpr int kFrameHeight = 60;  // slots of 10 px
const CRect kSwitchRect(40, 40, 50, 40 + kFrameHeight);

class SwitchOnALongerStrip : public SwitchTest
{
protected:
    CBitmap* longerStrip() { return strip(10, kFrameHeight, 2 * kBuiltFrames); }
    static CPoint below(CCoord y) { return CPoint(45, kSwitchRect.top + y); }
};

TEST_F(SwitchOnALongerStrip, UsesThePositionsItWasBuiltFor)
{
    const struct {
        const char* name;
        std::function<CVerticalSwitch*(CBitmap*)> make;
        float clickedSecondSlot;  // the value of a click into the second slot from the top
    } switches[] = {
        {"vertical switch",
         [this](CBitmap* s) {
             return new CKVTVerticalSwitch(kSwitchRect, &listener, 1, kBuiltFrames, kFrameHeight,
                                           kBuiltFrames, s);
         },
         1 / 5.f},
        {"lever, frame-count form",
         [this](CBitmap* s) {
             return new KVTVerticalSwitch(kSwitchRect, &listener, 1, kBuiltFrames, kFrameHeight,
                                          kBuiltFrames, s);
         },
         4 / 5.f},
    };
    for (const auto& c : switches) {
        SCOPED_TRACE(c.name);
        CVerticalSwitch* sw = add(c.make(longerStrip()));
        EXPECT_EQ(sw->getNumSubPixmaps(), kBuiltFrames);
        click(below(15));
        EXPECT_FLOAT_EQ(sw->getValue(), c.clickedSecondSlot);
        for (const auto& [value, shown] : {std::pair{0.f, 0}, {0.5f, 3}, {1.f, 5}}) {
            sw->setValue(value);
            EXPECT_EQ(shownFrame(sw, below(30)), shown) << "at " << value;
        }
        frame->removeView(sw);
    }
}

}  // namespace
