// Where a slider draws its handle for a value, in both orientations and both constructor
// forms, and how resizing and copying keep the track.

#include "slider_fixture.h"

using namespace VSTGUI;
using Korventon::kHorizontalView;
using Korventon::kVerticalView;
using Korventon::SliderFrame;

namespace {

struct DrawCase {
    const char* name;
    bool horizontal;
    // From the handle's start and end positions, else from a track inset and length.
    bool fromPositions;
    long first;   // iMinPos, unused for the inset form
    long second;  // iMaxPos or the track length
    CPoint offsetHandle;
    long style;
    float value;
    CRect handle;  // frame coordinates
};

// Inset rows: the middle is 20 + .5 * 90 = 65, and an inset of 5 with length 90 ends at 25 + 80 =
// 105. With the minimum at the bottom, .25 gives 20 + .75 * 90 = 87.5, drawn at 87. The vertical
// position rows fit a travel of 110 - 30 = 80 counted from the view's top at 20 and held at 30 or
// below it: .0625 gives 25, so the handle stays at 30, and 1 gives 100.
const DrawCase kDrawCases[] = {
    {"vertical_at_minimum", false, false, 0, 100, {0, 0}, kSliderVertical, 0.f, {10, 20, 30, 30}},
    {"vertical_middle", false, false, 0, 100, {0, 0}, kSliderVertical, .5f, {10, 65, 30, 75}},
    {"vertical_at_maximum", false, false, 0, 100, {0, 0}, kSliderVertical, 1.f, {10, 110, 30, 120}},
    {"vertical_minimum_at_bottom",
     false,
     false,
     0,
     100,
     {0, 0},
     kSliderVertical | kSliderMinAtBottom,
     .25f,
     {10, 87, 30, 97}},
    {"vertical_inset_track", false, false, 0, 90, {0, 5}, kSliderVertical, 1.f, {10, 105, 30, 115}},
    {"vertical_positions_held_at_start",
     false,
     true,
     30,
     110,
     {},
     kSliderVertical,
     .0625f,
     {10, 30, 30, 40}},
    {"vertical_positions_at_maximum",
     false,
     true,
     30,
     110,
     {},
     kSliderVertical,
     1.f,
     {10, 100, 30, 110}},
    {"horizontal_positions_middle",
     true,
     true,
     10,
     100,
     {},
     kSliderHorizontal,
     .5f,
     {55, 10, 65, 30}},
    {"horizontal_positions_at_maximum",
     true,
     true,
     10,
     100,
     {},
     kSliderHorizontal,
     1.f,
     {100, 10, 110, 30}},
    {"horizontal_minimum_at_right",
     true,
     false,
     0,
     100,
     {0, 0},
     kSliderHorizontal | kSliderMinAtRight,
     .2f,
     {82, 10, 92, 30}},
};

class SliderDrawing : public SliderFrame, public ::testing::WithParamInterface<DrawCase>
{
protected:
    KVTSlider* make(const DrawCase& c)
    {
        const CRect& view = c.horizontal ? kHorizontalView : kVerticalView;
        CBitmap* handle = c.horizontal ? horizontalHandle : verticalHandle;
        CBitmap* track = c.horizontal ? horizontalTrack : verticalTrack;
        if (c.fromPositions)
            return new KVTSlider(view, &listener, 1, c.first, c.second, handle, track, CPoint(),
                                 c.style);
        return new KVTSlider(view, &listener, 1, c.offsetHandle, c.second, handle, track, CPoint(),
                             c.style);
    }
};

TEST_P(SliderDrawing, DrawsTheHandleWhereTheValuePutsIt)
{
    const DrawCase& c = GetParam();
    place(make(c), c.value);
    expectHandleAt(c.horizontal ? kHorizontalView : kVerticalView, c.handle);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderDrawing, ::testing::ValuesIn(kDrawCases),
                         Korventon::CaseName());

TEST_F(SliderFrame, OrientedSlidersAddTheirAxisToTheStyle)
{
    KVTHorizontalSlider horizontal(kHorizontalView, nullptr, 0, 10, 100, horizontalHandle,
                                   horizontalTrack, CPoint(), kSliderMinAtRight);
    KVTVerticalSlider vertical(kVerticalView, nullptr, 0, CPoint(), 100, verticalHandle,
                               verticalTrack, CPoint(), 0);
    EXPECT_EQ(horizontal.getStyle(), kSliderHorizontal | kSliderMinAtRight);
    EXPECT_EQ(vertical.getStyle(), kSliderVertical);
    EXPECT_TRUE(vertical.isTypeOf("KVTSlider"));
    EXPECT_TRUE(vertical.isTypeOf("CControl"));
    EXPECT_FALSE(vertical.isTypeOf("CKnob"));
}

TEST_F(SliderFrame, ResizingLaysTheTrackOverTheNewLength)
{
    // A short track first: 40 px of travel in a view too small for the bitmaps.
    auto* slider = place(new KVTSlider(CRect(10, 20, 50, 60), &listener, 1, CPoint(0, 0), 50,
                                       verticalHandle, verticalTrack, CPoint(), kSliderVertical),
                         1.f);
    ASSERT_TRUE(slider->sizeToFit());
    EXPECT_EQ(slider->getViewSize(), kVerticalView);
    EXPECT_EQ(slider->getMouseableArea(), kVerticalView);
    repaint();
    expectHandleAt(kVerticalView, CRect(10, 110, 30, 120));

    // An inset is kept at both ends.
    slider->setOffsetHandle(CPoint(0, 5));
    slider->setViewSize(CRect(10, 20, 30, 121));
    slider->setViewSize(kVerticalView);
    repaint();
    expectHandleAt(kVerticalView, CRect(10, 105, 30, 115));
}

TEST_F(SliderFrame, SizeToFitNeedsABackground)
{
    KVTSlider slider(CRect(0, 0, 5, 5), nullptr, 0, CPoint(), 100, verticalHandle, nullptr,
                     CPoint(), kSliderVertical);
    EXPECT_FALSE(slider.sizeToFit());
    EXPECT_EQ(slider.getViewSize(), CRect(0, 0, 5, 5));
}

TEST_F(SliderFrame, CopyKeepsTheTrackAndSettingsButNotTheWheelTuning)
{
    KVTSlider original(kVerticalView, &listener, 3, CPoint(0, 5), 90, verticalHandle, verticalTrack,
                       CPoint(), kSliderVertical | kSliderMinAtBottom);
    original.setFreeClick(false);
    original.setDrawTransparentHandle(false);
    original.setZoomFactor(4.f);
    original.wheelStep = 0.05f;
    original.fineWheelFactor = 0.5f;
    original.setValueNormalized(0.f);
    const int32_t handleRefs = verticalHandle->getNbReference();

    auto* copy = dynamic_cast<KVTSlider*>(original.newCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(verticalHandle->getNbReference(), handleRefs + 1);
    EXPECT_EQ(copy->getHandle(), verticalHandle);
    EXPECT_FALSE(copy->getFreeClick());
    EXPECT_FALSE(copy->getDrawTransparentHandle());
    EXPECT_EQ(copy->getZoomFactor(), 4.f);
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_EQ(copy->wheelStep, 0.01f);
    EXPECT_EQ(copy->fineWheelFactor, 0.1f);
    place(copy, 0.f);
    // Value 0 with the minimum at the bottom: the handle rests at the end of the inset track.
    expectHandleAt(kVerticalView, CRect(10, 105, 30, 115));
}

TEST_F(SliderFrame, SwappingTheHandleMovesTheReference)
{
    CBitmap* other = Korventon::solidBitmap(20, 10, Korventon::kHandle);
    {
        KVTSlider slider(kVerticalView, nullptr, 0, CPoint(), 100, verticalHandle, verticalTrack,
                         CPoint(), kSliderVertical);
        const int32_t before = verticalHandle->getNbReference();
        slider.setHandle(other);
        EXPECT_EQ(verticalHandle->getNbReference(), before - 1);
        EXPECT_EQ(other->getNbReference(), 2);
        slider.setHandle(other);
        EXPECT_EQ(other->getNbReference(), 2);
    }
    EXPECT_EQ(other->getNbReference(), 1);
    other->forget();
}

}  // namespace
