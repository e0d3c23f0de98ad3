/*
 * Converts normalized values to the numbers users read, on linear, exponential, frequency and
 * angle scales. The constructors keep the scale's constants, fill the description and set a start
 * value; toString then computes the plain number from the value it is given, not from the stored
 * one. Values outside 0..1 give an empty text. Only the linear scale also reads typed text back.
 */
#include "scale_parameters.h"

#include <algorithm>
#include <cmath>

namespace KVT {

using Steinberg::int32;

LinearParameter::LinearParameter(int32 flags, ParamID id, const TChar* title, const TChar* units,
                                 double minimum, double maximum, int32 decimals)
    : min(minimum), max(maximum), digits(decimals)
{
    describeParameter(info, title, units, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void LinearParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    float plain = static_cast<float>(min + (max - min) * value);
    // Two or more digits print two decimals, anything less prints one.
    printDisplayText(text, digits > 1 ? "%.2f" : "%.1f", static_cast<double>(plain));
}

bool LinearParameter::fromString(const TChar* text, ParamValue& value) const
{
    double plain = 0.0;
    // On unreadable text the caller's value stays untouched.
    if (!scanNumber(text, plain)) return false;
    // The bounds are sorted first because std::clamp needs low before high, and a scale may run
    // downwards. With min 10 and max 0, a typed 2.5 becomes (2.5 - 10) / (0 - 10) = 0.75.
    float limited = static_cast<float>(std::clamp(plain, std::min(min, max), std::max(min, max)));
    // An empty range would divide by zero, so it answers 0.
    value = max != min ? (limited - min) / (max - min) : 0.0;
    return true;
}

ExponentialParameter::ExponentialParameter(int32 flags, ParamID id, const TChar* title,
                                           const TChar* units, double factor, double exponent,
                                           double offset, bool decibels)
    : a(factor), b(exponent), c(offset), inDecibels(decibels)
{
    describeParameter(info, title, units, flags, id, 0, 1.0);
    setNormalized(0.5);
}

void ExponentialParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    // Rounded to single precision before the tests below, so a sum that cancels counts as silence:
    // with a = 1 and c = -1, value 0 gives 1 - 1 = 0 and shows "-oo". A plain value of 10 shows as
    // 20.00 dB. Negative results have no logarithm and end in the last branch.
    float plain = static_cast<float>(a * std::exp(b * value) + c);
    if (!inDecibels)
        printDisplayText(text, "%.2f", static_cast<double>(plain));
    else if (plain > 0.0f)
        printDisplayText(text, "%.2f", 20.0 * std::log10(static_cast<double>(plain)));
    else if (plain == 0.0f)
        writeDisplayText(text, "-oo");
    else
        writeDisplayText(text, "NaN");
}

CutoffParameter::CutoffParameter(int32 flags, ParamID id, const TChar* title, double minimum,
                                 double growth)
    : min(minimum), base(growth)
{
    describeParameter(info, title, u"Hz", flags, id, 0, 1.0);
    setNormalized(0.5);
}

bool CutoffParameter::setNormalized(ParamValue value)
{
    // std::clamp would let NaN through, since its comparisons with NaN are all false.
    if (std::isnan(value)) return false;
    value = std::clamp(value, 0.0, 1.0);
    // Compared after clamping, so a repeated 1.5 on a parameter already at 1.0 reports no change.
    if (value == getNormalized()) return false;
    // Hz stays the unit in the kHz range too: the text carries the "k".
    showString128(info.units, u"Hz");
    storeNormalized(value);
    return true;
}

void CutoffParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    float hz =
        std::pow(static_cast<float>(base), static_cast<float>(value)) * static_cast<float>(min);
    // With min 20 and base 1000, value 0.5 gives 632 and value 1 gives 20.00k. Exactly 1000 Hz
    // still prints without the "k".
    if (hz > 1000.0f)
        printDisplayText(text, "%.2fk", static_cast<double>(hz * 0.001f));
    else
        printDisplayText(text, "%.0f", static_cast<double>(hz));
}

SpreadParameter::SpreadParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"deg", flags, id, 0, 1.0);
    setNormalized(1.0);
}

void SpreadParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else
        printDisplayText(text, "%.0f", 360.0 * value - 180.0);
}

}  // namespace KVT
