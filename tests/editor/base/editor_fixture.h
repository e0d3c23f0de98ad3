/*
 * Records what the preset bar asks of its controller and stands in for the window, the file
 * dialogs and the alerts around it. A gesture on a TestEditor's bar reaches BarController, which
 * notes the outermost call in ops and lets RecordingController do the work. A changed parameter
 * then travels back to the editors listed in the controller. BarFixture holds these pieces
 * together, and its tests compare ops, calls and dialog requests with what they expect.
 */
#pragma once
// A started controller that records what the bar asks of it and hands every change on to
// the bar editors open on it, and a small editor that opens the bar in an off-screen frame
// next to a few probe views standing in for the rest of the window.
#include "store_fixture.h"

#include "bar_layout.h"
#include "editor_art.h"
#include "midi_names.h"
#include "kvt_preset_system_editor3.h"

#include "scripted_entry.h"
#include "test_support.h"
#include "desktop/warning_alert.h"
#include "vstgui/cfileselector.h"
#include "vstgui/cframe.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korventon {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;
using Ops = std::vector<std::string>;

class BarController : public RecordingController
{
public:
    // The base stores the value first, so an editor that reads the controller during its refresh
    // finds the new state. The loop runs over the live list, so no editor may be opened or closed
    // from within setParameter.
    tresult PLUGIN_API setParamNormalized(ParamID tag, double value) SMTG_OVERRIDE
    {
        tresult result = RecordingController::setParamNormalized(tag, value);
        for (KVTPresetSystemEditor3* editor : editors) editor->setParameter(tag, value);
        return result;
    }

// Records the bar's own calls, not the calls the controller makes within them.
#define KVT_RECORDED(result, name, params, args, text)                                             \
    result name params SMTG_OVERRIDE                                                               \
    {                                                                                              \
        if (depth == 0) ops.push_back(text);                                                       \
        ++depth;                                                                                   \
        struct Leave {                                                                             \
            int& d;                                                                                \
            ~Leave() { --d; }                                                                      \
        } leave{depth};                                                                            \
        return RecordingController::name args;                                                     \
    }
    // The depth is tested before it is raised, and Leave lowers it on every way out. If loadBank
    // calls setPresetNo inside, ops gets the loadBank line alone; two calls one after the other
    // give two lines. Tests compare these texts literally, so a changed wording here must be
    // changed there too. Names and paths must not be null, as they are made into strings.
    KVT_RECORDED(void, setPresetNo, (long n), (n), "setPresetNo " + std::to_string(n))
    KVT_RECORDED(void, setPresetName, (const char* n), (n), "setPresetName " + std::string(n))
    KVT_RECORDED(void, setPresetName, (const char* n, long i), (n, i),
                 "setPresetName " + std::string(n) + " of " + std::to_string(i))
    KVT_RECORDED(bool, loadBank, (const char* p, bool r), (p, r),
                 "loadBank " + std::string(p) + (r ? " reversed" : ""))
    KVT_RECORDED(bool, loadPreset, (const char* p, bool r), (p, r),
                 "loadPreset " + std::string(p) + (r ? " reversed" : ""))
    KVT_RECORDED(bool, loadMidi, (const char* p, bool r), (p, r),
                 "loadMidi " + std::string(p) + (r ? " reversed" : ""))
    KVT_RECORDED(bool, saveBank, (const char* p), (p), "saveBank " + std::string(p))
    KVT_RECORDED(bool, savePreset, (const char* p), (p), "savePreset " + std::string(p))
    KVT_RECORDED(bool, saveMidi, (const char* p), (p), "saveMidi " + std::string(p))
    KVT_RECORDED(bool, saveDefaultBank, (), (), "saveDefaultBank")
    KVT_RECORDED(bool, resetDefaultBank, (), (), "resetDefaultBank")
    KVT_RECORDED(bool, saveDefaultPreset, (), (), "saveDefaultPreset")
    KVT_RECORDED(bool, resetDefaultPreset, (), (), "resetDefaultPreset")
    KVT_RECORDED(bool, saveDefaultMidi, (), (), "saveDefaultMidi")
    KVT_RECORDED(bool, resetDefaultMidi, (), (), "resetDefaultMidi")
    KVT_RECORDED(bool, storeA, (), (), "storeA")
    KVT_RECORDED(bool, storeB, (), (), "storeB")
    KVT_RECORDED(bool, recallA, (), (), "recallA")
    KVT_RECORDED(bool, recallB, (), (), "recallB")
    KVT_RECORDED(void, beginLearn, (), (), "beginLearn")
    KVT_RECORDED(void, endLearn, (), (), "endLearn")
    KVT_RECORDED(void, beginCancel, (), (), "beginCancel")
    KVT_RECORDED(void, endCancel, (), (), "endCancel")
    KVT_RECORDED(void, initMidi, (), (), "initMidi")
    KVT_RECORDED(void, setIniMidi, (), (), "setIniMidi")
#undef KVT_RECORDED

    // The bar's notifications: the calls of bar tags, in order.
    std::vector<Call> barNotifications() const
    {
        std::vector<Call> found;
        for (const Call& call : calls) {
            // Both ends of the tag range count. The begin and end of a gesture are left out, as
            // are parameters outside the bar.
            if (call.what == "set" && call.tag >= kNameFieldTag && call.tag <= kManualTag)
                found.push_back(call);
        }
        return found;
    }
    // Leaves editors and depth alone: the first is wiring and not a record, and the second must
    // stay in step with the calls still running.
    void clearRecords()
    {
        ops.clear();
        calls.clear();
    }

