#include "capabilities.h"

#include <cstring>

namespace Korventon {

namespace {

constexpr VstInt32 kCapable = 1, kNotCapable = -1, kCapabilityUnknown = 0;

struct Capability {
    const char* text;
    VstInt32 answer;
};

// Hosts act on these answers: a host told yes to sending MIDI gives the
// plug-in a MIDI output, one told yes to bypass leaves bypassing to it.
constexpr Capability kCapabilities[] = {
    // MIDI control changes come in; the host's time is read every block.
    {"receiveVstEvents", kCapable},
    {"receiveVstMidiEvent", kCapable},
    {"receiveVstTimeInfo", kCapable},
    // The channel layouts the speaker arrangement accepts.
    {"1in1out", kCapable},
    {"1in2out", kCapable},
    {"2in2out", kCapable},
    // An effect for an insert or a send.
    {"plugAsChannelInsert", kCapable},
    {"plugAsSend", kCapable},
    // Nothing goes out but audio.
    {"sendVstEvents", kNotCapable},
    {"sendVstMidiEvent", kNotCapable},
    {"sendVstTimeInfo", kNotCapable},
    // Bypass is a parameter of its own, not the host's soft bypass.
    {"bypass", kNotCapable},
    // A real-time effect with no offline interface.
    {"offline", kNotCapable},
    {"noRealTime", kNotCapable},
    {"multipass", kNotCapable},
    {"metapass", kNotCapable},
    // Neither notes nor programs are taken from MIDI.
    {"midiProgramNames", kNotCapable},
    {"midiKeyBasedInstrumentControl", kNotCapable},
    {"midiSingleNoteTuningChange", kNotCapable},
    {"MPE", kNotCapable},
    // No mix control for the host, and no other channel layout.
    {"mixDryWet", kNotCapable},
    {"2in1out", kNotCapable},
    {"2in4out", kNotCapable},
    {"4in2out", kNotCapable},
    {"4in4out", kNotCapable},
    {"4in8out", kNotCapable},
    {"8in4out", kNotCapable},
    {"8in8out", kNotCapable},
};

}  // namespace

VstInt32 capabilityAnswer(const char* text)
{
    if (!text) return kCapabilityUnknown;
    for (const Capability& c : kCapabilities)
        if (std::strcmp(text, c.text) == 0) return c.answer;
    return kCapabilityUnknown;
}

}  // namespace Korventon
