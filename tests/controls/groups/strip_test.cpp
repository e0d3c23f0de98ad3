// Each strip puts its control, value display and title label where its options say, shows
// the parameter's text and title, follows its own tag only, and answers hit tests.

#include <functional>
#include <memory>

#include "buttons/kvt_on_off_button.h"
#include "groups/kvtf_knob.h"
#include "groups/kvtf_on_off_button.h"
#include "groups/kvtf_slider.h"
#include "knobs/c_anim_knob3.h"
#include "strip_fixture.h"
#include "switches/ckvt_vertical_switch.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// The tests open knob, slider and button strips in an off-screen frame and check the three views
// each one adds. The shared checks run once per entry of a table of kinds, whose functions build
// the options, make the strip and recognise its control. The set's open() calls them in that order
// and then opens the strip on the frame and the controller. The class is named ahead because those
// functions take a reference to it while it holds the table. Further tests use single strips as
// local objects to cover the states before opening, without a parameter and after closing.
class StripSet;

// One kind of strip: its options, the strip on them, and whether the control is the right one.
struct Kind {
    const char* name;
    std::function<KVTFControlOptions*(StripSet&, uint32_t, double, double, int32_t, int32_t)>
        options;
    std::function<KVTFControl*(KVTFControlOptions*)> make;
    std::function<bool(CControl*)> isItsControl;
    float value;       // one the control keeps as it is
    const char* text;  // Depth's text of value
};

class StripSet : public StripTest
{
public:
    template <typename Options>
    Sized<Options>* options(uint32_t tag, double x, double y, int32_t w, int32_t h)
    {
        auto* o = new Sized<Options>();
        kept.emplace_back(o);
        place(*o, tag, x, y, w, h);
        return o;
    }
    KVTFControl* open(const Kind& kind, uint32_t tag, double x, double y, int32_t w, int32_t h)
    {
        strips.emplace_back(kind.make(kind.options(*this, tag, x, y, w, h)));
        strips.back()->doOpen(frame, &controller);
        return strips.back().get();
    }
    std::vector<std::unique_ptr<KVTFControlOptions>> kept;
    std::vector<std::unique_ptr<KVTFControl>> strips;
    static const Kind kinds[3];
};

class Strips : public StripSet, public ::testing::WithParamInterface<int>
{};

const Kind StripSet::kinds[3] = {
    {"knob",
     [](StripSet& t, uint32_t tag, double x, double y, int32_t w, int32_t h) {
         auto* o = t.options<KVTFKnobOptions>(tag, x, y, w, h);
         o->frameCount = 2;
         o->bitmap = t.bitmap;
         o->defaultValue = 0.3f;
         o->wheelStep = 0.05f;
         o->fineWheelFactor = 0.2f;
         o->dragRangeFactor = 2.f;
         return static_cast<KVTFControlOptions*>(o);
     },
     [](KVTFControlOptions* o) -> KVTFControl* {
         return new KVTFKnob(static_cast<KVTFKnobOptions*>(o));
     },
     [](CControl* c) { return dynamic_cast<CAnimKnob3*>(c) != nullptr; }, 0.25f, "25"},
    {"slider",
     [](StripSet& t, uint32_t tag, double x, double y, int32_t w, int32_t h) {
         auto* o = t.options<KVTFSliderOptions>(tag, x, y, w, h);
         o->frameCount = 2;
         o->bitmap = t.bitmap;
         o->defaultValue = 0.7f;
         return static_cast<KVTFControlOptions*>(o);
     },
     [](KVTFControlOptions* o) -> KVTFControl* {
         return new KVTFSlider(static_cast<KVTFSliderOptions*>(o));
     },
     [](CControl* c) { return dynamic_cast<CKVTVerticalSwitch*>(c) != nullptr; }, 1.f, "100"},
    {"button",
     [](StripSet& t, uint32_t tag, double x, double y, int32_t w, int32_t h) {
         auto* o = t.options<KVTFOnOffButtonOptions>(tag, x, y, w, h);
         o->bitmap = t.bitmap;
         return static_cast<KVTFControlOptions*>(o);
     },
     [](KVTFControlOptions* o) -> KVTFControl* {
         return new KVTFOnOffButton(static_cast<KVTFOnOffButtonOptions*>(o));
     },
     [](CControl* c) { return dynamic_cast<KVTOnOffButton*>(c) != nullptr; }, 1.f, "100"},
};

// Where the three views of a strip go for a corner and a size.
struct Placement {
    double x, y;
    int32_t w, h;
    CRect control, display, label;
};

// With the corner at y 30, the label starts at 30 - 14 = 16 and the display at 30 + 40 + 2 = 72.
// With height -40 from y 150, the display starts at 150 - 40 + 2 = 112 and the label at 136, both
// within the control's own 110 to 150.
const Placement kPlacements[] = {
    // Positive sizes: the label 14 px above, the display 2 px below, both 5 px to the left.
    {20, 30, 40, 40, CRect(20, 30, 60, 70), CRect(15, 72, 65, 82), CRect(15, 16, 67, 28)},
    // Negative sizes extend left and up from the corner; the display sits below y + height.
    {120, 150, -40, -40, CRect(80, 110, 120, 150), CRect(115, 112, 165, 122),
     CRect(115, 136, 167, 148)},
};

