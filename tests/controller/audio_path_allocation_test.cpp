// What the audio thread calls on the controller allocates nothing and takes
// no lock: reported values, the tempo and MIDI control changes, with an
// editor open.
#include "param_tag_table.h"
#include "template_controller3.h"

#include "base/source/fobject.h"
#include "pluginterfaces/base/iupdatehandler.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts for the whole program, test framework included, so a test has to compare two readings.
std::atomic<long> allocations{0};
}

// These replacements are the allocator itself: they pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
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

struct AudioThreadCalls {
    AudioThreadCalls()
    {
        controller->initialize(nullptr);
        editor->attached(nullptr, "X11EmbedWindowID");
        for (const auto& m : kMapped)
            controller->setParamNormalized(kFirstMidiAssignParamId + m.id, (m.cc + 0.5) / 129.0);
    }
    ~AudioThreadCalls()
    {
        editor->removed();
        controller->terminate();
    }

    // What the host binding hands the controller on its audio thread.
    void run(int blocks)
    {
        const ParamID reported[] = {237, 248, 254, 257, 258, 266, 267, 312};
        for (int block = 0; block < blocks; ++block) {
            for (ParamID id : reported)
                controller->setParamNormalized(id, id == 312 ? 90.0 + block % 60 : 0.5);
            for (ParamID id = kStatorWeightsLeftOutParamId; id < 303; ++id)
                controller->setParamNormalized(id, (block % 16) / 15.0);
            for (const auto& m : kMapped)
                controller->receivedCC(static_cast<int16>(m.cc), (block * 7 % 128) / 127.0);
            if (block % 100 == 0) {
                // Learn completed by a control change on the audio thread.
                controller->beginLearn();
                controller->setParamNormalized(kDriveId, 0.5);
                controller->receivedCC(30, 0.25);
            }
        }
    }

    struct Mapping {
        ParamID id;
        int cc;
    };
    static constexpr Mapping kMapped[] = {{kTremoloId, 20},
                                          {kSpeedButtonId, 64},
                                          {kSyncId, 21},
                                          {kFastLeftBaseId, 22},
                                          {kLeverId, 23}};
    IPtr<TemplateController3> controller{new TemplateController3, false};
    IPtr<SummingEditor> editor{new SummingEditor(controller), false};
};

// Stands in for the SDK's update handler, which takes a lock for every change
// an object announces. Never deleted through the interface, as the SDK's
// interfaces have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class CountingUpdateHandler : public IUpdateHandler
{
public:
    tresult PLUGIN_API addDependent(FUnknown*, IDependent*) SMTG_OVERRIDE { return kResultOk; }
    tresult PLUGIN_API removeDependent(FUnknown*, IDependent*) SMTG_OVERRIDE { return kResultOk; }
    tresult PLUGIN_API triggerUpdates(FUnknown*, int32) SMTG_OVERRIDE
    {
        ++updates;
        return kResultOk;
    }
    tresult PLUGIN_API deferUpdates(FUnknown*, int32) SMTG_OVERRIDE
    {
        ++updates;
        return kResultOk;
    }
    tresult PLUGIN_API queryInterface(const TUID, void** object) SMTG_OVERRIDE
    {
        *object = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() SMTG_OVERRIDE { return 1; }
    uint32 PLUGIN_API release() SMTG_OVERRIDE { return 1; }

    int updates = 0;
};
#pragma GCC diagnostic pop

}  // namespace

TEST(AudioThreadPaths, AllocateNothing)
{
    AudioThreadCalls calls;
    const long before = allocations.load();
    calls.run(2000);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(calls.editor->sum, 0.0);
}

// The controller's own constructor installs the SDK's update handler, so a
// parameter that announced its changes would lock on the audio thread.
TEST(AudioThreadPaths, AnnounceNoChangeToAnUpdateHandler)
{
    AudioThreadCalls calls;
    CountingUpdateHandler counting;
    IUpdateHandler* installed = FObject::getUpdateHandler();
    FObject::setUpdateHandler(&counting);
    calls.run(200);
    FObject::setUpdateHandler(installed);
    EXPECT_EQ(counting.updates, 0);
}
