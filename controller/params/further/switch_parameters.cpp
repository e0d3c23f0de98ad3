/*
 * Names the state a normalized value stands for: a value is rounded to an index, and the index
 * picks a name from a table. The order of each table is therefore the order of the states along
 * 0..1. Typed input is refused throughout, with the caller's value left alone.
 */
#include "switch_parameters.h"

namespace KVT {

using Steinberg::int32;

namespace {

const char* const kStopNames[] = {"Running", "Stopped"};
// The last index passed when rounding must stay one below the number of names here, or a value of
// 1 would miss the last entry.
const char* const kScanTypeNames[] = {"lin", "tanh", "sine"};

}  // namespace

// Shared with the channel selector below.
const char* const kRouteNames[] = {"Middle", "Left", "Stereo", "Right", "Side"};

StopParameter::StopParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 0.0);
    setNormalized(1.0);
}

void StopParameter::toString(ParamValue value, String128 text) const
{
    // The two states meet at 0.5, which already rounds up to "Stopped".
    writeChoice(text, kStopNames, roundedIndex(value, 1));
}

bool StopParameter::fromString(const TChar*, ParamValue&) const { return false; }

RouteParameter::RouteParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 0, 0.0);
    setNormalized(1.0);
}

void RouteParameter::toString(ParamValue value, String128 text) const
{
    // The outer names get half the width of the inner ones: "Middle" ends at 0.125, while "Left"
    // runs from there to 0.375.
    writeChoice(text, kRouteNames, choiceIndex(value, 4));
}

bool RouteParameter::fromString(const TChar*, ParamValue&) const { return false; }

ScanTypeParameter::ScanTypeParameter(int32 flags, ParamID id, const TChar* title)
{
    describeParameter(info, title, nullptr, flags, id, 3, 1.0);
    setNormalized(1.0);
}

void ScanTypeParameter::toString(ParamValue value, String128 text) const
{
    // "tanh" covers 0.25 up to 0.75: 2 * 0.25 + 0.5 is exactly 1, and 2 * 0.75 + 0.5 is 2, "sine".
    writeChoice(text, kScanTypeNames, roundedIndex(value, 2));
}

bool ScanTypeParameter::fromString(const TChar*, ParamValue&) const { return false; }

}  // namespace KVT

namespace Steinberg {
namespace Vst {

ChannelParameter::ChannelParameter(const TChar* title, int32 flags, ParamID id)
{
    // Takes the title first, unlike the KVT constructors. Four steps make five positions, and 0.5
    // is index 2, "Stereo".
    KVT::describeParameter(info, title, nullptr, flags, id, 4, 0.5);
    setNormalized(0.5);
}

void ChannelParameter::toString(ParamValue value, String128 text) const
{
    KVT::writeChoice(text, KVT::kRouteNames, KVT::roundedIndex(value, 4));
}

bool ChannelParameter::fromString(const TChar*, ParamValue&) const { return false; }

}  // namespace Vst
}  // namespace Steinberg
