// A group lays its strips out along a line in rows or columns, starts a new line after
// itemsPerLine strips, titles itself, and hands updates, hit tests and refreshes on.

#include <memory>
#include <string>
#include <vector>

#include "groups/kvtf_controls_group.h"
#include "strip_fixture.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// Only the value kRows gives rows. Other values give columns, as the layouts show with both 0 and
// 2.
constexpr int32_t kRows = KVTFControlsGroupOptions::kRows;
constexpr int32_t kColumns = 0;

class Group : public StripTest
{
protected:
    // The group is closed while the frame still holds it, so this comes before the base class
    // takes the frame down. Tests that have removed the group set the pointer to null to skip it.
    void TearDown() override
    {
        if (group) group->doClose();
        StripTest::TearDown();
    }
    // A group over the frame, titled over (7, 3) to (107, 3), with the strips' label geometry.
    KVTFControlsGroup* makeGroup(int32_t orientation, int32_t perLine,
                                 const std::u16string& title = u"Scanner")
    {
        // The options store only a pointer to the characters, so the text is kept in the fixture,
        // where it lives until the title is read in doOpen().
        groupTitle = title;
        auto* o = new Sized<KVTFControlsGroupOptions>();
        place(*o, 0, 0, 0, 300, 300);
        o->labelYOffset = 2;
        o->labelXOffset = 1;
        o->orientation = orientation;
        o->itemsPerLine = perLine;
        o->horizontalSpacing = 5;
        o->verticalSpacing = 6;
        o->titleLeft = 7;
        o->titleTop = 3;
        o->titleRight = 107;
        o->backgroundOffset = CPoint(100, 200);
        o->title = reinterpret_cast<const Steinberg::char16*>(groupTitle.c_str());
        o->titleLength = static_cast<int32_t>(groupTitle.size());
        // The group keeps the options, so nothing here deletes them. The strips' options are
        // different: they are members of the fixture and are used again by each new group.
        group = new KVTFControlsGroup(o);
        frame->addView(group);
        return group;
    }
    // A knob, a slider and a button, all with their corner at (10, 20) and sizes that differ.
    void addThree()
    {
        // The last two numbers are width and height: 10 + 40 and 20 + 30 give the knob's rectangle
        // (10, 20, 50, 50). Placing the options anew for each group also puts the strips back at
        // their common corner.
        place(knob, kDepth, 10, 20, 40, 30);
        knob.bitmap = bitmap;
        knob.frameCount = 2;
        place(slider, kRate, 10, 20, 30, 40);
        slider.bitmap = bitmap;
        slider.frameCount = 2;
        place(button, kMix, 10, 20, 20, 20);
        button.bitmap = bitmap;
        group->addKnob(&knob);
        group->addSlider(&slider);
        group->addButton(&button);
    }
    // Strips are added first and opened afterwards, since doOpen() is what creates their views and
    // gives them their places.
    void openThree(int32_t orientation, int32_t perLine)
    {
        makeGroup(orientation, perLine);
        addThree();
        group->doOpen(group, &controller);
    }
    CControl* control(size_t i) { return group->getItem(i)->getControl(); }

    Sized<KVTFKnobOptions> knob;
    Sized<KVTFSliderOptions> slider;
    Sized<KVTFOnOffButtonOptions> button;
    std::u16string groupTitle;
    KVTFControlsGroup* group = nullptr;
};

// The expected result for one setting. A perLine of 0 means that the line is never broken.
struct Layout {
    const char* name;
    int32_t orientation, perLine;
    CRect controls[3];
    CPoint backgroundOffsets[3];
};

// Rows: along x by width + 5, background offset at the title's corner; a second line moves
// down by the tallest strip (40) + 6. Columns: along y by height + 6, background offset at
// the move; a second column moves right by the widest strip (40) + 5.
const Layout kLayouts[] = {
    {"one row",
     kRows,
     0,
     {CRect(10, 20, 50, 50), CRect(55, 20, 85, 60), CRect(90, 20, 110, 40)},
     {CPoint(7, 3), CPoint(7, 3), CPoint(7, 3)}},
    {"one column",
     kColumns,
     3,
     {CRect(10, 20, 50, 50), CRect(10, 56, 40, 96), CRect(10, 102, 30, 122)},
     {CPoint(0, 0), CPoint(0, 36), CPoint(0, 82)}},
    {"two rows",
     kRows,
     2,
     {CRect(10, 20, 50, 50), CRect(55, 20, 85, 60), CRect(10, 66, 30, 86)},
     {CPoint(7, 3), CPoint(7, 3), CPoint(7, 3)}},
    {"two columns",
     2,
     2,
     {CRect(10, 20, 50, 50), CRect(10, 56, 40, 96), CRect(55, 20, 75, 40)},
     {CPoint(0, 0), CPoint(0, 36), CPoint(45, 0)}},
};

