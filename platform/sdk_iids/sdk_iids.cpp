// The SDK declares these identifiers in its interface headers; one
// translation unit of a program has to define them.
#include "pluginterfaces/gui/iplugview.h"

namespace Steinberg {

DEF_CLASS_IID(IPlugView)
DEF_CLASS_IID(IPlugFrame)

}  // namespace Steinberg
