/*
 * Defines four stepped parameters whose constructors fill in info and then set the current value
 * to 1.0. Their toString turns a normalized value into an index and writes the name at that place
 * in a table.
 */
#include "choice_parameters.h"

#include <cmath>

namespace KVT {

using Steinberg::int32;

namespace {

// The position of a name is its index, so reordering a table relabels existing values. The bound
// passed in toString is the last index, here 1 for two names, and has to change with the table.
const char* const kOnOffNames[] = {"Off", "On"};
const char* const kLineModelNames[] = {"B3", "HiRes", "Smooth"};
const char* const kScannerModeNames[] = {"V1", "C1", "V2", "C2", "V3", "C3"};
const char* const kSpeedModeNames[] = {"FastDwn", "FastUp", "Trigger"};

}  // namespace

OnOffParameter::OnOffParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 2, 0.0);
    setNormalized(1.0);
}

void OnOffParameter::toString(ParamValue value, String128 text) const
{
    writeChoice(text, kOnOffNames, roundedIndex(value, 1));
}

SmoothParameter::SmoothParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 3, 1.0);
    setNormalized(1.0);
}

void SmoothParameter::toString(ParamValue value, String128 text) const
{
    writeChoice(text, kLineModelNames, roundedIndex(value, 2));
}

VibratoParameter::VibratoParameter(int32 flags, ParamID id, const TChar* title, const TChar* units)
{
    describeParameter(info, title, units, flags, id, 6, 1.0);
    setNormalized(1.0);
}

void VibratoParameter::toString(ParamValue value, String128 text) const
{
    writeChoice(text, kScannerModeNames, roundedIndex(value, 5));
}

SpeedModeParameter::SpeedModeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 3, 1.0);
    setNormalized(1.0);
}

void SpeedModeParameter::toString(ParamValue value, String128 text) const
{
    // pressSpeedButton reads the Speed Mode through the same choiceIndex call, which keeps the
    // displayed name and the mode acted on in agreement.
    writeChoice(text, kSpeedModeNames, choiceIndex(value, 2));
}

}  // namespace KVT
