/*
 * Moves audio between sound files and AudioData. libsndfile handles frames interleaved while
 * AudioData keeps one vector per channel, so both directions pass through a temporary interleaved
 * buffer of doubles. Each function opens and closes its file within the call and returns false
 * with a reason when opening fails.
 */
#include "wav_file.h"

#include <sndfile.h>

namespace Korventon {

bool readSoundFile(const std::string& path, AudioData& audio, std::string& error)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // No SNDFILE exists after a failed open; given null, sf_strerror reports the last such
        // failure.
        error = "cannot read " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    std::vector<double> interleaved(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_double(file, interleaved.data(), info.frames);
    sf_close(file);
    audio.sampleRate = info.samplerate;
    // Sized by the frames really read, so a file that ends before its stated length gives shorter
    // channels and still succeeds.
    audio.channels.assign(static_cast<size_t>(info.channels),
                          std::vector<double>(static_cast<size_t>(got)));
    // Sample c of frame i sits at i * channels + c: in stereo, frame 3 of channel 1 is at index 7.
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c)
            audio.channels[static_cast<size_t>(c)][static_cast<size_t>(i)] =
                interleaved[static_cast<size_t>(i * info.channels + c)];
    return true;
}

bool writeWavFile(const std::string& path, const AudioData& audio, std::string& error)
{
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = static_cast<int>(audio.channels.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = "cannot write " + path + ": " + sf_strerror(nullptr);
        return false;
    }
    const long frames = audio.frames();
    std::vector<double> interleaved(static_cast<size_t>(frames) * audio.channels.size());
    for (long i = 0; i < frames; ++i)
        for (size_t c = 0; c < audio.channels.size(); ++c)
            interleaved[static_cast<size_t>(i) * audio.channels.size() + c] =
                audio.channels[c][static_cast<size_t>(i)];
    // Counted in frames, not samples. After a short write the file is still closed, and false is
    // returned.
    const bool complete = sf_writef_double(file, interleaved.data(), frames) == frames;
    sf_close(file);
    if (!complete) error = "cannot write all of " + path;
    return complete;
}

}  // namespace Korventon
