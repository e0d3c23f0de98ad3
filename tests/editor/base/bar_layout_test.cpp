// The bar's controls where the window has them, with their tags, classes and art, and the
// base editor's size rules.
#include "editor_fixture.h"

#include <functional>

namespace Korventon {
namespace {

// One row per control. The rectangle is the key a control is looked up by; tag and class are then
// checked on what was found. Two rows may therefore share a tag, as the channel display and its
// arrows do with 327, but no two may share a rectangle.
struct Expected {
    const char* name;
    int32_t tag;
    VSTGUI::CRect rect;
    std::function<bool(VSTGUI::CView*)> isClass;
};

// Turns a class into a run-time check, so the table can hold it next to plain values. The
// dynamic_cast also accepts a class derived from T, and gives false for null.
template <class T>
std::function<bool(VSTGUI::CView*)> is()
{
    return [](VSTGUI::CView* v) { return dynamic_cast<T*>(v) != nullptr; };
}

// The rectangles as the window's art expects them; the name field is 15 pixels (the small
// font's 11 and 4) centred on y = 590.
const Expected kControls[] = {
    {"name field", 315, {145, 582.5, 261, 597.5}, is<CKVTTextEdit>()},
    {"preset menu", 330, {262, 583, 274, 597}, is<VSTGUI::COptionMenu>()},
    {"preset arrows", 316, {277, 584, 308, 598}, is<CKVRockerSwitch>()},
    {"save bank", 318, {3, 584, 15, 598}, is<CSaveLoadButton>()},
    {"default bank", 331, {18, 583, 54, 598}, is<CKVKickButton>()},
    {"load bank", 317, {56, 584, 68, 598}, is<CSaveLoadButton>()},
    {"save preset", 320, {73, 584, 85, 598}, is<CSaveLoadButton>()},
    {"default preset", 332, {85, 583, 127, 598}, is<CKVKickButton>()},
    {"load preset", 319, {126, 584, 138, 598}, is<CSaveLoadButton>()},
    {"store A", 333, {320, 584, 332, 598}, is<CKVKickButton>()},
    {"recall A", 335, {342, 584, 354, 598}, is<CKVKickButton>()},
    {"store B", 334, {367, 584, 379, 598}, is<CKVKickButton>()},
    {"recall B", 336, {389, 584, 401, 598}, is<CKVKickButton>()},
    {"manual", 337, {420, 583, 438, 598}, is<CKVKickButton>()},
    {"save MIDI", 324, {3, 564, 15, 578}, is<CSaveLoadButton>()},
    {"default MIDI", 325, {18, 563, 54, 578}, is<CKVKickButton>()},
    {"load MIDI", 323, {56, 564, 68, 578}, is<CSaveLoadButton>()},
    {"channel display", 327, {74, 564, 109, 578}, is<CKVParamDisplay>()},
    {"channel arrows", 327, {109, 564, 140, 578}, is<CKVRockerSwitch>()},
    {"CC display", 321, {145, 563, 261, 577}, is<VSTGUI::CParamDisplay>()},
    {"learn", 322, {262, 563, 284, 578}, is<CKVOnOffButton>()},
    {"forget", 326, {284, 563, 306, 578}, is<CKVOnOffButton>()},
};

// Searches the frame's direct children and returns the first control whose view size equals the
// rectangle, or null if there is none. The match is exact, so a half pixel such as 582.5 counts.
// Views that are no controls fail the cast and are passed over.
VSTGUI::CControl* controlAt(VSTGUI::CFrame* frame, const VSTGUI::CRect& rect)
{
    for (int32_t i = 0; i < frame->getNbViews(); ++i) {
        auto* control = dynamic_cast<VSTGUI::CControl*>(frame->getView(i));
        if (control && control->getViewSize() == rect) return control;
    }
    return nullptr;
}

using BarLayout = BarFixture;

TEST_F(BarLayout, EveryControlSitsAtItsRectangleWithItsTagAndClass)
{
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        VSTGUI::CControl* found = controlAt(editor->getFrame(), e.rect);
        // Has to be the fatal form, because the next lines use the pointer. The first missing
        // control therefore ends the test and the later rows go unchecked.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getTag(), e.tag);
        EXPECT_TRUE(e.isClass(found));
        // The CC display only shows; everything else reports to the editor.
        EXPECT_EQ(found->getListener(), e.tag == 321 ? nullptr : editor);
    }
    // The bar and the four probe views.
    EXPECT_EQ(editor->getFrame()->getNbViews(), 22 + 4);
}

TEST_F(BarLayout, ControlsShowTheirNumberedArtAndTheCurrentPreset)
{
    // Three frames per button, five per rocker, all from the compiled-in art.
    EXPECT_EQ(bar().loadBank->getHeightOfOneImage() * 3,
              bar().loadBank->getBackground()->getHeight());
    EXPECT_EQ(bar().presetArrows->getHeightOfOneImage() * 5,
              bar().presetArrows->getBackground()->getHeight());
    // A height of 0 would pass the product above if the background were 0 high too (0 * 5 == 0),
    // so the height is checked by itself.
    EXPECT_GT(bar().presetArrows->getHeightOfOneImage(), 0);
    EXPECT_GT(bar().manual->getHeightOfOneImage(), 0);
    EXPECT_TRUE(bar().ccDisplay->getBackground()->isLoaded());
    // Each back offset is the control's own left and top from the table above, so the control
    // shows the part of its background that lies where the control itself lies.
    EXPECT_EQ(bar().ccDisplay->getBackOffset(), VSTGUI::CPoint(145, 563));
    EXPECT_EQ(bar().channelDisplay->getBackOffset(), VSTGUI::CPoint(74, 564));
    EXPECT_EQ(bar().presetMenu->getBackOffset(), VSTGUI::CPoint(262, 583));
    EXPECT_EQ(bar().nameField->getBackOffset(), VSTGUI::CPoint(145, 582.5));
    EXPECT_EQ(bar().presetMenu->getStyle(), 0x1E00);

    EXPECT_EQ(bar().presetMenu->getNbEntries(), 36);
    EXPECT_EQ(bar().presetMenu->getNbItemsPerColumn(), 12);
    EXPECT_EQ(bar().presetMenu->getCurrentIndex(), 5);
    EXPECT_STREQ(bar().presetMenu->getEntry(20)->getTitle(), presetName(*controller, 20).c_str());
    EXPECT_STREQ(bar().nameField->getText(), presetName(*controller, 5).c_str());
    // The value is the preset number over the highest number, not over the count: with 36 presets
    // the numbers run from 0 to 35, so preset 5 gives 5 / 35.
    EXPECT_FLOAT_EQ(bar().nameField->getValue(), 5.f / 35.f);
    EXPECT_EQ(bar().nameField->getWheelSteps(), 36);
    EXPECT_EQ(bar().channelDisplay->getWheelSteps(), 18);
    EXPECT_FLOAT_EQ(bar().channelDisplay->getValue(),
                    static_cast<float>(controller->getParamNormalized(327)));
}

TEST_F(BarLayout, NothingIsBuiltIntoNoContainer)
{
    // This editor already has its bar from openEditor, so the second, null container must leave
    // the count at 26. The fixture closes the editor at the end.
    TestEditor* other = openEditor();
    other->openPresetBar(nullptr);
    EXPECT_EQ(other->getFrame()->getNbViews(), 22 + 4);
}

struct SizeCase {
    int32 width, height, expectedWidth, expectedHeight;
};

TEST_F(BarLayout, TheBaseKeepsItsOneSize)
{
    // Built but not opened, so the size comes from the constructor and not from a frame. The false
    // makes the smart pointer take over the reference from new instead of adding one.
    IPtr<TestEditor> plain(new TestEditor(controller), false);
    ViewRect size;
    ASSERT_EQ(plain->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), 312);
    EXPECT_EQ(size.getHeight(), 487);
    EXPECT_EQ(plain->canResize(), kResultTrue);
    // One wish is smaller than the fixed size and one larger; both must come back as 312 by 487,
    // although canResize says yes.
    for (const SizeCase& c : {SizeCase{100, 100, 312, 487}, SizeCase{900, 900, 312, 487}}) {
        // Starts away from the origin to show that the position survives: left 10 and right 110
        // must become left 10 and right 322.
        ViewRect wanted(10, 20, 10 + c.width, 20 + c.height);
        EXPECT_EQ(plain->checkSizeConstraint(&wanted), kResultOk);
        EXPECT_EQ(wanted.left, 10);
        EXPECT_EQ(wanted.getWidth(), c.expectedWidth);
        EXPECT_EQ(wanted.getHeight(), c.expectedHeight);
    }
    ParamID found = 99;
    EXPECT_EQ(plain->findParameter(20, 20, found), kResultFalse);
    IParameterFinder* finder = nullptr;
    ASSERT_EQ(plain->queryInterface(IParameterFinder::iid, reinterpret_cast<void**>(&finder)),
              kResultOk);
    // The static_cast picks the same base the query returns; under multiple inheritance its
    // address can differ from that of the whole object.
    EXPECT_EQ(finder, static_cast<IParameterFinder*>(plain.get()));
    // A successful query hands the caller a reference of its own, which must be given back or the
    // editor would outlive its smart pointer.
    finder->release();
    IPlugView* view = nullptr;
    ASSERT_EQ(plain->queryInterface(IPlugView::iid, reinterpret_cast<void**>(&view)), kResultOk);
    view->release();
}

TEST_F(BarLayout, OnSizeResizesTheFrameAndKeepsTheSize)
{
    // Differs from the 448 by 601 the test editor opens with in both directions, so an ignored
    // call would show.
    ViewRect size(0, 0, 500, 650);
    EXPECT_EQ(editor->onSize(&size), kResultOk);
    EXPECT_EQ(editor->getFrame()->getWidth(), 500);
    EXPECT_EQ(editor->getFrame()->getHeight(), 650);
    ViewRect kept;
    editor->getSize(&kept);
    EXPECT_EQ(kept.getWidth(), 500);
}

TEST_F(BarLayout, ControlGesturesReachTheController)
{
    editor->controlBeginEdit(bar().channelDisplay);
    editor->controlEndEdit(bar().channelDisplay);
    // Compares the whole list, which the fixture emptied after opening the editor. A stray value
    // change between begin and end would fail here as well.
    EXPECT_EQ(controller->calls, (std::vector<Call>{{"begin", 327, 0.0}, {"end", 327, 0.0}}));
}

}  // namespace
}  // namespace Korventon
