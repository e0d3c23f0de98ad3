#pragma once

#include "params/value_parameter.h"

namespace Steinberg {
namespace Vst {

// One MIDI controller parameter (id 88 + controller number), through which a
// VST 3 host routes its control changes; it takes no text entry.
class MidiDummyParameter : public KVT::ValueParameter
{
public:
    explicit MidiDummyParameter(int32 controllerNumber);
    bool fromString(const TChar* string, ParamValue& valueNormalized) const SMTG_OVERRIDE;
    OBJ_METHODS(MidiDummyParameter, KVT::ValueParameter)
};

}  // namespace Vst
}  // namespace Steinberg
