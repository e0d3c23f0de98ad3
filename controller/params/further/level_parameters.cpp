/*
 * Turns normalized values into level texts and typed levels back into normalized values. The
 * decibel classes run a value through an exponential curve to get a factor and show 20 times its
 * base-10 logarithm; their text input goes back from decibels to a factor to a natural logarithm.
 * The percentage is a plain scaling by 100. Typed numbers outside a parameter's range end at its
 * nearer end, while a display value outside 0..1 gives an empty text.
 */
#include "level_parameters.h"

#include "parameter_curves.h"

#include <algorithm>
#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

// 20 dB is a factor of ten: -20 gives 0.1 and 0 gives 1.
double decibelsToFactor(double decibels) { return std::pow(10.0, decibels / 20.0); }

// A curve in single precision, as these parameters show it.
float plainFloat(const Korventon::ExponentialCurve& curve, float v)
{
    // Narrowing the constants first keeps std::exp in float; double operands would round only at
    // the end and could change the last digit shown.
    return std::exp(static_cast<float>(curve.b) * v) * static_cast<float>(curve.a) +
           static_cast<float>(curve.c);
}

// Every text input ends in a value the parameter can hold.
double limitedNormalized(double value) { return std::clamp(value, 0.0, 1.0); }

}  // namespace

TwelveDBGainParameter::TwelveDBGainParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"dB", flags, id, 0, 0.5);
    setNormalized(1.0);
}

void TwelveDBGainParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    // The value 0.5 gives exp(1.3816) * 0.2512, a factor of about 1 and so 0 dB; 0 and 1 give -12
    // and +12 dB.
    float factor = std::exp(2.763102111f * static_cast<float>(value)) * 0.25118864314f;
    printDisplayText(text, "%.2f", static_cast<double>(20.0f * std::log10(factor)));
}

bool TwelveDBGainParameter::fromString(const TChar* text, ParamValue& value) const
{
    double decibels = 0.0;
    // A text without a number returns before value is touched.
    if (!scanNumber(text, decibels)) return false;
    decibels = std::clamp(decibels, -12.0, 12.0);
    float normalized =
        static_cast<float>(std::log(decibelsToFactor(decibels) * 3.98107) * 0.361912);
    // Inverse of the display curve: 0 dB gives log(3.98107) * 0.361912, about 0.5. The limit
    // catches rounding that lands just outside 0..1 at the two ends.
    value = limitedNormalized(normalized);
    return true;
}

PercentParameter::PercentParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"%", flags, id, 0, 1.0);
    setNormalized(1.0);
}

void PercentParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else
        printDisplayText(text, "%.2f", static_cast<double>(static_cast<float>(value * 100.0)));
}

bool PercentParameter::fromString(const TChar* text, ParamValue& value) const
{
    double percent = 0.0;
    if (!scanNumber(text, percent)) return false;
    // Limiting before the division keeps the result within 0..1, so no second limit is needed:
    // "150" gives 1.0.
    value = static_cast<float>(std::clamp(percent, 0.0, 100.0) / 100.0);
    return true;
}

WetParameter::WetParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"dB", flags, id, 0, 0.5);
    setNormalized(1.0);
}

void WetParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    float factor = plainFloat(Korventon::kCellMixCurve, static_cast<float>(value));
    printDisplayText(text, "%.2f", static_cast<double>(20.0f * std::log10(factor)));
}

bool WetParameter::fromString(const TChar* text, ParamValue& value) const
{
    double decibels = 0.0;
    if (!scanNumber(text, decibels)) return false;
    decibels = std::min(decibels, 0.0);
    // -20 dB gives log(0.226794 * 7.88681) * 0.457756, about 0.27. The added 0.126794 holds the
    // logarithm's argument near 1 as the factor falls to 0, so very low levels end at about 0.
    value =
        limitedNormalized(std::log((decibelsToFactor(decibels) + 0.126794) * 7.88681) * 0.457756);
    return true;
}

MainGainParameter::MainGainParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"dB", flags, id, 0, 0.5);
    setNormalized(1.0);
}

void MainGainParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    float v = static_cast<float>(value);
    // The value 0 has its own text and does not reach the logarithm.
    if (v > 0.0f) {
        float factor = plainFloat(Korventon::kGainCurve, v);
        printDisplayText(text, "%.2f", static_cast<double>(20.0f * std::log10(factor)));
    } else {
        writeDisplayText(text, "-oo");
    }
}

bool MainGainParameter::fromString(const TChar* text, ParamValue& value) const
{
    double decibels = 0.0;
    if (!scanNumber(text, decibels)) return false;
    decibels = std::min(decibels, 12.0);
    // 0 dB gives log(1.504777 * 1.98107) * 0.457756, about 0.5. For a factor near 0 the product
    // falls just below 1 and its logarithm below 0, which the limit lifts to 0.
    value =
        limitedNormalized(std::log((decibelsToFactor(decibels) + 0.504777) * 1.98107) * 0.457756);
    return true;
}

}  // namespace KVT
