#pragma once

#include "value_parameter.h"

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

// A slot without a value of its own: the reserved ids and the Speed button.
// Only a titled dummy keeps its title; it always shows an empty text.
class DummyParameter : public ValueParameter
{
public:
    DummyParameter(ParamID id, Steinberg::int32 titled, const TChar* title, bool unused);
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    OBJ_METHODS(DummyParameter, ValueParameter)
};

}  // namespace KVT
