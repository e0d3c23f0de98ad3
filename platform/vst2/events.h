#pragma once

// Event lists that the host sends through effProcessEvents and an effect
// through audioMasterProcessEvents.
#include "vst2/vst_types.h"

enum VstEventTypes : VstInt32 {
    kVstMidiType = 1,
    kVstSysExType = 6,
};

struct VstEvent {
    VstInt32 type;
    VstInt32 byteSize;     // of the whole event record
    VstInt32 deltaFrames;  // offset into the current block
    VstInt32 flags;
    char data[16];
};

enum VstMidiEventFlags : VstInt32 {
    kVstMidiEventIsRealtime = 1 << 0,
};

struct VstMidiEvent {
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 noteLength;
    VstInt32 noteOffset;
    char midiData[4];  // status and data bytes; read them through midiByte()
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

// A host's list: numEvents entries, of which the record shows the first two;
// hosts allocate the rest behind it.
struct VstEvents {
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2];
};

// MIDI bytes are unsigned whatever the signedness of char.
inline unsigned midiByte(const VstMidiEvent& event, int i)
{
    return static_cast<unsigned char>(event.midiData[i]);
}

static_assert(sizeof(VstEvent) == 32, "VstEvent must keep the interface's size");
static_assert(sizeof(VstMidiEvent) == 32, "VstMidiEvent must keep the interface's size");
static_assert(sizeof(VstEvents) == 32, "VstEvents must keep the interface's size");
