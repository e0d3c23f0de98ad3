// The hint line: its link range under the pointer, the double-click on the link, guide mode,
// and a font of its own.

#include <gtest/gtest.h>

#include <string>

#include "displays/ckvt_hit_hint_label.h"
#include "test_support.h"
#include "vstgui/headless.h"

using namespace VSTGUI;
using Calls = std::vector<std::string>;

namespace {

// The link range runs along x and leaves out both ends: a double-click at 170 or 288 is swallowed
// without a report, while one at 200 is reported.
constexpr double kHotMin = 170;
constexpr double kHotMax = 288;
// Both spots lie in row 10, inside the label. They differ only in x: 100 is left of the link
// range, 200 is within it.
const CPoint kPlainSpot(100, 10);
const CPoint kLinkSpot(200, 10);
const CPoint kBelow(200, 30);  // over the other label

struct TagListener : Korventon::RecordingListener {
    void controlTagWillChange(CControl* control) override
    {
        calls.push_back("tag will " + std::to_string(control->getTag()));
    }
    void controlTagDidChange(CControl* control) override
    {
        calls.push_back("tag did " + std::to_string(control->getTag()));
    }
};

class HintLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 400, 40), nullptr);
        ASSERT_TRUE(frame->open(nullptr, kOffscreen));
        screen = HeadlessPlatformFrame::of(frame);
        label = new CKVTHitHintLabel(CRect(0, 0, 400, 20), &listener, 338, kHotMin, kHotMax, "",
                                     nullptr, 0);
        label->setFont(gNormalFontSmaller);
        label->setHoriAlign(kLeftText);
        frame->addView(label);
        other = new CTextLabel(CRect(0, 20, 400, 40), "other");
        other->setFont(gNormalFontSmaller);
        frame->addView(other);
    }
    void TearDown() override { frame->close(); }
    int32_t labelStyle() const { return label->getFont()->getStyle(); }

    TagListener listener;
    CFrame* frame = nullptr;
    HeadlessPlatformFrame* screen = nullptr;
    CKVTHitHintLabel* label = nullptr;
    CTextLabel* other = nullptr;
};

TEST_F(HintLabel, StartsPlainAndEmptyWithItsTagAnnounced)
{
    EXPECT_EQ(listener.calls, (Calls{"tag will -1", "tag did 338"}));
    EXPECT_EQ(label->getTag(), 338);
    EXPECT_EQ(label->getFontColor(), CColor(255, 255, 255, 180));
    EXPECT_EQ(label->getLinkFontColor(), CColor(130, 180, 255, 180));
    EXPECT_STREQ(label->getText(), "");
    EXPECT_STREQ(label->getDefaultText(), "");
    EXPECT_EQ(labelStyle(), kNormalFace);
    EXPECT_FALSE(label->getGuideMode());
}

