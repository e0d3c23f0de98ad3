#pragma once

#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "vst2/time_info.h"

namespace Korventon {

// Fills the VST 3 transport record from the host's VST 2 time information;
// without any, the record keeps what it had.
void fillProcessContext(const VstTimeInfo* info, Steinberg::Vst::ProcessContext* context);

}  // namespace Korventon
