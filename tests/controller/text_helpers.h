#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include <string>

namespace Korventon {

// The display text of a parameter for a value, narrowed to 8 bits.
inline std::string textOf(const Steinberg::Vst::Parameter& parameter, double value)
{
    Steinberg::Vst::String128 wide;
    for (auto& unit : wide) unit = u'#';
    parameter.toString(value, wide);
    std::string text;
    for (int i = 0; i < 128 && wide[i] != 0; ++i) text += static_cast<char>(wide[i]);
    return text;
}

inline std::string narrow(const Steinberg::Vst::TChar* wide)
{
    std::string text;
    for (; *wide; ++wide) text += static_cast<char>(*wide);
    return text;
}

}  // namespace Korventon
