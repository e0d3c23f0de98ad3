// Renders a generated organ chord through the processor into one WAV file per
// mode, with the lever moving SLOW, FAST and back so that the inertia is heard.
#include "template_processor.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 9;
constexpr int kBlock = 256;
constexpr double kPi = 3.14159265358979323846;

const char* const kModeNames[6] = {"V1", "C1", "V2", "C2", "V3", "C3"};

// A drawbar-like chord: each note with its octave and twelfth.
std::vector<float> organChord()
{
    const double notes[] = {261.63, 329.63, 392.0};
    const double partials[][2] = {{1.0, 0.5}, {2.0, 0.3}, {3.0, 0.2}};
    std::vector<float> s(kRate * kSeconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0.0;
        for (double f : notes)
            for (const auto& p : partials) v += p[1] * std::sin(2.0 * kPi * f * p[0] * t);
        s[i] = float(0.12 * v);
    }
    return s;
}

bool writeWav(const std::string& path, const std::vector<float>& left, const std::vector<float>& right)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    std::vector<float> interleaved(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = right[i];
    }
    const sf_count_t frames = sf_writef_float(file, interleaved.data(), sf_count_t(left.size()));
    return sf_close(file) == 0 && frames == sf_count_t(left.size());
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : "demo";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "could not create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    const std::vector<float> chord = organChord();

    for (int mode = 0; mode < 6; ++mode) {
        Korventon::TemplateProcessor processor;
        processor.setParameterKVT(Korventon::kVibratoModeId, mode / 5.0f);
        processor.setParameterKVT(Korventon::kLeverId, 0.0f);
        processor.resumeKVT(kRate);

        std::vector<float> left = chord, right = chord;
        for (size_t pos = 0; pos < left.size(); pos += kBlock) {
            const double t = double(pos) / kRate;
            processor.setParameterKVT(Korventon::kLeverId, (t >= 3.0 && t < 6.0) ? 1.0f : 0.0f);
            float* io[2] = {left.data() + pos, right.data() + pos};
            const int frames = int(std::min<size_t>(kBlock, left.size() - pos));
            processor.processReplacingKVT(io, io, frames);
        }

        const std::string path = dir + "/lumivar-" + kModeNames[mode] + ".wav";
        if (!writeWav(path, left, right)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
