#pragma once

#include "vst2/vst_types.h"

namespace Korventon {

// The answer to a host's capability question: 1 for what the plug-in does,
// -1 for what it does not, 0 for a text it does not know.
VstInt32 capabilityAnswer(const char* text);

}  // namespace Korventon
