#pragma once

// The host side of the callback: what the host answers an effect (version,
// time information with a given tempo, sample rate and block size,
// capabilities) and what it records (automation, begin and end of edits,
// window size requests, MIDI the effect sends out, every other call).
#include "vst2/aeffect.h"
#include "vst2/time_info.h"

#include <vector>

namespace Korventon {

struct HostCall {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
};

// A MIDI event the effect sent, at its frame from the start of the render.
struct MidiFromEffect {
    long frame;
    unsigned char bytes[3];
};

class Host
{
public:
    explicit Host(double tempo = 120.0);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static VstIntPtr callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                              void* ptr, float opt);

    // Routes the callbacks of this effect record to this host.
    void attach(AEffect* effect);

    void setTempo(double bpm) { tempo_ = bpm; }
    void setSampleRate(double rate) { sampleRate_ = rate; }
    void setBlockSize(VstInt32 frames) { blockSize_ = frames; }
    // The position of the block the effect processes next.
    void setPosition(long frame) { position_ = frame; }

    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> callsOf(VstInt32 opcode) const;
    const std::vector<MidiFromEffect>& midiFromEffect() const { return midi_; }
    void clearLog();

private:
    VstIntPtr answer(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    VstTimeInfo* timeInfo();
    void recordEvents(const void* events);

    double tempo_;
    double sampleRate_ = 44100.0;
    VstInt32 blockSize_ = 512;
    long position_ = 0;
    VstTimeInfo time_{};
    std::vector<HostCall> calls_;
    std::vector<MidiFromEffect> midi_;
};

// While it lives, callbacks without an attached record (those an effect
// makes from its entry, before the host has its record) go to this host.
class HostBinding
{
public:
    explicit HostBinding(Host& host);
    ~HostBinding();
    HostBinding(const HostBinding&) = delete;
    HostBinding& operator=(const HostBinding&) = delete;

private:
    Host* previous_;
};

}  // namespace Korventon
