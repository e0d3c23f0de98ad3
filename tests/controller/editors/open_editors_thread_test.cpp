// The audio thread tells the open editors every change while the UI thread
// removes and destroys them: no walk may reach an editor after its removal.
#include "editors/open_editor_list.h"
#include "param_tag_table.h"
#include "template_controller3.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr int kEditorsOpenedAndClosed = 1500;

// Written by the threads that walk; the UI thread frees it after removal,
// which the sanitizer sees as a race with any write a walk makes afterwards.
class CountingEditor : public EditorView, public Korventon::OpenEditor
{
public:
    using EditorView::EditorView;
    void setParameter(ParamID tag, ParamValue value) SMTG_OVERRIDE
    {
        lastTag.store(tag, std::memory_order_relaxed);
        lastValue.store(value, std::memory_order_relaxed);
        calls.fetch_add(1, std::memory_order_release);
    }
    // Until a walk has reached this editor at least once.
    void waitForACall() const
    {
        while (calls.load(std::memory_order_acquire) == 0) std::this_thread::yield();
    }

    std::atomic<ParamID> lastTag{0};
    std::atomic<ParamValue> lastValue{0.0};
    std::atomic<int> calls{0};
};

}  // namespace

TEST(OpenEditorsAcrossThreads, EditorsRemovedWhileTheListIsWalkedAreNeverReachedAgain)
{
    Korventon::OpenEditorList list;
    std::atomic<bool> done{false};
    auto walk = [&] {
        double value = 0.0;
        while (!done.load(std::memory_order_acquire)) {
            list.forEach([&](Korventon::OpenEditor* editor) { editor->setParameter(267, value); });
            value = value < 1.0 ? value + 0.001 : 0.0;
        }
    };
    std::thread first(walk);
    std::thread second(walk);
    for (int i = 0; i < kEditorsOpenedAndClosed; ++i) {
        auto* editor = new CountingEditor(nullptr);
        ASSERT_TRUE(list.add(editor));
        editor->waitForACall();
        ASSERT_TRUE(list.remove(editor));
        editor->release();
    }
    done.store(true, std::memory_order_release);
    first.join();
    second.join();
    EXPECT_EQ(list.count(), 0);
}

TEST(OpenEditorsAcrossThreads, TheControllerFansOutOnTheAudioThreadWhileEditorsClose)
{
    IPtr<TemplateController3> controller(new TemplateController3, false);
    ASSERT_EQ(controller->initialize(nullptr), kResultOk);
    controller->setEditorFactory(
        [](TemplateController3& owner) -> IPlugView* { return new CountingEditor(&owner); });
    // A controller moved on the audio thread drives the Tremolo.
    controller->setParamNormalized(Korventon::kFirstMidiAssignParamId + Korventon::kTremoloId,
                                   (20 + 0.5) / 129.0);
    IPtr<CountingEditor> stays(new CountingEditor(controller), false);
    stays->attached(nullptr, "X11EmbedWindowID");

    std::atomic<bool> done{false};
    std::thread audio([&] {
        int block = 0;
        while (!done.load(std::memory_order_acquire)) {
            // What the host binding hands on after every block: reported
            // values, the tempo, and the control changes of the block.
            controller->setParamNormalized(Korventon::kPhaseDifferenceOutParamId, 0.5);
            controller->setParamNormalized(Korventon::kStatorWeightsLeftOutParamId, 0.25);
            controller->setParamNormalized(Korventon::kTempoOutParamId, 100.0 + block % 40);
            controller->receivedCC(20, (block % 128) / 127.0);
            ++block;
        }
    });
    for (int i = 0; i < kEditorsOpenedAndClosed; ++i) {
        // The editor shows the reported tempo in the Sync hint.
        char hint[129];
        controller->getParameterHint(Korventon::kSyncId, hint);
        IPtr<IPlugView> view(controller->createView("editor"), false);
        auto* editor = new CountingEditor(controller);
        editor->attached(nullptr, "X11EmbedWindowID");
        editor->waitForACall();
        editor->removed();
        editor->release();
    }
    done.store(true, std::memory_order_release);
    audio.join();
    stays->removed();
    EXPECT_GT(stays->calls.load(), 0);
    controller->terminate();
}
