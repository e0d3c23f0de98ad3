// What the audio thread calls on the controller allocates nothing: reported
// values, the tempo and MIDI control changes, with an editor open.
#include "param_tags.h"
#include "template_controller3.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

// These replacements are the allocator itself: they pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

class SummingEditor : public EditorView, public OpenEditor
{
public:
    using EditorView::EditorView;
    void setParameter(ParamID, ParamValue value) SMTG_OVERRIDE { sum += value; }
    double sum = 0.0;
};

}  // namespace

TEST(AudioThreadPaths, AllocateNothing)
{
    IPtr<TemplateController3> controller(new TemplateController3, false);
    ASSERT_EQ(controller->initialize(nullptr), kResultOk);
    IPtr<SummingEditor> editor(new SummingEditor(controller), false);
    editor->attached(nullptr, "X11EmbedWindowID");
    const struct {
        ParamID id;
        int cc;
    } mapped[] = {{kTremoloId, 20}, {kSpeedButtonId, 64}, {kSyncId, 21},
                  {kFastLeftBaseId, 22}, {kLeverId, 23}};
    for (const auto& m : mapped)
        controller->setParamNormalized(kFirstMidiAssignParamId + m.id, (m.cc + 0.5) / 129.0);
    const ParamID reported[] = {237, 248, 254, 257, 258, 266, 267, 312};

    const long before = allocations.load();
    for (int block = 0; block < 2000; ++block) {
        for (ParamID id : reported)
            controller->setParamNormalized(id, id == 312 ? 90.0 + block % 60 : 0.5);
        for (ParamID id = kStatorWeightsLeftOutParamId; id < 303; ++id)
            controller->setParamNormalized(id, (block % 16) / 15.0);
        for (const auto& m : mapped)
            controller->receivedCC(static_cast<int16>(m.cc), (block * 7 % 128) / 127.0);
        if (block % 100 == 0) {
            // Learn completed by a control change on the audio thread.
            controller->beginLearn();
            controller->setParamNormalized(kDriveId, 0.5);
            controller->receivedCC(30, 0.25);
        }
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(editor->sum, 0.0);
    editor->removed();
    controller->terminate();
}
