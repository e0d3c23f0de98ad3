#pragma once

// The exponential parameters as the controller shows them: the processor's curves
// (parameter_curves.h) with their units, and their inverses.

#include "parameter_curves.h"

#include <cmath>

namespace KVT {

struct ExponentialForm : Korventon::ExponentialCurve {
    const char16_t* units;
    bool inDecibels;
};

constexpr ExponentialForm kGainForm{{Korventon::kGainCurve}, u"dB", true};
constexpr ExponentialForm kTimeForm{{Korventon::kTimeCurve}, u"s", false};
constexpr ExponentialForm kSpeedForm{{Korventon::kSpeedCurve}, u"Hz", false};
constexpr ExponentialForm kRatioForm{{Korventon::kRatioCurve}, u"x", false};

// The ranges the speed and time curves span.
constexpr double kMaxSpeed = 10.0;
constexpr double kMinTime = 0.1;
constexpr double kMaxTime = 10.0;

// Inverse forms, as the conversions use them (not limited to 0..1).
inline double speedToNormalized(double hz)
{
    return std::log((hz - kSpeedForm.c) * -0.07924249262133742) * -0.6360262288695603;
}

inline double timeToNormalized(double seconds)
{
    return std::log((seconds - kTimeForm.c) * 1.6897506925207757) * 0.3478048785995658;
}

inline double ratioToNormalized(double ratio)
{
    return std::log(ratio / kRatioForm.a) * 0.7213475204444817;
}

}  // namespace KVT
