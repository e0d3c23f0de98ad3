#pragma once

// The effect's identity and parameters as text.
#include "plugin_instance.h"

#include <cstdio>

namespace Korventon {

void printIdentity(PluginInstance& effect, std::FILE* out);
void printParameters(PluginInstance& effect, std::FILE* out);

}  // namespace Korventon
