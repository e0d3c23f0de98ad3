#pragma once

// The long names of the user parameters, for MIDI-learn messages.

#include "pluginterfaces/base/ftypes.h"

#include <cstddef>

namespace Korventon {

// A name buffer holds 64 characters and a terminator.
constexpr size_t kVerboseNameSize = 65;

// Writes the long name of user parameter id into name (kVerboseNameSize
// bytes); "ERR" for reserved and unknown ids.
void writeVerboseName(Steinberg::int32 id, char* name);

}  // namespace Korventon
