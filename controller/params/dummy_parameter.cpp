/*
 * Builds automatable slots with a step count of 0 that start at 0.5; a null title ends up as an
 * empty one through describeParameter.
 */
#include "dummy_parameter.h"

#include <cmath>

namespace KVT {

DummyParameter::DummyParameter(ParamID id, Steinberg::int32 titled, const TChar* title, bool)
{
    describeParameter(info, titled ? title : nullptr, nullptr,
                      Steinberg::Vst::ParameterInfo::kCanAutomate, id, 0, 1.0);
    setNormalized(0.5);
}

void DummyParameter::toString(ParamValue, String128 text) const { text[0] = 0; }

}  // namespace KVT