TEST_P(Strips, OpenPutsControlDisplayAndLabelAtTheirPlaces)
{
    const Kind& kind = kinds[GetParam()];
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.x);
        const int32_t before = frame->getNbViews();
        KVTFControl* s = open(kind, kDepth, p.x, p.y, p.w, p.h);
        ASSERT_EQ(frame->getNbViews(), before + 3);
        ASSERT_TRUE(kind.isItsControl(s->getControl()));
        EXPECT_EQ(s->getControl()->getViewSize(), p.control);
        EXPECT_EQ(s->getControl()->getTag(), static_cast<int32_t>(kDepth));
        EXPECT_EQ(s->getControl()->getListener(), &listener);
        EXPECT_EQ(s->getValueDisplay()->getViewSize(), p.display);
        EXPECT_EQ(s->getTitleLabel()->getViewSize(), p.label);
        for (CParamDisplay* text :
             {s->getValueDisplay(), static_cast<CParamDisplay*>(s->getTitleLabel())}) {
            EXPECT_EQ(text->getBackground(), bitmap);
            EXPECT_EQ(text->getHoriAlign(), kCenterText);
            EXPECT_EQ(text->getBackOffset(), text->getViewSize().getTopLeft());
            EXPECT_EQ(text->getFont(), gNormalFontVerySmall);
            EXPECT_TRUE(frame->isChild(text));
        }
        EXPECT_STREQ(s->getTitleLabel()->getText(), "Depth");
        EXPECT_EQ(s->getEditController(), &controller);
    }
}

TEST_P(Strips, BackgroundOffsetShiftsTheTextsBackgrounds)
{
    const Kind& kind = kinds[GetParam()];
    KVTFControlOptions* o = kind.options(*this, kRate, 20, 30, 40, 40);
    o->backgroundOffset = CPoint(7, -3);
    strips.emplace_back(kind.make(o));
    strips.back()->doOpen(frame, &controller);
    EXPECT_EQ(strips.back()->getValueDisplay()->getBackOffset(), CPoint(22, 69));
    EXPECT_EQ(strips.back()->getTitleLabel()->getBackOffset(), CPoint(22, 13));
}

TEST_P(Strips, UpdateOfItsTagMovesControlAndDisplayAndOfAnotherNothing)
{
    const Kind& kind = kinds[GetParam()];
    KVTFControl* s = open(kind, kDepth, 20, 30, 40, 40);
    s->getValueDisplay()->setDirty(false);
    s->doUpdate(kRate, kind.value);
    EXPECT_EQ(s->getControl()->getValue(), 0.f);
    EXPECT_EQ(s->getValueDisplay()->getValue(), 0.f);
    EXPECT_FALSE(s->getValueDisplay()->isDirty());
    EXPECT_EQ(DisplayText::of(s->getValueDisplay()), "0");

    s->doUpdate(kDepth, kind.value);
    EXPECT_EQ(s->getControl()->getValue(), kind.value);
    EXPECT_EQ(s->getValueDisplay()->getValue(), kind.value);
    EXPECT_TRUE(s->getValueDisplay()->isDirty());
    // The parameter's own text, without its units.
    EXPECT_EQ(DisplayText::of(s->getValueDisplay()), kind.text);
}

TEST_P(Strips, FindParameterAnswersTheTagOnlyOverTheControl)
{
    const Kind& kind = kinds[GetParam()];
    KVTFControl* s = open(kind, kMix, 20, 30, 40, 40);
    struct Probe {
        CPoint at;
        int32_t answer;
        uint32_t tag;
    };
    const uint32_t untouched = 12345;
    for (Probe probe :
         {Probe{{20, 30}, 0, kMix}, Probe{{59, 69}, 0, kMix}, Probe{{60, 50}, 1, untouched},
          Probe{{30, 20}, 1, untouched}, Probe{{30, 75}, 1, untouched}}) {
        uint32_t tag = untouched;
        EXPECT_EQ(s->doFindParameter(probe.at, tag), probe.answer)
            << probe.at.x << "," << probe.at.y;
        EXPECT_EQ(tag, probe.tag);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Strips, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(Strips::kinds[param.param].name);
                         });

