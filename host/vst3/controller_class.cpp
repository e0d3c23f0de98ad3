/*
 * Returns the controller's own static identifier, so no second copy exists.
 */
#include "controller_class.h"

#include "template_controller3.h"

namespace Steinberg {
namespace Vst {

const FUID& templateControllerClassId() { return TemplateController3::cid; }

}  // namespace Vst
}  // namespace Steinberg
