#pragma once

// MIDI control changes to send at given frames of a render, and the event
// list a block of them is handed to the effect in.
#include "vst2/events.h"

#include <string>
#include <vector>

namespace Korventon {

struct ControlChange {
    long frame;
    int channel;  // 0..15
    int controller;
    int value;
};

// "frame:channel:controller:value" with channel 1..16 and the other two 0..127.
bool parseControlChange(const std::string& text, ControlChange& change, std::string& error);

class MidiSchedule
{
public:
    void add(const ControlChange& change);
    // The changes in frames [start, start + frames), in frame order.
    std::vector<ControlChange> inBlock(long start, long frames) const;
    bool empty() const { return changes_.empty(); }

private:
    std::vector<ControlChange> changes_;  // kept in frame order
};

// A host's event list of MIDI events, valid while the object lives.
class MidiEventList
{
public:
    MidiEventList(const std::vector<ControlChange>& changes, long blockStart);
    MidiEventList(const MidiEventList&) = delete;
    MidiEventList& operator=(const MidiEventList&) = delete;

    VstEvents* events() { return reinterpret_cast<VstEvents*>(words_.data()); }

private:
    std::vector<VstMidiEvent> midi_;
    std::vector<VstIntPtr> words_;  // the list: count, reserved, then the pointers
};

}  // namespace Korventon
