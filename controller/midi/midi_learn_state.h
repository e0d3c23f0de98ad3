#pragma once

// MIDI learn (attach a controller to a parameter by moving both) and forget
// (detach a parameter by moving it), as the editor shows them.

#include "threading/relaxed_atomic.h"

#include "pluginterfaces/base/ftypes.h"

namespace Korventon {

using Steinberg::int32;
using Steinberg::int64;

// learnMessage values.
constexpr int32 kNoLearnMessage = -1;
constexpr int32 kAttachedMessage = 0;
constexpr int32 kDetachedMessage = 1;
// learnParam and the message fields: nothing picked.
constexpr int64 kNothingPicked = -1;
// lastCC: no controller received yet.
constexpr int32 kNoLastCC = 128;

// The editors read these fields directly on the UI thread while the audio
// thread ends learn and writes the results.
struct MidiLearnState {
    RelaxedAtomic<bool> learning{false};
    RelaxedAtomic<int64> learnParam{999};
    RelaxedAtomic<bool> forgetting{false};
    RelaxedAtomic<int32> learnMessage{kNoLearnMessage};
    RelaxedAtomic<int64> messageCC{kNothingPicked};
    RelaxedAtomic<int64> messageParam{kNothingPicked};
    RelaxedAtomic<int32> lastCC{kNoLastCC};
    RelaxedAtomic<bool> ccActivity{false};

    void beginLearn();
    // Posts "attached" only when a parameter had been picked.
    void endLearn();
    void beginCancel();
    // Posts "detached" only when a parameter had been picked.
    void endCancel();
};

}  // namespace Korventon
