#pragma once

#include "preset_bank.h"

namespace Korventon {

// Writes every byte of the 36 factory presets: a neutral default, the six
// scanner settings of the organ, seventeen designed presets and twelve
// "Init" slots for the user.
void writeFactoryBank(Steinberg::Vst::presetrecord (&presets)[Steinberg::Vst::kNumPresets]);

}  // namespace Korventon
