#pragma once

#include "preset_system_controller3.h"

#include "params/variation_mode_parameter.h"

namespace Steinberg {
namespace Vst {

// The plug-in's edit controller: the 44 user parameters with their value
// classes, the state the dependent-parameter rules keep, hints and names.
class TemplateController3 : public KVTPresetSystemController3
{
public:
    // The controller's VST 3 class identifier.
    static const FUID cid;

    // Builds the parameter set and starts the preset store and the MIDI map,
    // in that order; a failing base initialisation is returned at once.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;

    // The hint of any id or tag into text (129 bytes); state-dependent hints
    // describe the current values. Tags without a hint get a zeroed buffer.
    virtual void getParameterHint(int32 tag, char* text);
    // The long name of a user parameter into name (65 bytes), "ERR" otherwise.
    virtual void getParameterVerboseName(int32 id, char* name);

    OBJ_METHODS(TemplateController3, KVTPresetSystemController3)

protected:
    // The Mode parameter (id 2), or null before initialize.
    KVT::VariationModeParameter* modeParameter();

    uint8 syncActive = 0;
    uint8 initDone = 0;
    uint8 linkActive = 0;
    uint8 linkRatiosCaptured = 0;
    int32 speedButtonHeld = 0;
    // The eight variation parameters in the order the Mode switches them;
    // the parameter container owns them.
    KVT::VariationParameterList variationParams;
    double lastStopAllValue = -1.0;
    // Tempo in BPM for the tempo-sync conversions and the Sync hint.
    double controllerTempo = 120.0;
    double lastLinkLeverValue = -1.0;
};

}  // namespace Vst
}  // namespace Steinberg
