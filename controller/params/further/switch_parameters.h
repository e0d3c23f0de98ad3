#pragma once

// The shipped plug-in does not link these: none of its parameters is of these classes.
// Spare switch parameters of the library: each value names a state.

#include "public.sdk/source/vst/vstparameters.h"

#include "../parameter_text.h"

namespace KVT {

// "Running" / "Stopped".
class StopParameter : public Steinberg::Vst::Parameter
{
public:
    StopParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(StopParameter, Parameter)
};

// Signal route: "Middle", "Left", "Stereo", "Right", "Side".
class RouteParameter : public Steinberg::Vst::Parameter
{
public:
    RouteParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(RouteParameter, Parameter)
};

// Scan curve: "lin", "tanh", "sine".
class ScanTypeParameter : public Steinberg::Vst::Parameter
{
public:
    ScanTypeParameter(Steinberg::int32 flags, ParamID id, const TChar* title);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(ScanTypeParameter, Parameter)
};

}  // namespace KVT

namespace Steinberg {
namespace Vst {

// Channel selector: "Middle", "Left", "Stereo", "Right", "Side".
class ChannelParameter : public Parameter
{
public:
    ChannelParameter(const TChar* title, int32 flags, ParamID id);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(ChannelParameter, Parameter)
};

}  // namespace Vst
}  // namespace Steinberg
