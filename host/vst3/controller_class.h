#pragma once
// Part of the VST 3 shell, which the shipped plug-in does not link.

#include "pluginterfaces/base/funknown.h"

namespace Steinberg {
namespace Vst {

// The class identifier of the edit controller that belongs to the component.
// Kept in a file of its own: the controller's id table and the processor's
// ids cannot share a translation unit.
const FUID& templateControllerClassId();

}  // namespace Vst
}  // namespace Steinberg