TEST_F(Group, LaysTheStripsOutAsTheOrientationAndLineLengthSay)
{
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        openThree(layout.orientation, layout.perLine);
        ASSERT_EQ(group->getNbItems(), 3u);
        // Three views per strip and the title, all in the group.
        EXPECT_EQ(group->getNbViews(), 10);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(control(i)->getViewSize(), layout.controls[i]) << i;
            EXPECT_EQ(group->getItem(i)->getOptions()->backgroundOffset,
                      layout.backgroundOffsets[i]);
            CParamDisplay* display = group->getItem(i)->getValueDisplay();
            // The display's background must line up with the group's picture, so its offset is its
            // own corner plus the strip's background offset.
            EXPECT_EQ(display->getBackOffset(),
                      display->getViewSize().getTopLeft() + layout.backgroundOffsets[i]);
            EXPECT_TRUE(group->isChild(display));
        }
        // Removing the closed group releases it, so the next layout starts in an empty frame.
        group->doClose();
        frame->removeView(group);
        group = nullptr;
    }
}

TEST_F(Group, ASliderKeepsItsDisplayEightPixelsBelowTheSwitch)
{
    makeGroup(kRows, 0);
    addThree();
    // Read before doOpen(): adding the slider has already written 8 into the caller's own options,
    // while the knob keeps 2.
    EXPECT_EQ(slider.displayYOffset, 8);
    EXPECT_EQ(knob.displayYOffset, 2);
    group->doOpen(group, &controller);
    // The display starts below the control: top 20, height 40 and the offset 8 make 68.
    EXPECT_EQ(group->getItem(1)->getValueDisplay()->getViewSize().top, 20 + 40 + 8);
}

TEST_F(Group, TitleSitsOverTheTitleRectangleMovedByTheLabelOffsets)
{
    openThree(kRows, 0);
    CTextLabel* title = group->getTitleLabel();
    ASSERT_NE(title, nullptr);
    // The label offsets (1, 2) move the title rectangle: 7 + 1 = 8, 3 + 2 = 5 and 107 + 1 = 108.
    // The background offset adds that corner to the group's own (100, 200), giving (108, 205).
    EXPECT_EQ(title->getViewSize(), CRect(8, 5, 108, 17));
    EXPECT_STREQ(title->getText(), "Scanner");
    EXPECT_EQ(title->getFont(), gNormalFont);
    EXPECT_EQ(title->getHoriAlign(), kCenterText);
    EXPECT_EQ(title->getBackground(), bitmap);
    EXPECT_EQ(title->getBackOffset(), CPoint(108, 205));
    EXPECT_TRUE(group->isChild(title));
}

TEST_F(Group, TitlesAreCutAtTheirLengthAndAt128Characters)
{
    struct Case {
        std::u16string title;
        int32_t length;
        std::string shown;
    };
    const std::u16string longTitle(200, u'A');
    // The shown text ends at whichever comes first: the given length, 128 characters or a null
    // character. A negative length shows nothing, and a length of 5 with a null after "Sc" shows
    // only "Sc".
    for (const Case& c : {Case{longTitle, 200, std::string(128, 'A')}, Case{u"Scanner", 4, "Scan"},
                          Case{u"Scanner", -1, ""}, Case{u"Sc\0an", 5, "Sc"}}) {
        makeGroup(kRows, 0, c.title);
        auto* o = static_cast<KVTFControlsGroupOptions*>(group->getOptions());
        // Has to be set before doOpen(), which builds the title label from the options.
        o->titleLength = c.length;
        group->doOpen(group, &controller);
        EXPECT_EQ(std::string(group->getTitleLabel()->getText()), c.shown);
        group->doClose();
        frame->removeView(group);
        group = nullptr;
    }
}

