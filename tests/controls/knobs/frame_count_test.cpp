// Knobs on a strip that holds more frames than they are built for: the built count decides
// the frame shown and the steps of the quantised value.

#include <functional>

#include "knob_fixture.h"
#include "knobs/c_anim_knob2.h"
#include "knobs/c_anim_knob3.h"
#include "knobs/c_continuous_anim_knob3.h"

using namespace VSTGUI;
using namespace Korventon;

namespace {

// Half of what the strip holds, so a knob that took its count from the bitmap would give different
// frames and steps.
constexpr int kBuiltFrames = 6;

class KnobOnALongerStrip : public KnobTest
{
protected:
    KnobOnALongerStrip() { stripFrames = 2 * kBuiltFrames; }
};

TEST_F(KnobOnALongerStrip, ShowsTheFramesItWasBuiltFor)
{
    const struct {
        const char* name;
        // The strip comes in as an argument because SetUp creates it, while the listener is
        // reached through the captured fixture.
        std::function<CAnimKnob*(CBitmap*)> make;
    } knobs[] = {
        {"anim knob 3",
         [this](CBitmap* s) {
             return new CAnimKnob3(kKnobRect, &listener, 1, kBuiltFrames, kSide, kSide, s,
                                   CPoint());
         }},
        {"continuous knob",
         [this](CBitmap* s) {
             return new CContinuousAnimKnob3(kKnobRect, &listener, 1, kBuiltFrames, kSide, kSide, s,
                                             CPoint());
         }},
        {"anim knob 2",
         [this](CBitmap* s) {
             return new CAnimKnob2(kKnobRect, &listener, 1, kBuiltFrames, kSide, s, CPoint());
         }},
    };
    for (const auto& k : knobs) {
        SCOPED_TRACE(k.name);
        CAnimKnob* knob = add(k.make(strip));
        EXPECT_EQ(knob->getNumSubPixmaps(), kBuiltFrames);
        // The frame is value * 5, rounded: 0.5 gives 2.5 and so frame 3. Counting all 12 strip
        // frames would show frame 11 at 1.0 instead of 5.
        for (const auto& [value, shown] : {std::pair{0.f, 0}, {0.5f, 3}, {1.f, 5}}) {
            knob->setValue(value);
            EXPECT_EQ(shownFrame(knob), shown) << "at " << value;
        }
        frame->removeView(knob);
    }
}

TEST_F(KnobOnALongerStrip, QuantisesToTheFramesItWasBuiltFor)
{
    auto* knob =
        add(new CAnimKnob3(kKnobRect, &listener, 1, kBuiltFrames, kSide, kSide, strip, CPoint()));
    // 0.5037 * 5 = 2.5185 rounds to step 3, so getValue() returns 3 / 5; with 12 frames it would
    // be 6 / 11.
    knob->setValue(0.5037f);
    EXPECT_FLOAT_EQ(knob->getValue(), 3.f / 5.f);
}

}  // namespace
