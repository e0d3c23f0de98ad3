/*
 * Formats continuous values as percentages, replacing the number with a name at or close to
 * special settings. Each toString rejects values outside 0 .. 1 with an empty text, then tests the
 * named marks before falling back to the number. The constructors fill the description first and
 * then start the value at 1.0, the same as the default.
 */
#include "percent_parameters.h"

#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

// -100 .. 100 around the middle, rounded half away from zero.
int signedPercent(double value)
{
    // The span is 199 because the half added below supplies the rest: 1.0 gives 99.5 + 0.5 = 100,
    // 0.0 gives -100, and 0.75 gives 49.75 + 0.5, cut to 50.
    double percent = (value - 0.5) * 199.0;
    percent += value < 0.5 ? -0.5 : 0.5;
    return static_cast<int>(static_cast<float>(percent));
}

bool near(double value, double mark)
{
    return std::fabs(value - mark) < 0.01;
}

}  // namespace

TremoloModeParameter::TremoloModeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void TremoloModeParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else if (near(value, kB3Value))
        writeDisplayText(text, "B3");
    else if (near(value, 0.5))
        writeDisplayText(text, "STEADY");
    else
        printDisplayText(text, "%d%%", signedPercent(value));
}

EQModeParameter::EQModeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void EQModeParameter::toString(ParamValue value, String128 text) const
{
    // The ends are compared exactly, so 0.999 still prints 99%, while FLAT and B3 cover a window
    // of less than 0.01 to either side.
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else if (value == 0.0)
        writeDisplayText(text, "MIN");
    else if (value == 1.0)
        writeDisplayText(text, "MAX");
    else if (near(value, 0.5))
        writeDisplayText(text, "FLAT");
    else if (near(value, 0.75))
        writeDisplayText(text, "B3");
    else
        printDisplayText(text, "%d%%", signedPercent(value));
}

ChorusMixParameter::ChorusMixParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void ChorusMixParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    int percent = static_cast<int>(static_cast<float>(value) * 100.0f + 0.5f);
    // The mark is tested on the rounded percentage, so every value that would print as 36 shows
    // the name instead.
    if (percent == 36)
        writeDisplayText(text, "B3");
    else
        printDisplayText(text, "%d %%", percent);
}

}  // namespace KVT