TEST_F(Group, UpdatesReachOnlyTheStripOfTheTag)
{
    openThree(kRows, 0);
    group->doUpdate(kRate, 0.5);
    EXPECT_EQ(control(0)->getValue(), 0.f);
    EXPECT_EQ(control(1)->getValue(), 0.5f);
    EXPECT_EQ(group->getItem(1)->getValueDisplay()->getValue(), 0.5f);
    EXPECT_EQ(DisplayText::of(group->getItem(1)->getValueDisplay()), "5");
    EXPECT_EQ(control(2)->getValue(), 0.f);
    // A tag that no strip carries must leave all values as the first update set them.
    group->doUpdate(kUnknown, 1.0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(control(i)->getValue(), i == 1 ? 0.5f : 0.f);
}

TEST_F(Group, FindParameterAsksTheStripsInTurn)
{
    openThree(kRows, 0);
    struct Probe {
        CPoint at;
        int32_t answer;
        uint32_t tag;
    };
    // With the one-row layout, (12, 22) is in the knob, (60, 55) in the slider and (100, 30) in
    // the button. (100, 45) lies under the button, which ends at y = 40. The answer is 0 for a hit
    // and 1 for a miss, and a miss leaves the tag as it was.
    for (Probe probe :
         {Probe{{12, 22}, 0, kDepth}, Probe{{60, 55}, 0, kRate}, Probe{{100, 30}, 0, kMix},
          Probe{{100, 45}, 1, kUnknown}, Probe{{200, 200}, 1, kUnknown}}) {
        uint32_t tag = kUnknown;
        EXPECT_EQ(group->doFindParameter(probe.at, tag), probe.answer) << probe.at.x;
        EXPECT_EQ(tag, probe.tag);
    }
}

TEST_F(Group, SetDirtyRefreshesValuesAndWithTitlesAlsoTheTitles)
{
    openThree(kRows, 0);
    controller.setParamNormalized(kDepth, 0.25);
    controller.setParamNormalized(kMix, 1.0);
    controller.retitle(kDepth, STR16("Deep"));
    // The order matters. The parameter is already renamed, so the pass without titles must still
    // show "Depth"; run second, it would find "Deep" from the other pass.
    for (bool titles : {false, true}) {
        SCOPED_TRACE(titles);
        // The flags are cleared on each pass, so a dirty view afterwards was marked by this
        // doSetDirty() and not by opening or by the pass before.
        for (size_t i = 0; i < 3; ++i) {
            group->getItem(i)->getValueDisplay()->setDirty(false);
            group->getItem(i)->getTitleLabel()->setDirty(false);
        }
        group->doSetDirty(titles);
        EXPECT_EQ(control(0)->getValue(), 0.25f);
        EXPECT_EQ(DisplayText::of(group->getItem(0)->getValueDisplay()), "25");
        EXPECT_EQ(control(2)->getValue(), 1.f);
        EXPECT_TRUE(group->getItem(0)->getValueDisplay()->isDirty());
        EXPECT_STREQ(group->getItem(0)->getTitleLabel()->getText(), titles ? "Deep" : "Depth");
        EXPECT_EQ(group->getItem(0)->getTitleLabel()->isDirty(), titles);
        EXPECT_STREQ(group->getItem(1)->getTitleLabel()->getText(), "Rate");
    }
}

// Closing drops the strips and the title pointer, but the ten views stay children of the group.
// Updates, hit tests and refreshes on the closed group then find no strip, and the hit test
// answers 1.
TEST_F(Group, CloseEmptiesTheGroupAndLeavesTheViewsToIt)
{
    openThree(kColumns, 0);
    group->doClose();
    EXPECT_EQ(group->getNbItems(), 0u);
    EXPECT_EQ(group->getTitleLabel(), nullptr);
    EXPECT_EQ(group->getNbViews(), 10);
    group->doUpdate(kDepth, 1.0);
    CPoint at(12, 22);
    uint32_t tag = kUnknown;
    EXPECT_EQ(group->doFindParameter(at, tag), 1);
    group->doSetDirty(true);
}

// Without closing, the frame's release of the group takes the strips and options with it:
// of the group and of each of its views only the hold taken here is left.
TEST_F(Group, ReleasingAnOpenGroupReleasesEverything)
{
    openThree(kRows, 2);
    std::vector<CView*> views;
    // The pointers are collected while the group still lists its views. Each then gets an extra
    // reference, so that its count can be read after the group is gone.
    for (int32_t i = 0; i < group->getNbViews(); ++i) views.push_back(group->getView(i));
    ASSERT_EQ(views.size(), 10u);  // three per strip and the title
    for (CView* view : views) view->remember();
    group->remember();
    frame->removeAll();
    EXPECT_EQ(group->getNbReference(), 1);
    group->forget();
    // The group is gone, so TearDown must not call doClose() on it.
    group = nullptr;
    for (CView* view : views) {
        EXPECT_EQ(view->getNbReference(), 1);
        view->forget();
    }
}

TEST_F(Group, NoOptionsAddNoStrip)
{
    makeGroup(kRows, 0);
    // Null options give back a null strip, and no empty entry is left in the group for later loops
    // to meet.
    EXPECT_EQ(group->addKnob(nullptr), nullptr);
    EXPECT_EQ(group->addSlider(nullptr), nullptr);
    EXPECT_EQ(group->addButton(nullptr), nullptr);
    EXPECT_EQ(group->getNbItems(), 0u);
}

}  // namespace
