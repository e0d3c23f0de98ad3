/*
 * Turns control changes given as text into the event lists an effect receives block by block. A
 * parsed change joins a schedule kept sorted by frame, and for each block the changes inside it
 * are copied out. An event list built from that copy counts their frames from the start of the
 * block.
 */
#include "midi_schedule.h"

#include <algorithm>
#include <cstdio>

namespace Korventon {

bool parseControlChange(const std::string& text, ControlChange& change, std::string& error)
{
    long frame = -1;
    int channel = 0, controller = -1, value = -1;
    char tail = 0;
    // The final %c catches anything after the fourth number: "0:1:7:100x" fills five fields and is
    // refused, as is "0:1:7" with three.
    const int fields =
        std::sscanf(text.c_str(), "%ld:%d:%d:%d%c", &frame, &channel, &controller, &value, &tail);
    if (fields != 4 || frame < 0 || channel < 1 || channel > 16 || controller < 0 ||
        controller > 127 || value < 0 || value > 127) {
        error = "a control change is frame:channel:controller:value with channel 1..16 and "
                "controller and value 0..127, not \"" +
                text + "\"";
        return false;
    }
    // Text counts channels from 1, the MIDI status byte from 0: channel 10 is stored as 9 and
    // later sent as 0xB9.
    change = {frame, channel - 1, controller, value};
    return true;
}

void MidiSchedule::add(const ControlChange& change)
{
    // Finds the first change with a later frame, so changes at the same frame keep the order they
    // were added in.
    const auto later =
        std::upper_bound(changes_.begin(), changes_.end(), change.frame,
                         [](long frame, const ControlChange& c) { return frame < c.frame; });
    changes_.insert(later, change);
}

std::vector<ControlChange> MidiSchedule::inBlock(long start, long frames) const
{
    std::vector<ControlChange> found;
    for (const ControlChange& c : changes_)
        if (c.frame >= start && c.frame < start + frames) found.push_back(c);
    return found;
}

MidiEventList::MidiEventList(const std::vector<ControlChange>& changes, long blockStart)
    : midi_(changes.size()), words_(2 + std::max<size_t>(2, changes.size()), 0)
{
    for (size_t i = 0; i < changes.size(); ++i) {
        VstMidiEvent& e = midi_[i];
        e.type = kVstMidiType;
        e.byteSize = sizeof(VstMidiEvent);
        // Offset within the block: frame 1000 in a block starting at 512 becomes 488.
        e.deltaFrames = static_cast<VstInt32>(changes[i].frame - blockStart);
        e.flags = kVstMidiEventIsRealtime;
        e.midiData[0] = static_cast<char>(0xB0 | changes[i].channel);
        e.midiData[1] = static_cast<char>(changes[i].controller);
        e.midiData[2] = static_cast<char>(changes[i].value);
        // midi_ got its full size before the loop and does not grow, so the addresses stored here
        // stay valid.
        words_[2 + i] = reinterpret_cast<VstIntPtr>(&e);
    }
    events()->numEvents = static_cast<VstInt32>(changes.size());
}

}  // namespace Korventon
