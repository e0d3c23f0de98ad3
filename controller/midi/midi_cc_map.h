#pragma once

// Which MIDI controller number drives which user parameter, and the channel
// the plug-in listens on.

#include "param_tag_table.h"
#include "threading/relaxed_atomic.h"

#include "pluginterfaces/base/ftypes.h"

namespace Korventon {

using Steinberg::int64;

// No controller (for a parameter) or no parameter (for a controller).
constexpr int64 kMidiUnassigned = 999;
constexpr int kNumMidiControllers = kNumMidiCCParams;
// Controllers above this are the channel-mode messages, never a parameter.
constexpr int kLastMidiCCReceived = 119;
// The assignment value of a parameter without a controller, 999.5 / 129.
constexpr float kUnassignedCCNorm = static_cast<float>(999.5 / 129.0);

// Receive channels: 0 OFF, 1..16 the MIDI channels, 17 any channel.
constexpr int64 kMidiChannelOff = 0;
constexpr int64 kMidiChannelOmni = 17;

// Normalized forms that survive a round trip through float32.
double ccToNormalized(int64 cc);
double channelToNormalized(int64 channel);

// Every entry is a single word, so the audio thread may change the map while
// MIDI arrives and the editor reads it; a reader may see an attach half done.
struct MidiCCMap {
    RelaxedAtomic<int64> ccOfParam[kNumUserParams];
    RelaxedAtomic<int64> paramOfCC[kNumMidiControllers];
    // The value of id 44 + p: (cc + 0.5) / 129, or kUnassignedCCNorm.
    RelaxedAtomic<float> ccNorm[kNumUserParams];
    RelaxedAtomic<int64> midiChannel{kMidiChannelOmni};

    MidiCCMap();

    // Every parameter and every controller unassigned.
    void clear();
    // Parameter p is driven by controller c (both in range).
    void attach(int p, int c);
    // Parameter p loses its controller; answers the controller it had.
    int64 detachParam(int p);
    // Controller c drives nothing any more, and its parameter loses it.
    void detachCC(int c);
    // kMidiUnassigned for a parameter outside 0..43.
    int64 ccOf(int p) const;
    // The parameter controller c drives, only while that parameter still
    // names a controller; kMidiUnassigned otherwise.
    int64 paramOf(int c) const;

    // An assignment value of id 44 + p: any value of at least 128 / 129, or
    // below 0, leaves the parameter unassigned. The previous controller and
    // another parameter with the same controller keep their entries until
    // removeDuplicates runs.
    void assignNormalized(int p, double value);
    // The value of id 327.
    void setChannelNormalized(double value);
    double channelNormalized() const;
    // Rebuilds the controller table from the parameter table; a controller
    // claimed by several parameters stays with the lowest id.
    void removeDuplicates();
    // Whether a host should route controller cc on the event channel (its low
    // four bits count) of bus busIndex to the MIDI controller parameters.
    bool routes(int busIndex, int eventChannel, int cc) const;
};

}  // namespace Korventon
