#pragma once

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

namespace KVT {

// A slot without a value of its own: the reserved ids and the Speed button.
// Only a titled dummy keeps its title; it always shows an empty text.
class DummyParameter : public Steinberg::Vst::Parameter
{
public:
    DummyParameter(ParamID id, Steinberg::int32 titled, const TChar* title, bool unused);
    bool setNormalized(ParamValue value) SMTG_OVERRIDE;
    void toString(ParamValue value, String128 text) const SMTG_OVERRIDE;
    bool fromString(const TChar* text, ParamValue& value) const SMTG_OVERRIDE;
    OBJ_METHODS(DummyParameter, Parameter)
};

}  // namespace KVT
