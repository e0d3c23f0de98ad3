// Every view of the window exists with its tag at its place, built from the art's sizes:
// knob frames 36 x 36, the mode knob 54 x 56, the lever 40 x 180.
#include "window_fixture.h"

#include "buttons/c_click_kick_button.h"
#include "buttons/kvt_on_off3_button.h"
#include "buttons/kvt_on_off_button.h"
#include "buttons/scanner_empty_button.h"
#include "displays/ckvt_hit_hint_label.h"
#include "displays/led_movie_bitmap.h"
#include "frame/c_about.h"
#include "frame/kvt_frame.h"
#include "knobs/c_anim_knob3.h"
#include "knobs/c_continuous_anim_knob3.h"
#include "switches/ckvt_click_switch.h"
#include "switches/ckvt_horizontal_switch_scan.h"
#include "switches/kvt_vertical_switch.h"

#include "vstgui/cfont.h"

#include <algorithm>
#include <iterator>

namespace Korventon {
namespace {

using namespace VSTGUI;

// Compares a freshly opened editor window with two tables, one of views and one of knob value
// displays, and then checks individual settings. Each view is looked up by its tag and its
// position among the views sharing that tag, and its class is tested through a function pointer
// stored in the row. Displays are found through the tag of their knob instead. Moving, adding or
// reordering views in the editor therefore means changing the matching rows here.
template <class T>
bool isA(CView* view)
{
    // A class derived from T passes too, so a row states the least a view must be, not its exact
    // class.
    return dynamic_cast<T*>(view) != nullptr;
}

struct PlacedView {
    int32 tag;
    int nth;  // among the views of the same tag, in creation order
    CRect rect;
    // An instance of isA, because the target of a dynamic_cast is fixed at compile time and cannot
    // be stored as data in a row.
    bool (*kind)(CView*);
};

// Rectangles are left, top, right, bottom in window pixels. The sixteen views of tag 270 form a
// ring, clockwise from the top, around (287, 236), which is also the centre of the mode knob, tag
// 8. Tags 20, 21 and 26 to 31 come twice with the same rectangle: these are the twin knobs, of
// which the mode shows one at a time, so only nth tells them apart.
const PlacedView kInventory[] = {
    {267, 0, CRect(230, 204, 238, 212), isA<CMovieBitmap>},
    {270, 0, CRect(283, 202, 291, 210), isA<LEDMovieBitmap>},
    {270, 1, CRect(294, 204, 302, 212), isA<LEDMovieBitmap>},
    {270, 2, CRect(304, 211, 312, 219), isA<LEDMovieBitmap>},
    {270, 3, CRect(310, 220, 318, 228), isA<LEDMovieBitmap>},
    {270, 4, CRect(313, 232, 321, 240), isA<LEDMovieBitmap>},
    {270, 5, CRect(310, 243, 318, 251), isA<LEDMovieBitmap>},
    {270, 6, CRect(304, 253, 312, 261), isA<LEDMovieBitmap>},
    {270, 7, CRect(294, 259, 302, 267), isA<LEDMovieBitmap>},
    {270, 8, CRect(283, 262, 291, 270), isA<LEDMovieBitmap>},
    {270, 9, CRect(271, 259, 279, 267), isA<LEDMovieBitmap>},
    {270, 10, CRect(262, 253, 270, 261), isA<LEDMovieBitmap>},
    {270, 11, CRect(255, 243, 263, 251), isA<LEDMovieBitmap>},
    {270, 12, CRect(253, 232, 261, 240), isA<LEDMovieBitmap>},
    {270, 13, CRect(255, 220, 263, 228), isA<LEDMovieBitmap>},
    {270, 14, CRect(262, 211, 270, 219), isA<LEDMovieBitmap>},
    {270, 15, CRect(271, 204, 279, 212), isA<LEDMovieBitmap>},
    {11, 0, CRect(382, 351, 410, 375), isA<KVTOnOffButton>},
    {10, 0, CRect(353, 352, 381, 376), isA<CClickKickButton>},
    {9, 0, CRect(353, 153, 393, 333), isA<KVTVerticalSwitch>},
    {12, 0, CRect(43, 306, 79, 342), isA<CAnimKnob3>},
    {13, 0, CRect(88, 306, 124, 342), isA<CAnimKnob3>},
    {14, 0, CRect(133, 306, 169, 342), isA<CAnimKnob3>},
    {16, 0, CRect(201, 306, 237, 342), isA<CAnimKnob3>},
    {17, 0, CRect(245, 306, 281, 342), isA<CAnimKnob3>},
    {18, 0, CRect(291, 306, 327, 342), isA<CAnimKnob3>},
    {6, 0, CRect(132, 205, 168, 241), isA<CAnimKnob3>},
    {4, 0, CRect(43, 205, 79, 241), isA<CAnimKnob3>},
    {5, 0, CRect(88, 205, 124, 241), isA<CAnimKnob3>},
    {7, 0, CRect(178, 205, 214, 241), isA<CAnimKnob3>},
    {20, 0, CRect(39, 56, 75, 92), isA<CAnimKnob3>},
    {21, 0, CRect(85, 56, 121, 92), isA<CAnimKnob3>},
    {20, 1, CRect(39, 56, 75, 92), isA<CAnimKnob3>},
    {21, 1, CRect(85, 56, 121, 92), isA<CAnimKnob3>},
    {26, 0, CRect(147, 56, 183, 92), isA<CAnimKnob3>},
    {27, 0, CRect(193, 56, 229, 92), isA<CAnimKnob3>},
    {26, 1, CRect(147, 56, 183, 92), isA<CAnimKnob3>},
    {27, 1, CRect(193, 56, 229, 92), isA<CAnimKnob3>},
    {22, 0, CRect(256, 56, 292, 92), isA<CAnimKnob3>},
    {23, 0, CRect(302, 56, 338, 92), isA<CAnimKnob3>},
    {25, 0, CRect(364, 56, 400, 92), isA<CAnimKnob3>},
    {30, 0, CRect(39, 448, 75, 484), isA<CAnimKnob3>},
    {31, 0, CRect(85, 448, 121, 484), isA<CAnimKnob3>},
    {30, 1, CRect(39, 448, 75, 484), isA<CAnimKnob3>},
    {31, 1, CRect(85, 448, 121, 484), isA<CAnimKnob3>},
    {28, 0, CRect(147, 448, 183, 484), isA<CAnimKnob3>},
    {29, 0, CRect(193, 448, 229, 484), isA<CAnimKnob3>},
    {28, 1, CRect(147, 448, 183, 484), isA<CAnimKnob3>},
    {29, 1, CRect(193, 448, 229, 484), isA<CAnimKnob3>},
    {32, 0, CRect(256, 448, 292, 484), isA<CAnimKnob3>},
    {33, 0, CRect(302, 448, 338, 484), isA<CAnimKnob3>},
    {35, 0, CRect(364, 448, 400, 484), isA<CAnimKnob3>},
    {8, 0, CRect(260, 208, 314, 264), isA<CContinuousAnimKnob3>},
    {1, 0, CRect(267, 160, 315, 173), isA<KVTOnOffButton>},
    {2, 0, CRect(267, 174, 351, 188), isA<CKVTHorizontalSwitchScan>},
    {313, 0, CRect(35, 160, 260, 182), isA<CAbout>},
    {303, 0, CRect(301, 267, 317, 283), isA<ScannerEmptyButton>},
    {304, 0, CRect(256, 267, 272, 283), isA<ScannerEmptyButton>},
    {305, 0, CRect(235, 227, 251, 243), isA<ScannerEmptyButton>},
    {306, 0, CRect(256, 189, 272, 205), isA<ScannerEmptyButton>},
    {307, 0, CRect(301, 189, 317, 205), isA<ScannerEmptyButton>},
    {308, 0, CRect(323, 227, 339, 243), isA<ScannerEmptyButton>},
    {0, 0, CRect(149, 268, 201, 290), isA<KVTOnOffButton>},
    {36, 0, CRect(309, 563, 365, 578), isA<CKVTClickSwitch>},
    {37, 0, CRect(365, 563, 447, 578), isA<CKVTClickSwitch>},
    {314, 0, CRect(422, 543, 437, 559), isA<KVTOnOff3Button>},
    {338, 0, CRect(3, 543, 451, 557), isA<CKVTHitHintLabel>},
};

// Value displays: created under their knob, 4 pixels below it, 11 high, 44 wide unless
// the knob's row widens or narrows it.
struct PlacedDisplay {
    int32 tag;
    CRect home;
};

// Knob 14 ends at y 342, so its display runs from 346 to 357; its centre is x 151, which gives 129
// to 173 at 44 wide. Tag 16 has a 48 wide display and tag 17 a 40 wide one. Twin knobs share one
// display, so their tag appears once, and the mode knob has no row.
const PlacedDisplay kDisplays[] = {
    {12, CRect(39, 346, 83, 357)},   {13, CRect(84, 346, 128, 357)},
    {14, CRect(129, 346, 173, 357)}, {16, CRect(195, 346, 243, 357)},
    {17, CRect(244, 346, 284, 357)}, {18, CRect(287, 346, 331, 357)},
    {6, CRect(129, 245, 173, 256)},  {4, CRect(39, 245, 83, 256)},
    {5, CRect(84, 245, 128, 256)},   {7, CRect(174, 245, 218, 256)},
    {20, CRect(36, 96, 80, 107)},    {21, CRect(81, 96, 125, 107)},
    {26, CRect(144, 96, 188, 107)},  {27, CRect(189, 96, 233, 107)},
    {22, CRect(253, 96, 297, 107)},  {23, CRect(298, 96, 342, 107)},
    {25, CRect(360, 96, 404, 107)},  {30, CRect(36, 488, 80, 499)},
    {31, CRect(81, 488, 125, 499)},  {28, CRect(144, 488, 188, 499)},
    {29, CRect(189, 488, 233, 499)}, {32, CRect(253, 488, 297, 499)},
    {33, CRect(298, 488, 342, 499)}, {35, CRect(360, 488, 404, 499)},
};

TEST_F(EditorWindow, EveryViewOfTheInventoryIsAtItsPlaceWithItsTag)
{
    for (const PlacedView& row : kInventory) {
        SCOPED_TRACE(testing::Message() << "tag " << row.tag << " #" << row.nth);
        CControl* view = control(row.tag, row.nth);
        // Fatal, because the checks below dereference the view; the first missing view ends the
        // test.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewSize(), row.rect);
        EXPECT_TRUE(row.kind(view));
        // The editor must listen to each control, or what the user does with it would not arrive
        // in the editor's valueChanged.
        EXPECT_EQ(view->getListener(), static_cast<CControlListener*>(editor.get()));
    }
    // Nothing beyond the rows: each tag has exactly the views listed.
    for (const PlacedView& row : kInventory) {
        // The number of rows for a tag is also the first index that must not exist. Tag 270 has
        // rows 0 to 15, so asking for number 16 must give null; for the twin tag 20 it is number
        // 2.
        const auto rows = std::count_if(std::begin(kInventory), std::end(kInventory),
                                        [&](const PlacedView& r) { return r.tag == row.tag; });
        EXPECT_EQ(control(row.tag, static_cast<int>(rows)), nullptr) << row.tag;
    }
}

TEST_F(EditorWindow, EveryKnobHasItsValueDisplayUnderIt)
{
    for (const PlacedDisplay& row : kDisplays) {
        SCOPED_TRACE(row.tag);
        CScannerParamDisplay* display = editor->displayOf(row.tag);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->homeRect, row.home);
        // The offset equals the display's own corner, so it paints the part of the window
        // background that lies beneath it and blends in.
        EXPECT_EQ(display->getBackOffset(), row.home.getTopLeft());
        EXPECT_EQ(display->getFontColor(), CColor(236, 236, 236, 255));
        EXPECT_EQ(display->getHoriAlign(), kCenterText);
        // Holds here because no mode change has happened since opening; later the window may swap
        // its background while the displays keep theirs.
        EXPECT_EQ(display->getBackground(), editor->currentBackground);
    }
}

TEST_F(EditorWindow, TheWindowIsFixedInSizeOnAGreyFrameWithItsSettings)
{
    const ViewRect rect = editor->getRect();
    EXPECT_EQ(rect.getWidth(), 448);
    EXPECT_EQ(rect.getHeight(), 601);
    ViewRect bigger(0, 0, 600, 700);
    // The proposed 600 x 700 is overwritten in place with the fixed size.
    editor->checkSizeConstraint(&bigger);
    EXPECT_EQ(bigger.getWidth(), 448);
    EXPECT_EQ(bigger.getHeight(), 601);
    ASSERT_TRUE(dynamic_cast<KVTFrame*>(editor->window()));
    EXPECT_EQ(editor->window()->getBackgroundColor(), kGreyCColor);
    // Read through the class and not through an object, so this is a setting shared beyond this
    // one window.
    EXPECT_EQ(EditController::getHostKnobMode(), 2);

    auto* lever = dynamic_cast<KVTVerticalSwitch*>(control(9));
    EXPECT_EQ(lever->dragTop, 38.f);
    EXPECT_EQ(lever->dragBottom, 152.f);
    auto* quality = dynamic_cast<CAnimKnob3*>(control(4));
    // Quality has three frames and a coarse wheel: three steps of 0.33 cover almost the whole
    // range from 0 to 1, where Drive below needs twenty steps of 0.05.
    EXPECT_FLOAT_EQ(quality->wheelStep, 0.33f);
    EXPECT_FLOAT_EQ(quality->dragRangeFactor, 0.075f);
    EXPECT_EQ(quality->getNumSubPixmaps(), 3);
    auto* drive = dynamic_cast<CAnimKnob3*>(control(14));
    EXPECT_FLOAT_EQ(drive->wheelStep, 0.05f);
    EXPECT_FLOAT_EQ(drive->dragRangeFactor, 0.25f);
    EXPECT_FLOAT_EQ(drive->getDefaultValue(), 0.5f);
    // Index 1 picks the second twin, the one shown in the normal mode; a default belongs to the
    // single knob and not to the tag.
    EXPECT_FLOAT_EQ(dynamic_cast<CAnimKnob3*>(control(30, 1))->getDefaultValue(), 0.0693f);
    // Three positions, so B D shows its own frame, not the scan frame after it.
    auto* modeSwitch = dynamic_cast<CKVTHorizontalSwitchScan*>(control(2));
    EXPECT_EQ(modeSwitch->getNumSubPixmaps(), 3);
    auto* mode = dynamic_cast<CContinuousAnimKnob3*>(control(8));
    EXPECT_FLOAT_EQ(mode->dragRangeFactor, 0.195f);
    // Six frames, as many as there are mode labels around the knob, tags 303 to 308.
    EXPECT_EQ(mode->getNumSubPixmaps(), 6);
    auto* hint = dynamic_cast<CKVTHitHintLabel*>(control(338));
    // The label reaches x 451 and so overlaps the hints switch at 422 to 437. Ending its mouse
    // area at 413 leaves clicks there to the switch.
    EXPECT_EQ(hint->getMouseableArea(), CRect(3, 543, 413, 557));
    EXPECT_EQ(hint->getFont(), gNormalFontSmaller);
    EXPECT_EQ(hint->getLinkFontColor(), CColor(130, 180, 255, 180));
    // Creating an editor turns hints on, so their switch starts at 1.
    EXPECT_FLOAT_EQ(valueOf(314), 1.0f);
    EXPECT_FLOAT_EQ(valueOf(267), 1.0f);
    // One LED stands for the ring: it refers to the editor's own underlay bitmap and not to a
    // separate one.
    EXPECT_EQ(editor->statorLeds[3]->underlay, editor->ledUnderlay);
}

}  // namespace
}  // namespace Korventon
