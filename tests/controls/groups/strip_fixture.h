#pragma once
// Control strips in an off-screen frame, bound to a small edit controller of real
// parameters.

#include <gtest/gtest.h>

#include <string>

#include "groups/kvtf_options.h"
#include "pluginterfaces/base/ustring.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "public.sdk/source/vst/vstparameters.h"
#include "test_support.h"
#include "vstgui/cframe.h"
#include "vstgui/cparamdisplay.h"

namespace Korventon {

enum Tag : uint32_t { kDepth = 3, kRate = 7, kMix = 11, kUnknown = 999 };

// Depth 0..100 %, Rate 0..10 Hz and Mix 0..50, in whole steps so that their texts are exact.
class StripController : public Steinberg::Vst::EditController
{
public:
    StripController()
    {
        using Steinberg::Vst::RangeParameter;
        parameters.addParameter(
            new RangeParameter(STR16("Depth"), kDepth, STR16("%"), 0, 100, 0, 100));
        parameters.addParameter(
            new RangeParameter(STR16("Rate"), kRate, STR16("Hz"), 0, 10, 0, 10));
        parameters.addParameter(new RangeParameter(STR16("Mix"), kMix, nullptr, 0, 50, 0, 50));
    }
    void retitle(uint32_t tag, const Steinberg::char16* title)
    {
        Steinberg::UString(getParameterObject(tag)->getInfo().title, 128).assign(title);
    }
};

// Options whose two widths the test chooses.
template <typename Base>
struct Sized : Base {
    int displayWidth = 0;
    int labelWidth = 0;
    int getDisplayWidth() const override { return displayWidth; }
    int getLabelWidth() const override { return labelWidth; }
};

// The text a value display prints for its current value.
struct DisplayText : VSTGUI::CParamDisplay {
    static std::string of(const VSTGUI::CParamDisplay* display)
    {
        char text[256] = {};
        (display->*(&DisplayText::valueText))(text);
        return text;
    }
};

class StripTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 300, 300), &editor);
        ASSERT_TRUE(frame->open(nullptr, VSTGUI::kOffscreen));
        strip = Korventon::stripPng(40, 40, {VSTGUI::kRedCColor, VSTGUI::kBlueCColor});
        const VSTGUI::CBitmapResource resource{1, strip.data(), strip.size()};
        VSTGUI::setBitmapResources(&resource, 1);
        bitmap = new VSTGUI::CBitmap(VSTGUI::CResourceDescription(1));
        VSTGUI::setBitmapResources(nullptr, 0);
    }
    void TearDown() override
    {
        frame->close();
        bitmap->forget();
    }
    // Options at (x, y) of w x h with the label above and the display below.
    template <typename Options>
    void place(Options& o, uint32_t tag, double x, double y, int32_t w, int32_t h)
    {
        o.tag = tag;
        o.listener = &listener;
        o.x = x;
        o.y = y;
        o.width = w;
        o.height = h;
        o.labelHeight = 12;
        o.labelYOffset = -14;
        o.labelXOffset = -5;
        o.displayHeight = 10;
        o.displayYOffset = 2;
        o.displayXOffset = -5;
        o.displayWidth = 50;
        o.labelWidth = 52;
        o.background = bitmap;
    }

    Korventon::RecordingEditor editor;
    Korventon::RecordingListener listener;
    StripController controller;
    VSTGUI::CFrame* frame = nullptr;
    std::vector<unsigned char> strip;
    VSTGUI::CBitmap* bitmap = nullptr;
};

}  // namespace Korventon
