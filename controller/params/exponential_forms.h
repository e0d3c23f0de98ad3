#pragma once

// The curves of the exponential parameters: plain = a * e^(b * v) + c.

#include <cmath>

namespace KVT {

struct ExponentialForm {
    double a;
    double b;
    double c;
    const char16_t* units;
    bool inDecibels;

    double plain(double v) const { return a * std::exp(b * v) + c; }
};

// Linear factor 0 .. 3.98109 (+12 dB), 0 dB at the middle.
constexpr ExponentialForm kGainForm{0.504777, 2.18457, -0.504777, u"dB", true};
// Acceleration and deceleration times 0.1 .. 10 s, 2 s at the middle.
constexpr ExponentialForm kTimeForm{0.5918032786885246, 2.8751753110148823,
                                    -0.4918032786885246, u"s", false};
// Scanner speeds 0 .. 10 Hz, 6.87 Hz at the middle.
constexpr ExponentialForm kSpeedForm{-12.619491978609625, -1.5722622033643923,
                                     12.619491978609625, u"Hz", false};
// Ratio of a pair 0.5 .. 2, 1 at the middle.
constexpr ExponentialForm kRatioForm{0.5, 1.3862943611198906, 0.0, u"x", false};

// Inverse forms, as the conversions use them (not limited to 0..1).
inline double speedToNormalized(double hz)
{
    return std::log((hz - 12.619491978609625) * -0.07924249262133742) * -0.6360262288695603;
}

inline double timeToNormalized(double seconds)
{
    return std::log((seconds + 0.4918032786885246) * 1.6897506925207757) * 0.3478048785995658;
}

inline double ratioToNormalized(double ratio)
{
    return std::log(2.0 * ratio) * 0.7213475204444817;
}

}  // namespace KVT
