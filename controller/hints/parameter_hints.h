#pragma once

// The one-line hints the editor shows for the control under the mouse.

#include "pluginterfaces/base/ftypes.h"

#include <cstddef>

namespace Korventon {

// A hint buffer holds 128 characters and a terminator.
constexpr size_t kHintTextSize = 129;

// The id whose value a state-dependent hint describes, or -1 for a tag whose
// hint does not depend on a value.
Steinberg::int32 hintStateId(Steinberg::int32 tag);

// Writes the hint of tag into text (kHintTextSize bytes). stateValue is the
// normalized value of hintStateId(tag); tempo (BPM) goes into the Sync hint.
// Tags without a hint get a zeroed buffer. The buffer is left as it was for
// the tags of the preset bar's A/B arrows and for a state value that no hint
// describes.
void writeParameterHint(Steinberg::int32 tag, double stateValue, double tempo, char* text);

}  // namespace Korventon
