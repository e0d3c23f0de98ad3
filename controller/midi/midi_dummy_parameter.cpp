/*
 * Sets up the parameter of one controller number, so number 7 becomes id 95 titled CC#7, resting
 * at 0.5; fromString refuses every string and leaves the value untouched.
 */
#include "midi_dummy_parameter.h"

#include "param_tag_table.h"
#include "params/parameter_text.h"

namespace Steinberg {
namespace Vst {

MidiDummyParameter::MidiDummyParameter(int32 controllerNumber)
    : ValueParameter(u"", Korventon::kFirstMidiCCParamId + static_cast<ParamID>(controllerNumber),
                     nullptr, 1.0, 0, ParameterInfo::kCanAutomate, kRootUnitId, nullptr)
{
    KVT::printDisplayText(info.title, "CC#%d", controllerNumber);
    setNormalized(0.5);
}

bool MidiDummyParameter::fromString(const TChar*, ParamValue&) const { return false; }

}  // namespace Vst
}  // namespace Steinberg
