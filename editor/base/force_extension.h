#pragma once

#include <string>

namespace Steinberg {
namespace Vst {

// Makes name end in exactly one dot and the extension (repeated endings collapse into
// one); without an extension, name is cut at its first dot. The name owns its storage, so
// the longer result can never run past a buffer.
void forceExtension(std::string& name, const char* extension);

}  // namespace Vst
}  // namespace Steinberg