TEST_F(StripSet, KnobAndSliderTakeTheirSettingsFromTheOptions)
{
    auto* knob = dynamic_cast<CAnimKnob3*>(open(kinds[0], kDepth, 20, 30, -40, 40)->getControl());
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->getDefaultValue(), 0.3f);
    EXPECT_EQ(knob->wheelStep, 0.05f);
    EXPECT_EQ(knob->fineWheelFactor, 0.2f);
    EXPECT_EQ(knob->dragRangeFactor, 2.f);
    EXPECT_EQ(knob->getBitmapWidth(), 40);
    EXPECT_EQ(knob->getNumSubPixmaps(), 2);
    EXPECT_EQ(knob->getHeightOfOneImage(), 40);

    auto* slider =
        dynamic_cast<CKVTVerticalSwitch*>(open(kinds[1], kRate, 120, 30, 40, -40)->getControl());
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->inverted);
    EXPECT_EQ(slider->getDefaultValue(), 0.7f);
    EXPECT_EQ(slider->getNumSubPixmaps(), 2);
    EXPECT_EQ(slider->getHeightOfOneImage(), 40);
}

TEST_F(StripSet, KnobWithADragRangeFactorOfZeroDragsAtTheDefaultRate)
{
    auto* o = static_cast<KVTFKnobOptions*>(kinds[0].options(*this, kDepth, 20, 30, 40, 40));
    o->dragRangeFactor = 0.f;
    strips.emplace_back(kinds[0].make(o));
    strips.back()->doOpen(frame, &controller);
    CControl* knob = strips.back()->getControl();
    knob->setValue(0.5f);
    auto* screen = VSTGUI::HeadlessPlatformFrame::of(frame);
    screen->mouseDown(CPoint(40, 50), kLButton);
    screen->mouseMoved(CPoint(40, 0), kLButton);
    screen->mouseUp(CPoint(40, 0), kLButton);
    // 50 px of the default travel of 1000 px.
    EXPECT_EQ(listener.values.front(), 0.5f);
    EXPECT_NEAR(listener.values.back(), 0.55f, 1e-5f);
}

TEST_F(StripTest, BeforeOpeningNothingIsShownAndNothingAnswers)
{
    Sized<KVTFOnOffButtonOptions> o;
    place(o, kDepth, 20, 30, 40, 40);
    KVTFOnOffButton s(&o);
    EXPECT_EQ(s.getTag(), kDepth);
    s.setName("Ignored");
    s.setValueToStringProc(nullptr, nullptr);
    s.doUpdate(kDepth, 1.0);
    s.refresh(true);
    CPoint at(30, 40);
    uint32_t tag = kUnknown;
    EXPECT_EQ(s.doFindParameter(at, tag), 1);
    EXPECT_EQ(tag, kUnknown);
    EXPECT_EQ(s.getControl(), nullptr);
    EXPECT_EQ(frame->getNbViews(), 0);
}

// A tag without a parameter object (or no controller at all) opens without a title and the
// display falls back to the plain number.
TEST_F(StripTest, ATagWithoutParameterOpensUntitledWithThePlainNumber)
{
    Sized<KVTFOnOffButtonOptions> unknown, noController;
    place(unknown, kUnknown, 20, 30, 40, 40);
    place(noController, kDepth, 120, 30, 40, 40);
    KVTFOnOffButton a(&unknown), b(&noController);
    a.doOpen(frame, &controller);
    b.doOpen(frame, nullptr);
    for (KVTFControl* s : {static_cast<KVTFControl*>(&a), static_cast<KVTFControl*>(&b)}) {
        EXPECT_STREQ(s->getTitleLabel()->getText(), "");
        s->doUpdate(s->getTag(), 1.0);
        EXPECT_EQ(DisplayText::of(s->getValueDisplay()), "1.00");
    }
}

TEST_F(StripTest, NameAndTextCallbackReachTheOpenedViews)
{
    Sized<KVTFOnOffButtonOptions> o;
    place(o, kDepth, 20, 30, 40, 40);
    KVTFOnOffButton s(&o);
    s.doOpen(frame, &controller);
    s.setName("Deep");
    EXPECT_STREQ(s.getTitleLabel()->getText(), "Deep");
    static const std::string shown("shown");
    s.setValueToStringProc(
        [](float, char text[256], void* data) {
            std::snprintf(text, 256, "%s", static_cast<const std::string*>(data)->c_str());
            return true;
        },
        const_cast<std::string*>(&shown));
    EXPECT_EQ(DisplayText::of(s.getValueDisplay()), "shown");
}

TEST_F(StripTest, CloseLetsGoOfTheViewsAndLeavesThemToTheContainer)
{
    Sized<KVTFKnobOptions> o;
    place(o, kDepth, 20, 30, 40, 40);
    o.frameCount = 2;
    o.bitmap = bitmap;
    KVTFKnob s(&o);
    s.doOpen(frame, &controller);
    CControl* knob = s.getControl();
    s.doClose();
    EXPECT_EQ(s.getControl(), nullptr);
    EXPECT_EQ(s.getValueDisplay(), nullptr);
    EXPECT_EQ(s.getTitleLabel(), nullptr);
    EXPECT_EQ(frame->getNbViews(), 3);
    s.doUpdate(kDepth, 1.0);
    EXPECT_EQ(knob->getValue(), 0.f);
    CPoint at(30, 40);
    uint32_t tag = kUnknown;
    EXPECT_EQ(s.doFindParameter(at, tag), 1);
}

}  // namespace
