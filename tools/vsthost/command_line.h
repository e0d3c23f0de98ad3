#pragma once

// The options of kvt-host.
#include "midi_schedule.h"

#include <string>
#include <utility>
#include <vector>

namespace Korventon {

struct HostOptions {
    std::string plugin;
    bool info = false;
    std::vector<std::pair<int, float>> parameters;  // index, normalized value
    std::string chunkIn, chunkOut;
    std::string lumivarFile;  // a .kvb, .kvt or .kvm file for KVT Lumivar
    double tempo = 120.0;
    MidiSchedule midi;
    std::string input, output;
    int blockSize = 512;
    bool doublePrecision = false;
    bool help = false;
};

extern const char* const kUsage;

// False, with the reason in error, for an option it does not know or a
// value it cannot read.
bool parseCommandLine(int argc, const char* const* argv, HostOptions& options, std::string& error);

}  // namespace Korventon
