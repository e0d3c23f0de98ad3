/*
 * Holds the Lever and the parameter that chooses how it reads. A new lever mode is stored, handed
 * to the Lever as an index, and followed by setting the Lever to its own value again. The Lever
 * compares the mode with the one it last accepted, so that this repeat counts as a change. Its
 * text then follows the current mode.
 */
#include "lever_parameters.h"

#include <algorithm>
#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

const char* const kSnapNames[] = {"Slow", "Fast"};
const char* const kSwitch3Names[] = {"Slow", "Stop", "Fast"};
const char* const kLeverModeNames[] = {"Cont", "Snap", "Swi3"};

// The end zones of a continuous lever, as single-precision values.
constexpr double kSlowZone = 0.004999999888241291;
constexpr double kFastZone = 0.9950000047683716;

}  // namespace

SpeedParameter::SpeedParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 1.0);
    setNormalized(1.0);
}

bool SpeedParameter::setNormalized(ParamValue value)
{
    // std::clamp passes a NaN through, so it has to be refused first.
    if (std::isnan(value)) return false;
    value = std::clamp(value, 0.0, 1.0);
    // Read once, so that the mode compared and the mode recorded are the same even if another
    // thread sets it meanwhile.
    const int32 mode = displayLeverMode;
    if (value == getNormalized() && lastNotifiedLeverMode == mode) return false;
    storeNormalized(value);
    lastNotifiedLeverMode = mode;
    return true;
}

void SpeedParameter::toString(ParamValue value, String128 text) const
{
    if (!isNormalized(value)) {
        writeDisplayText(text, "");
        return;
    }
    switch (displayLeverMode) {
    case kLeverContinuous:
        // Both end zones take in their limits. Between them a rounded percentage shows: 0.006
        // gives 1 and 0.994 gives 99.
        if (value <= kSlowZone)
            writeDisplayText(text, "Slow");
        else if (value >= kFastZone)
            writeDisplayText(text, "Fast");
        else
            printDisplayText(text, "%d", static_cast<int>(100.0 * value + 0.5));
        break;
    case kLeverSnap:
        writeChoice(text, kSnapNames, roundedIndex(value, 1));
        break;
    case kLeverSwitch3:
        // "Stop" covers 0.25 up to 0.75; in snap mode above, the change to "Fast" comes at 0.5.
        writeChoice(text, kSwitch3Names, roundedIndex(value, 2));
        break;
    default:
        writeDisplayText(text, "");
    }
}

LeverModeParameter::LeverModeParameter(int32 flags, ParamID id, const TChar* title,
                                       SpeedParameter* speed)
    : speedParameter(speed)
{
    describeParameter(info, title, nullptr, flags, id, 3, 1.0);
    // This already runs the override below, which may reach into the Lever, so speed must be null
    // or a fully built object.
    setNormalized(1.0);
}

bool LeverModeParameter::setNormalized(ParamValue value)
{
    if (std::isnan(value)) return false;
    value = std::clamp(value, 0.0, 1.0);
    if (value == getNormalized()) return false;
    storeNormalized(value);
    if (speedParameter) {
        // The same rounding as the text, so the Lever reads as the mode is shown.
        speedParameter->setDisplayLeverMode(choiceIndex(value, 2));
        // Must follow the mode: the value is unchanged, and only a different mode makes the Lever
        // accept it. Going from 0 to 0.1 keeps index 0, so the Lever reports no change.
        speedParameter->setNormalized(speedParameter->getNormalized());
    }
    return true;
}

void LeverModeParameter::toString(ParamValue value, String128 text) const
{
    writeChoice(text, kLeverModeNames, choiceIndex(value, 2));
}

}  // namespace KVT
