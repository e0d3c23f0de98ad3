#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include "params/variation_mode_parameter.h"

namespace Korventon {

// Builds the 44 user parameters and enters them into the container in id
// order. The eight variation parameters go into variationParams in the order
// in which the Mode switches them: the four L/B parameters (26, 28, 30, 20),
// then their R/V partners (27, 29, 31, 21).
void addUserParameters(Steinberg::Vst::ParameterContainer& parameters,
                       KVT::VariationParameterList& variationParams);

}  // namespace Korventon
