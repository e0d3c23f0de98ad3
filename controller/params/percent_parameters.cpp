/*
 * Turns normalized values into the percent texts of three controls, with a name in place of the
 * number at special settings. Each constructor fills the description and then sets the start
 * value. toString first gives values outside 0..1 an empty text, then tests the named marks in
 * order, so the first match wins, and prints a number only when none fits.
 */
#include "percent_parameters.h"

#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

// -100 .. 100 around the middle, rounded half away from zero.
int signedPercent(double value)
{
    // The ends land on -99.5 and 99.5, which the added half and the cut toward zero turn into -100
    // and 100. 0.75 gives 49.75 + 0.5 = 50.25, shown as 50.
    double percent = (value - 0.5) * 199.0;
    percent += value < 0.5 ? -0.5 : 0.5;
    return static_cast<int>(static_cast<float>(percent));
}

bool near(double value, double mark) { return std::fabs(value - mark) < 0.01; }

// 0 .. 100, rounded in single precision.
int percentOf(double value) { return static_cast<int>(static_cast<float>(value) * 100.0f + 0.5f); }

}  // namespace

bool TremoloModeParameter::atB3(double value) { return near(value, Korventon::kTremoloB3); }

TremoloModeParameter::TremoloModeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void TremoloModeParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else if (atB3(value))
        writeDisplayText(text, "B3");
    else if (near(value, 0.5))
        writeDisplayText(text, "STEADY");
    else
        printDisplayText(text, "%d%%", signedPercent(value));
}

bool EQModeParameter::atB3(double value) { return near(value, Korventon::kHiEqB3); }

EQModeParameter::EQModeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void EQModeParameter::toString(ParamValue value, String128 text) const
{
    // The ends are compared exactly, so 0.995 is not yet MAX, while FLAT covers nearly 0.01 on
    // either side of the middle.
    if (!isNormalized(value))
        writeDisplayText(text, "");
    else if (value == 0.0)
        writeDisplayText(text, "MIN");
    else if (value == 1.0)
        writeDisplayText(text, "MAX");
    else if (near(value, 0.5))
        writeDisplayText(text, "FLAT");
    else if (atB3(value))
        writeDisplayText(text, "B3");
    else
        printDisplayText(text, "%d%%", signedPercent(value));
}

bool ChorusMixParameter::atB3(double value)
{
    // Compares whole percents, as the display rounds them: with the mark at 36, 0.364 becomes
    // 36.9, is cut to 36 and matches, while 0.37 does not.
    return percentOf(value) == Korventon::kChorusMixB3Percent;
}

ChorusMixParameter::ChorusMixParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

void ChorusMixParameter::toString(ParamValue value, String128 text) const
{
    // Has to come before atB3, which converts the value to int: NaN has no int value.
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    if (atB3(value))
        writeDisplayText(text, "B3");
    else
        printDisplayText(text, "%d %%", percentOf(value));
}

}  // namespace KVT
