/*
 * Pairs a plug-in object with a listening host for the tests. The static callback has no object of
 * its own, so it finds the live RecordingHost through the shared current pointer, which means one
 * host can listen at a time. Opcodes other than the version and time requests land in events, and
 * of() picks out those of one opcode. Plugin seeds the effect, sets its rate and resumes it, in
 * that order, so a test can process at once.
 */
#pragma once

// A host callback that records what the plug-in object tells the host and
// answers its version and time requests.
#include "kvt_effect_wrapper.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Korventon {

struct HostEvent {
    VstInt32 opcode;
    VstInt32 index;
    float value;
};

struct RecordingHost {
    static RecordingHost* current;
    std::vector<HostEvent> events;
    VstTimeInfo time{};
    bool giveTime = true;

    RecordingHost()
    {
        current = this;
        time.sampleRate = 48000.0;
        time.tempo = 120.0;
        time.flags = kVstTempoValid;
    }
    ~RecordingHost() { current = nullptr; }

    static VstIntPtr callback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr, void*,
                              float opt)
    {
        RecordingHost* host = current;
        if (!host) return 0;
        if (opcode == audioMasterVersion) return 2400;
        if (opcode == audioMasterGetTime)
            return host->giveTime ? reinterpret_cast<VstIntPtr>(&host->time) : 0;
        host->events.push_back({opcode, index, opt});
        return 1;
    }

    std::vector<HostEvent> of(VstInt32 opcode) const
    {
        std::vector<HostEvent> out;
        for (const HostEvent& e : events)
            if (e.opcode == opcode) out.push_back(e);
        return out;
    }
};

inline RecordingHost* RecordingHost::current = nullptr;

inline bool allFinite(const std::vector<float>& v)
{
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// A plug-in object started at a rate, with its host.
struct Plugin {
    explicit Plugin(double rate = 48000.0)
    {
        effect = std::make_unique<Korventon::KVTEffectWrapper>(
            &RecordingHost::callback, Korventon::KVTEffectWrapper::kUniqueId);
        effect->setFixedRandomSeed(5);
        effect->setSampleRate(float(rate));
        effect->resume();
    }
    // Declared before effect, so it is built first and destroyed last: a call into the host from
    // the wrapper's constructor or destructor still finds current set.
    RecordingHost host;
    std::unique_ptr<Korventon::KVTEffectWrapper> effect;

    void block(int frames = 256)
    {
        std::vector<float> l(frames, 0.1f), r(frames, 0.1f);
        float* io[2] = {l.data(), r.data()};
        effect->processReplacing(io, io, frames);
    }
};

}  // namespace Korventon
