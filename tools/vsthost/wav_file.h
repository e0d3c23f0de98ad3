#pragma once

// Reading and writing sound files through libsndfile.
#include "audio_data.h"

#include <string>

namespace Korventon {

bool readSoundFile(const std::string& path, AudioData& audio, std::string& error);
// Writes 32-bit float WAV, so that nothing the effect returns is clipped.
bool writeWavFile(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace Korventon
