#pragma once

// Audio held as one vector of samples per channel.
#include <vector>

namespace Korventon {

struct AudioData {
    int sampleRate = 44100;
    std::vector<std::vector<double>> channels;

    long frames() const { return channels.empty() ? 0 : static_cast<long>(channels[0].size()); }
};

}  // namespace Korventon