    // Plain pointers without ownership; an editor has to be taken out before it is released.
    std::vector<KVTPresetSystemEditor3*> editors;
    Ops ops;
    // How many recorded calls are under way; 0 means that the next one comes from outside the
    // controller.
    int depth = 0;
};

// Tags of the probe views besides the Drive knob (kDriveId): a knob without MIDI, a control
// the controller does not know.
constexpr int32_t kUnassignedId = 15;
constexpr int32_t kForeignTag = -5;
// The four probes stand in a row, 50 pixels square with gaps of 10, far above the bar, whose
// highest control starts at y = 563.
const VSTGUI::CRect kDriveRect(10, 10, 60, 60);
const VSTGUI::CRect kUnassignedRect(70, 10, 120, 60);
const VSTGUI::CRect kForeignRect(130, 10, 180, 60);
const VSTGUI::CRect kPlainViewRect(190, 10, 240, 60);
// Nothing lies here.
const VSTGUI::CPoint kEmptySpot(300, 300);

class TestEditor : public KVTPresetSystemEditor3
{
public:
    using KVTPresetSystemEditor3::KVTPresetSystemEditor3;
    // Ignores both arguments and opens off-screen. The three tagged probes and the plain view go
    // in before the bar, and they are the 4 that the layout test adds to the 22 controls.
    bool PLUGIN_API open(void*, const VSTGUI::PlatformType&) override
    {
        // Large enough for the whole bar, whose controls reach to x = 438 and y = 598. The editor
        // itself is passed in as the frame's listener.
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 448, 601), this);
        addProbe(kDriveRect, kDriveId);
        addProbe(kUnassignedRect, kUnassignedId);
        addProbe(kForeignRect, kForeignTag);
        frame->addView(new VSTGUI::CView(kPlainViewRect));
        const bool opened = frame->open(nullptr, VSTGUI::kOffscreen);
        openPresetBar(frame);
        return opened;
    }
    void PLUGIN_API close() override
    {
        // The bar goes first, while the frame that holds its controls still exists. Clearing the
        // pointer afterwards keeps the editor from using a closed frame.
        closePresetBar();
        if (frame) frame->close();
        frame = nullptr;
    }
    const PresetBarControls& controls() const { return bar; }
    VSTGUI::HeadlessPlatformFrame* window() const
    {
        return VSTGUI::HeadlessPlatformFrame::of(frame);
    }
    // Sends the timer's message by hand, so a test gets exactly one tick when it wants it and does
    // not wait for a real timer.
    void tick() { notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer); }
    const VSTGUI::CColor& colourOfText() const { return textColor; }
    const VSTGUI::CColor& colourOfInactive() const { return inactiveColor; }
    const VSTGUI::CColor& colourOfActivity() const { return activityColor; }

private:
    void addProbe(const VSTGUI::CRect& place, int32_t tag)
    {
        // Made without a listener, so the tag is all that ties the probe to a parameter.
        auto* probe = new VSTGUI::CParamDisplay(place);
        probe->setTag(tag);
        frame->addView(probe);
    }
};

// Answers every dialog from a script and records what it was asked.
struct ScriptedDialogs : VSTGUI::IFileDialogRunner {
    std::vector<VSTGUI::FileDialogRequest> requests;
    std::vector<std::string> answer;  // empty: cancelled
    bool acceptProposal = false;      // answer with the start folder and the proposed name
    // The request is noted before the answer is chosen, so a cancelled dialog counts too. An
    // answer is not used up: it serves each later dialog until the test changes it.
    std::vector<std::string> run(const VSTGUI::FileDialogRequest& request) override
    {
        requests.push_back(request);
        // Takes precedence over answer. The two parts are joined without a separator, so the start
        // folder has to end in one.
        if (acceptProposal) return {request.initialDirectory + request.defaultSaveName};
        return answer;
    }
};

struct RecordingAlert : Korventon::IAlertRunner {
    std::vector<Korventon::AlertRequest> shown;
    // Returns at once, so an alert cannot hold up a test.
    void show(const Korventon::AlertRequest& request) override { shown.push_back(request); }
};

std::string ccText(const VSTGUI::CParamDisplay* display);
std::string presetName(BarController& c, long n);

class BarFixture : public ::testing::Test
{
protected:
    BarFixture();
    ~BarFixture() override;

    TestEditor* openEditor();
    void closeEditor(TestEditor* editor);
    // Reads the controls of the editor the constructor opened. Those of a further editor are
    // reached through the pointer openEditor returned.
    const PresetBarControls& bar() const { return editor->controls(); }
    VSTGUI::HeadlessPlatformFrame* window() const { return editor->window(); }
    // A control of the bar by its place in the window.
    VSTGUI::CControl* control(BarSlot slot) const;
    static VSTGUI::CPoint centre(BarSlot slot) { return barPlace(slot).rect().getCenter(); }

    Korventon::ManualClock clock;
    // Declared before the controller and so destroyed after it; the folders are still there when
    // the controller goes.
    TempFolder preferences;
    TempFolder files;
    IPtr<BarController> controller;
    ScriptedDialogs dialogs;
    // The editor that bar(), window() and control() work on, so it must be open when they are
    // called.
    TestEditor* editor = nullptr;

private:
    // Holds one reference to each open editor, given back in closeEditor.
    std::vector<TestEditor*> open_;
};

}  // namespace Korventon
