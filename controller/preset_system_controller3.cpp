/*
 * Hands start-up to the SDK's edit controller; the two later start-up hooks are virtual and do
 * nothing here.
 */
#include "preset_system_controller3.h"

namespace Steinberg {
namespace Vst {

tresult PLUGIN_API KVTPresetSystemController3::initialize(FUnknown* context)
{
    return EditControllerEx1::initialize(context);
}

void KVTPresetSystemController3::initialize_param() {}

void KVTPresetSystemController3::loadDefaults() {}

}  // namespace Vst
}  // namespace Steinberg
