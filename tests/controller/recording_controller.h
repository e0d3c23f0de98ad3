#pragma once

// A controller whose own edit calls are recorded, as a host binding would see
// them, and an editor that records what it is told.
#include "editors/open_editor.h"
#include "template_controller3.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

#include <ostream>
#include <string>
#include <vector>

namespace Korventon {

struct Call {
    std::string what;  // "set", "perform", "begin", "end", or an editor's "editor"
    Steinberg::Vst::ParamID tag;
    double value;

    bool operator==(const Call& other) const
    {
        return what == other.what && tag == other.tag && value == other.value;
    }
};

inline void PrintTo(const Call& call, std::ostream* os)
{
    *os << call.what << " " << call.tag << " " << call.value;
}

class RecordingController : public Steinberg::Vst::TemplateController3
{
public:
    using ParamID = Steinberg::Vst::ParamID;
    using tresult = Steinberg::tresult;

    tresult PLUGIN_API setParamNormalized(ParamID tag, double value) SMTG_OVERRIDE
    {
        calls.push_back({"set", tag, value});
        return TemplateController3::setParamNormalized(tag, value);
    }
    tresult performEdit(ParamID tag, double value) SMTG_OVERRIDE
    {
        calls.push_back({"perform", tag, value});
        return Steinberg::kResultOk;
    }
    tresult beginEdit(ParamID tag) SMTG_OVERRIDE
    {
        calls.push_back({"begin", tag, 0.0});
        return Steinberg::kResultOk;
    }
    tresult endEdit(ParamID tag) SMTG_OVERRIDE
    {
        calls.push_back({"end", tag, 0.0});
        return Steinberg::kResultOk;
    }

    // The calls of one kind for one tag, in order.
    std::vector<double> values(const std::string& what, ParamID tag) const
    {
        std::vector<double> found;
        for (const Call& call : calls) {
            if (call.what == what && call.tag == tag) found.push_back(call.value);
        }
        return found;
    }

    Steinberg::Vst::Parameter* parameter(ParamID id) { return getParameterObject(id); }
    double row(int preset, ParamID id) const { return presetBank()->presets[preset].value[id]; }

    std::vector<Call> calls;
    using TemplateController3::controllerTempo;
    using TemplateController3::initDone;
    using TemplateController3::lastStopAllValue;
    using TemplateController3::linkActive;
    using TemplateController3::modeParameter;
    using TemplateController3::presetLoading;
    using TemplateController3::speedButtonHeld;
    using TemplateController3::syncActive;
    using TemplateController3::variationParams;
};

// A view without a window that the controller lists as an open editor.
class RecordingOpenEditor : public Steinberg::Vst::EditorView, public Korventon::OpenEditor
{
public:
    using EditorView::EditorView;
    void setParameter(Steinberg::Vst::ParamID tag, double value) SMTG_OVERRIDE
    {
        received.push_back({"editor", tag, value});
    }
    // Opening the window sets every user parameter first; the rest follows.
    std::vector<Call> receivedOf(Steinberg::Vst::ParamID tag) const
    {
        std::vector<Call> found;
        for (const Call& call : received)
            if (call.tag == tag) found.push_back(call);
        return found;
    }
    std::vector<Call> received;
};

// A started controller, as the plug-in object holds it.
inline Steinberg::IPtr<RecordingController> startedController()
{
    Steinberg::IPtr<RecordingController> controller(new RecordingController, false);
    controller->initialize(nullptr);
    controller->calls.clear();
    return controller;
}

}  // namespace Korventon
