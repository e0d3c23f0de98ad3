#pragma once

// The curves that turn a user parameter's normalized value into a physical one. The processor
// applies them; the controller shows them and converts between them.

#include <cmath>

namespace Korventon {

// plain = a * e^(b * v) + c for a normalized v.
struct ExponentialCurve {
    double a;
    double b;
    double c;

    double plain(double v) const { return a * std::exp(b * v) + c; }
    // plain(v) - plain(0) as a * (e^(b * v) - 1), which keeps its digits near v = 0 where
    // the plain form cancels: the processor's form of the curves that start at 0. The scale
    // is taken positive, so that v = 0 gives +0.
    double rise(double v) const
    {
        const double e = std::exp(b * v);
        return a > 0.0 ? a * (e - 1.0) : -a * (1.0 - e);
    }
};

// Linear gain factor 0 .. 3.98109 (+12 dB), 0 dB at the middle: input, output and level gains.
constexpr ExponentialCurve kGainCurve{0.504777, 2.18457, -0.504777};
// A scanner cell's mix, 0 .. 1, on the gain curve's slope.
constexpr ExponentialCurve kCellMixCurve{0.126794, 2.18457, -0.126794};
// Acceleration and deceleration times 0.1 .. 10 s, 2 s at the middle.
constexpr ExponentialCurve kTimeCurve{0.5918032786885246, 2.8751753110148823, -0.4918032786885246};
// Scanner speeds 0 .. 10 Hz, 6.87 Hz at the middle.
constexpr ExponentialCurve kSpeedCurve{-12.619491978609625, -1.5722622033643923,
                                       12.619491978609625};
// The ratio of a pair 0.5 .. 2 (0.5 * 4^v), 1 at the middle.
constexpr ExponentialCurve kRatioCurve{0.5, 1.3862943611198906, 0.0};

static_assert(kGainCurve.c == -kGainCurve.a && kCellMixCurve.c == -kCellMixCurve.a &&
                  kSpeedCurve.c == -kSpeedCurve.a,
              "the curves the processor takes as rises start at 0");

// The cutoff of the low-pass after the scanner: min * base^v Hz, 100 Hz .. 20 kHz.
struct PowerCurve {
    double min;
    double base;
};
constexpr PowerCurve kVibratoLpfCurve{100.0, 200.0};

}  // namespace Korventon
