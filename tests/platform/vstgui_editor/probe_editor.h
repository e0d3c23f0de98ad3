#pragma once
// An editor view for the tests of the SDK's editor view and of the wrappers that host it:
// its frame draws off-screen and holds one view that records keys, wheel turns and
// redraws; its controller records the edits the frame reports.

#include "public.sdk/source/vst/vstguieditor.h"
#include "vstgui/cframe.h"

#include <string>
#include <vector>

namespace Korventon {

// A view that takes keys and wheel turns and counts its redraws.
class ProbeView : public VSTGUI::CView
{
public:
    explicit ProbeView(const VSTGUI::CRect& rect) : CView(rect) {}
    void draw(VSTGUI::CDrawContext*) override { ++draws; }
    int32_t onKeyDown(VSTGUI::VstKeyCode& key) override
    {
        keys.push_back(key);
        return 1;
    }
    bool onWheel(const VSTGUI::CPoint&, const VSTGUI::CMouseWheelAxis&, const float& distance,
                 const VSTGUI::CButtonState&) override
    {
        wheel += distance;
        return true;
    }
    int draws = 0;
    float wheel = 0;
    std::vector<VSTGUI::VstKeyCode> keys;
};

class RecordingController : public Steinberg::Vst::EditController
{
public:
    std::vector<std::string> edits;
    Steinberg::tresult beginEdit(Steinberg::Vst::ParamID id) override
    {
        edits.push_back("begin " + std::to_string(id));
        return Steinberg::kResultOk;
    }
    Steinberg::tresult endEdit(Steinberg::Vst::ParamID id) override
    {
        edits.push_back("end " + std::to_string(id));
        return Steinberg::kResultOk;
    }
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;
};

// An editor of a fixed size whose frame draws off-screen, whatever window
// it is given.
inline Steinberg::ViewRect editorSize{0, 0, 448, 601};

class TestEditor : public Steinberg::Vst::VSTGUIEditor
{
public:
    explicit TestEditor(Steinberg::Vst::EditController* owner) : VSTGUIEditor(owner, &editorSize) {}
    bool PLUGIN_API open(void*, const VSTGUI::PlatformType&) override
    {
        ++opens;
        if (refuseOpen) return false;
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 448, 601), this);
        probe = new ProbeView(VSTGUI::CRect(10, 10, 60, 60));
        frame->addView(probe);
        frame->setFocusView(probe);
        return frame->open(nullptr, VSTGUI::kOffscreen);
    }
    void PLUGIN_API close() override
    {
        ++closes;
        if (frame) frame->close();
        frame = nullptr;
        probe = nullptr;
    }
    VSTGUI::CFrame* getFrameForTest() const { return frame; }
    ProbeView* probe = nullptr;
    int opens = 0;
    int closes = 0;
    bool refuseOpen = false;
};

inline Steinberg::IPlugView* PLUGIN_API RecordingController::createView(Steinberg::FIDString)
{
    return new TestEditor(this);
}

}  // namespace Korventon
