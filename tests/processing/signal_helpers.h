#pragma once

#include "template_processor.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Korventon {

constexpr double kPi = 3.14159265358979323846;

struct Stereo {
    std::vector<float> left, right;
};

inline std::vector<float> sine(double freq, double rate, int frames, double amp = 0.5)
{
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = float(amp * std::sin(2.0 * kPi * freq * i / rate));
    return s;
}

// Runs both channels of a signal through the processor in blocks.
inline Stereo render(TemplateProcessor& p, const std::vector<float>& inL,
                     const std::vector<float>& inR, int block = 512)
{
    Stereo out{std::vector<float>(inL.size()), std::vector<float>(inL.size())};
    for (size_t pos = 0; pos < inL.size(); pos += block) {
        const int n = int(std::min<size_t>(block, inL.size() - pos));
        float* in[2] = {const_cast<float*>(inL.data() + pos), const_cast<float*>(inR.data() + pos)};
        float* o[2] = {out.left.data() + pos, out.right.data() + pos};
        p.processReplacingKVT(in, o, n);
    }
    return out;
}

inline void setAll(TemplateProcessor& p, std::initializer_list<std::pair<int, float>> values)
{
    for (const auto& v : values) p.setParameterKVT(v.first, v.second);
}

inline double energy(const float* x, int n)
{
    double e = 0.0;
    for (int i = 0; i < n; ++i) e += double(x[i]) * x[i];
    return e / n;
}

// Spread of the intervals between rising zero crossings, in samples: a
// measure of how much the pitch of a sine is modulated.
inline double periodSpread(const float* x, int n)
{
    std::vector<double> crossings;
    for (int i = 1; i < n; ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
            const double t = (i - 1) + x[i - 1] / double(x[i - 1] - x[i]);
            crossings.push_back(t);
        }
    }
    if (crossings.size() < 3) return 0.0;
    double lo = 1e9, hi = -1e9;
    for (size_t k = 1; k < crossings.size(); ++k) {
        const double d = crossings[k] - crossings[k - 1];
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return hi - lo;
}

// The share of a signal's energy (from sample `from` on) that does not repeat
// after `period` samples: 0 for a periodic signal.
inline double aperiodicShare(const std::vector<float>& x, int from, int period)
{
    double diff = 0.0, total = 0.0;
    for (size_t i = from + period; i < x.size(); ++i) {
        const double d = double(x[i]) - x[i - period];
        diff += d * d;
        total += double(x[i]) * x[i];
    }
    return total > 0.0 ? diff / total : 0.0;
}

inline bool allFinite(const std::vector<float>& v)
{
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace Korventon
