// Hosts automate from threads of their own while the audio thread runs blocks
// and hands on MIDI control changes: the dependent rules (tempo sync, Link,
// the Mode faces, the Speed button) run on all of them at once, and none may
// leave a value outside its range or a preset the host cannot read back.
#include "kvt_effect_wrapper.h"
#include "param_tag_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using namespace Korventon;

namespace {

constexpr int kRounds = 400;
constexpr VstInt32 kFrames = 64;

// Answers what the plug-in asks; everything it reports is dropped, from any thread.
VstIntPtr quietHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
    static VstTimeInfo time = [] {
        VstTimeInfo t{};
        t.sampleRate = 48000.0;
        t.tempo = 132.0;
        t.flags = kVstTempoValid;
        return t;
    }();
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetTime) return reinterpret_cast<VstIntPtr>(&time);
    return 0;
}

// The parameters whose changes move others: Sync converts the pairs, Mode
// switches their faces and enters Link, a pair value moves its partner in
// Link, the Lever releases Stop, the Speed button moves the Lever.
const VstInt32 kAutomated[] = {kSyncId,          kLinkModeId,
                               kFastLeftBaseId,  kFastRightDeviationId,
                               kAccelLeftBaseId, kDecelRightDeviationId,
                               kSlowLeftBaseId,  kLeverId,
                               kStopId,          kLeverModeId,
                               kSpeedModeId};

// Controller numbers and the parameters they drive.
struct Mapping {
    unsigned char cc;
    ParamID param;
};
const Mapping kMappings[] = {{20, kSyncId},        {21, kLinkModeId}, {22, kSlowRightDeviationId},
                             {23, kSpeedButtonId}, {24, kLeverId},    {25, kAccelRightDeviationId}};

// One round of control changes on the audio thread, two events to a call.
void sendControlChanges(KVTEffectWrapper& effect, int round)
{
    for (size_t first = 0; first < std::size(kMappings); first += 2) {
        VstMidiEvent midi[2] = {};
        VstEvents list{};
        list.numEvents = 2;
        for (size_t i = 0; i < 2; ++i) {
            const size_t k = first + i;
            midi[i].type = kVstMidiType;
            midi[i].byteSize = sizeof(VstMidiEvent);
            midi[i].midiData[0] = char(0xB0);
            midi[i].midiData[1] = char(kMappings[k].cc);
            midi[i].midiData[2] = char((round * 37 + int(k) * 11) % 128);
            list.events[i] = reinterpret_cast<VstEvent*>(&midi[i]);
        }
        effect.processEvents(&list);
    }
}

}  // namespace

TEST(ParametersAcrossThreads, AutomationFromTwoThreadsWhileBlocksAndControlChangesRun)
{
    auto effect = std::make_unique<KVTEffectWrapper>(&quietHost, KVTEffectWrapper::kUniqueId);
    effect->setSampleRate(48000.0f);
    effect->resume();
    for (const Mapping& m : kMappings)
        effect->setParamNormalized(kFirstMidiAssignParamId + m.param, (m.cc + 0.5) / 129.0);

    std::atomic<int> automatorsRunning{2};
    auto automate = [&](int seed) {
        for (int round = 0; round < kRounds; ++round) {
            for (size_t i = 0; i < std::size(kAutomated); ++i) {
                const int step = (round * 7 + int(i) * 5 + seed) % 9;
                effect->setParameter(kAutomated[i], float(step) / 8.0f);
            }
        }
        automatorsRunning.fetch_sub(1, std::memory_order_release);
    };
    std::thread first(automate, 1);
    std::thread second(automate, 4);

    std::vector<float> left(kFrames, 0.25f), right(kFrames, -0.25f);
    float* io[2] = {left.data(), right.data()};
    bool finite = true;
    for (int round = 0; automatorsRunning.load(std::memory_order_acquire) > 0 || round < kRounds;
         ++round) {
        std::fill(left.begin(), left.end(), 0.25f);
        std::fill(right.begin(), right.end(), -0.25f);
        sendControlChanges(*effect, round);
        effect->processReplacing(io, io, kFrames);
        for (VstInt32 n = 0; n < kFrames; ++n)
            finite = finite && std::isfinite(left[size_t(n)]) && std::isfinite(right[size_t(n)]);
    }
    first.join();
    second.join();
    EXPECT_TRUE(finite);

    // Every value the host can read back lies in its range, and the chunk
    // the host saves now is one the plug-in takes back.
    for (VstInt32 id = 0; id < VstInt32(kNumUserParams); ++id) {
        const float v = effect->getParameter(id);
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << id << ": " << v;
    }
    void* chunk = nullptr;
    const VstInt32 size = effect->getChunk(&chunk, false);
    ASSERT_GT(size, 0);
    std::vector<uint8_t> saved(static_cast<uint8_t*>(chunk), static_cast<uint8_t*>(chunk) + size);
    EXPECT_EQ(effect->setChunk(saved.data(), size, false), 0);
}
