#pragma once

// Renders audio through an effect block by block, as a host's audio thread
// would: the block's MIDI first, then the block in 32- or 64-bit precision,
// the host's transport following along.
#include "audio_data.h"
#include "host.h"
#include "midi_schedule.h"
#include "plugin_instance.h"

#include <functional>

namespace Korventon {

struct RenderSettings {
    VstInt32 blockSize = 512;
    bool doublePrecision = false;
    MidiSchedule midi;
    // Called after every block with the part done, 0..1.
    std::function<void(double)> progress;
};

// The output has as many channels as the effect has outputs; effect inputs
// beyond the input's channels repeat its last channel. False, with the
// reason in error, when the effect cannot process in that precision.
bool renderAudio(PluginInstance& effect, Host& host, const AudioData& input,
                 const RenderSettings& settings, AudioData& output, std::string& error);

}  // namespace Korventon
