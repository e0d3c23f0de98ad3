#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Steinberg {
namespace Vst {

// The preset-keeping edit controller: the bank of presets, their images and
// the MIDI controller map live here. The template controller builds the
// parameters on it and hands over to these start-up steps.
class KVTPresetSystemController3 : public EditControllerEx1
{
public:
    // The SDK's initialisation, then the preset store.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;

    // Start-up of the MIDI map and the MIDI controller parameters, then the
    // current preset's values of the user parameters.
    virtual void initialize_param();

    // The last start-up step: the defaults kept in the user's preferences.
    virtual void loadDefaults();

    OBJ_METHODS(KVTPresetSystemController3, EditControllerEx1)
};

}  // namespace Vst
}  // namespace Steinberg
