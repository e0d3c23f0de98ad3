/*
 * Shows numeric values as text only: both classes refuse typed input and leave the caller's value
 * alone. One maps 0..1 onto evenly spaced whole numbers, the other onto an exponential delay curve
 * with a distance beside it. A value outside 0..1 gives an empty text.
 */
#include "number_parameters.h"

#include <cmath>
#include <limits>

namespace KVT {

using Steinberg::int32;

DiscreteLinearParameter::DiscreteLinearParameter(int32 flags, ParamID id, const TChar* title,
                                                 const TChar* units, int32 minimum, int32 maximum,
                                                 int32 stepSize)
    : min(minimum), max(maximum), step(stepSize)
{
    describeParameter(info, title, units, flags, id, maximum - minimum + 1, 1.0);
    setNormalized(1.0);
}

void DiscreteLinearParameter::toString(ParamValue value, String128 text) const
{
    // Tested before the division below and before the value, so a bad step shows "bad" whatever
    // the value is.
    if (!(step > 0.0)) {
        writeDisplayText(text, "bad");
        return;
    }
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    float stepsInRange = static_cast<float>((max - min) / step);
    // Rounds to the nearest step: with 0 .. 10 in steps of 2, the value 0.25 gives trunc(5 * 0.25
    // + 0.5) = 1 and shows 2.
    double number = std::trunc(stepsInRange * value + 0.5) * step + min;
    // Converting a double beyond the range of int is undefined, so such numbers must stop here;
    // the negated test would stop a NaN too.
    if (!(std::fabs(number) < std::numeric_limits<int>::max())) {
        writeDisplayText(text, "bad");
        return;
    }
    printDisplayText(text, "%d", static_cast<int>(number));
}

bool DiscreteLinearParameter::fromString(const TChar*, ParamValue&) const { return false; }

SpeakerDelayParameter::SpeakerDelayParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, u"ms (m)", flags, id, 0, 1.0);
    setNormalized(0.5);
}

void SpeakerDelayParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    // The curve runs from 0 ms at 0 to 50 ms at 1. The middle gives 3.33333 * 4 - 3.33333 = 10 ms,
    // shown as "10.0(3)".
    float milliseconds = static_cast<float>(a * std::exp(b * value) + c);
    double metres = 340.29 * milliseconds * 0.001;
    printDisplayText(text, "%.1f(%.0f)", static_cast<double>(milliseconds), metres);
}

bool SpeakerDelayParameter::fromString(const TChar*, ParamValue&) const { return false; }

}  // namespace KVT
