/*
 * Gives each test a live editor on its own controller, with no screen and no waiting. SetUp
 * installs a clock that the test moves by hand and opens the editor; the test then feeds mouse
 * events to the headless frame, changes parameters on the controller or the editor, runs ticks by
 * direct call and reads editor members that the probe makes public. TearDown closes the editor
 * before it gives the clock back.
 */
#pragma once
// The editor window opened off-screen on a started controller that records the edits it
// is asked for; the controller tells the editor every change, as it does for a host.
#include "recording_controller.h"

#include "buttons/c_click_kick_button.h"
#include "buttons/kvt_on_off_button.h"
#include "displays/c_scanner_param_display.h"
#include "knobs/c_anim_knob3.h"
#include "editor_art.h"
#include "kvt_template3_editor.h"

#include "vstgui/cframe.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/headless.h"
#include "vstgui/runloop.h"

#include <gtest/gtest.h>

namespace Korventon {

using namespace Steinberg;
using namespace Steinberg::Vst;

class ProbeEditor : public KVTTemplate3Editor
{
public:
    using KVTTemplate3Editor::backgroundBD;
    using KVTTemplate3Editor::backgroundNormal;
    using KVTTemplate3Editor::currentBackground;
    using KVTTemplate3Editor::displays;
    using KVTTemplate3Editor::hintLine;
    using KVTTemplate3Editor::hintTimestamp;
    using KVTTemplate3Editor::hoverTag;
    using KVTTemplate3Editor::knobs;
    using KVTTemplate3Editor::KVTTemplate3Editor;
    using KVTTemplate3Editor::ledUnderlay;
    using KVTTemplate3Editor::leverModeIndex;
    using KVTTemplate3Editor::phaseAlpha;
    using KVTTemplate3Editor::speedButton;
    using KVTTemplate3Editor::statorLeds;
    using KVTTemplate3Editor::statorLeft;
    using KVTTemplate3Editor::statorRight;
    using KVTTemplate3Editor::stopButton;
    using KVTTemplate3Editor::twinKnobs;

    VSTGUI::CFrame* window() const { return frame; }
    // Sends the timer message straight to the handler, so a tick happens exactly when a test asks.
    void tick() { notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer); }
    CScannerParamDisplay* displayOf(int32 tag) const
    {
        // Knobs and displays share an index, so a knob's tag finds its display; empty knob slots
        // are skipped.
        for (int i = 0; i < kKnobCount; ++i)
            if (knobs[i] && knobs[i]->getTag() == tag) return displays[i];
        return nullptr;
    }
};

// The test's clock for the toolkit, in milliseconds.
inline uint64_t gNow = 100000;
// gNow is not set back between tests, so they move it on and compare against its current value.
inline uint64_t testClock() { return gNow; }

class EditorWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { VSTGUI::setBitmapResources(editor_art, editor_artCount); }
    static void TearDownTestSuite() { VSTGUI::setBitmapResources(nullptr, 0); }

    void SetUp() override
    {
        VSTGUI::RunLoop::setClock(testClock);
        openEditor();
    }
    void TearDown() override
    {
        closeEditor();
        VSTGUI::RunLoop::setClock(nullptr);
        KVTTemplate3Editor::bHintsOn = true;
    }
    void openEditor()
    {
        // false takes over the reference that new created; adding another would keep the editor
        // alive after closeEditor.
        editor = IPtr<ProbeEditor>(new ProbeEditor(controller), false);
        ASSERT_TRUE(editor->open(nullptr, VSTGUI::kOffscreen));
        controller->editorAttached(editor);
        controller->calls.clear();
    }
    void closeEditor()
    {
        // Lets TearDown run after a test that has already closed the editor.
        if (!editor) return;
        controller->editorRemoved(editor);
        editor->close();
        editor = nullptr;
    }
    VSTGUI::HeadlessPlatformFrame* input() const
    {
        return VSTGUI::HeadlessPlatformFrame::of(editor->window());
    }
    // The nth view of the frame whose control tag is tag, or null.
    VSTGUI::CControl* control(int32 tag, int nth = 0) const
    {
        VSTGUI::CFrame* frame = editor->window();
        for (int32_t i = 0; frame && i < frame->getNbViews(); ++i) {
            auto* c = dynamic_cast<VSTGUI::CControl*>(frame->getView(i));
            // nth counts down on tag matches alone: with nth 1 the first match leaves 0 and the
            // second is returned.
            if (c && c->getTag() == tag && nth-- == 0) return c;
        }
        return nullptr;
    }
    float valueOf(int32 tag, int nth = 0) const
    {
        VSTGUI::CControl* c = control(tag, nth);
        return c ? c->getValue() : -1.0f;
    }

    // Declared before the editor so that it is destroyed after it.
    IPtr<RecordingController> controller = startedController();
    IPtr<ProbeEditor> editor;
};

}  // namespace Korventon
