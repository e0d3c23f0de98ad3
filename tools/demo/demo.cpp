// Writes the demo's input: a drawbar-like organ chord, stereo, as a WAV file.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 6;
constexpr double kPi = 3.14159265358979323846;

// Each note with its octave and twelfth.
std::vector<float> organChord()
{
    const double notes[] = {261.63, 329.63, 392.0};
    // Pairs of frequency multiple and amplitude. The amplitudes add up to 1, so three notes stay
    // within 3 and the factor 0.12 below keeps samples within 0.36, clear of clipping.
    const double partials[][2] = {{1.0, 0.5}, {2.0, 0.3}, {3.0, 0.2}};
    std::vector<float> s(kRate * kSeconds);
    for (size_t i = 0; i < s.size(); ++i) {
        // Time comes from the index rather than a running sum, so rounding errors do not build up.
        const double t = double(i) / kRate;
        double v = 0.0;
        for (double f : notes)
            for (const auto& p : partials) v += p[1] * std::sin(2.0 * kPi * f * p[0] * t);
        s[i] = float(0.12 * v);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvt-demo OUT.wav\n");
        return 2;
    }
    const std::vector<float> chord = organChord();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* file = sf_open(argv[1], SFM_WRITE, &info);
    if (!file) {
        // No handle exists after a failed open, so the null argument asks libsndfile for the error
        // of that open.
        std::fprintf(stderr, "could not write %s: %s\n", argv[1], sf_strerror(nullptr));
        return 1;
    }
    std::vector<float> interleaved(chord.size() * 2);
    for (size_t i = 0; i < chord.size(); ++i)
        interleaved[2 * i] = interleaved[2 * i + 1] = chord[i];
    // Counts frames, not single values: 288000 frames here for 576000 floats.
    const sf_count_t frames = sf_writef_float(file, interleaved.data(), sf_count_t(chord.size()));
    // The close stands first so that it also runs after a short write; success needs both checks.
    const bool ok = sf_close(file) == 0 && frames == sf_count_t(chord.size());
    if (!ok) std::fprintf(stderr, "could not write %s\n", argv[1]);
    return ok ? 0 : 1;
}