TEST_F(HintLabel, OnlyADoubleClickStrictlyInsideTheLinkTellsTheListener)
{
    struct Case {
        CButtonState buttons;
        double x;
        CMouseEventResult answer;
        size_t told;
    };
    const CButtonState dbl(kLButton | kDoubleClick);
    const Case cases[] = {
        {kLButton, 200, kMouseEventNotHandled, 0},
        {dbl, kHotMin, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0},
        {dbl, kHotMax, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0},
        {dbl, 100, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 0},
        {dbl, 200, kMouseDownEventHandledButDontNeedMovedOrUpEvents, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        listener.calls.clear();
        listener.values.clear();
        EXPECT_EQ(screen->mouseDown(CPoint(c.x, 10), c.buttons), c.answer);
        screen->mouseUp(CPoint(c.x, 10), c.buttons);
        EXPECT_EQ(listener.values.size(), c.told);
        if (c.told) {
            EXPECT_EQ(listener.calls, (Calls{"value"}));  // no edit bracket
        }
    }
    EXPECT_FLOAT_EQ(listener.values.at(0), 1.f);

    label->setListener(nullptr);
    EXPECT_EQ(screen->mouseDown(kLinkSpot, dbl), kMouseEventNotHandled);
}

TEST_F(HintLabel, ThePointerOverTheLinkUnderlinesOnlyThisLabel)
{
    label->setText("a hint");
    screen->mouseMoved(kPlainSpot);
    EXPECT_STREQ(label->getText(), "");  // entering clears the editor's last text
    EXPECT_EQ(label->getFontColor(), label->getNormalFontColor());
    EXPECT_EQ(labelStyle(), kNormalFace);

    label->setText("kept while moving");
    screen->mouseMoved(kLinkSpot);
    EXPECT_STREQ(label->getText(), "kept while moving");
    EXPECT_EQ(label->getFontColor(), label->getLinkFontColor());
    EXPECT_EQ(labelStyle(), kUnderlineFace);
    EXPECT_EQ(other->getFont()->getStyle(), kNormalFace);
    EXPECT_EQ(gNormalFontSmaller->getStyle(), kNormalFace);
    EXPECT_EQ(label->getFont()->getSize(), gNormalFontSmaller->getSize());

    screen->mouseMoved(kBelow);
    EXPECT_EQ(label->getFontColor(), label->getNormalFontColor());
    EXPECT_EQ(labelStyle(), kNormalFace);
    screen->mouseMoved(kLinkSpot);
    screen->mouseExited();
    EXPECT_EQ(labelStyle(), kNormalFace);
    EXPECT_EQ(gNormalFontSmaller->getStyle(), kNormalFace);
}

TEST_F(HintLabel, TheLinkIsDrawnInTheLinkColourAndUnderlined)
{
    label->setText("MMMMMMMMMM");
    const auto scan = [&](int& lit, int& bluish) {
        frame->idle();
        screen->render();
        lit = bluish = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 400; ++x) {
                const CColor c = screen->getPixel(x, y);
                lit += c.red > 60 || c.blue > 60;
                bluish += c.blue > c.red + 40;
            }
    };
    int plainLit = 0, plainBluish = 0, linkLit = 0, linkBluish = 0;
    screen->mouseMoved(kBelow);
    scan(plainLit, plainBluish);
    label->setDefaultText("MMMMMMMMMM");
    screen->mouseMoved(kLinkSpot);
    scan(linkLit, linkBluish);
    EXPECT_GT(plainLit, 0);
    EXPECT_EQ(plainBluish, 0);
    EXPECT_GT(linkBluish, 0);
    EXPECT_GT(linkLit, plainLit + 20);  // the underline
}

TEST_F(HintLabel, GuideModeIgnoresThePointerAndRecoloursAtOnce)
{
    label->setText("Learn: move a controller");
    label->setGuideMode(true);
    const CButtonState dbl(kLButton | kDoubleClick);
    EXPECT_EQ(screen->mouseDown(kLinkSpot, dbl), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    screen->mouseMoved(kPlainSpot);
    screen->mouseMoved(kLinkSpot);
    screen->mouseMoved(kBelow);
    EXPECT_TRUE(listener.values.empty());
    EXPECT_STREQ(label->getText(), "Learn: move a controller");
    EXPECT_EQ(label->getFontColor(), CColor(255, 255, 255, 180));
    EXPECT_EQ(labelStyle(), kNormalFace);

    const CColor red(255, 0, 0, 255);
    label->setNormalFontColor(red);
    EXPECT_EQ(label->getFontColor(), red);

    // Outside guide mode a new colour waits for the pointer.
    label->setGuideMode(false);
    const CColor green(0, 255, 0, 255);
    label->setNormalFontColor(green);
    EXPECT_EQ(label->getFontColor(), red);
    screen->mouseMoved(kPlainSpot);
    EXPECT_EQ(label->getFontColor(), green);
}

TEST_F(HintLabel, DefaultTextIsCutToItsBufferAndShownOnEntering)
{
    const std::string longText(300, 'x');
    label->setDefaultText(longText.c_str());
    EXPECT_EQ(std::string(label->getDefaultText()), longText.substr(0, 127));
    screen->mouseMoved(kPlainSpot);
    EXPECT_EQ(std::string(label->getText()), longText.substr(0, 127));
    label->setDefaultText(nullptr);
    EXPECT_STREQ(label->getDefaultText(), "");

    label->setDefaultFontColor(CColor(1, 2, 3, 4));
    EXPECT_EQ(label->getLinkFontColor(), CColor(1, 2, 3, 4));
    label->setDirty(false);
    label->setDefaultFontColor(CColor(1, 2, 3, 4));
    EXPECT_FALSE(label->isDirty());
}

}  // namespace
