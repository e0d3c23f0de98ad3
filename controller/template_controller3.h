#pragma once

#include "kvt_preset_system_controller3.h"

#include "dependent/change_nesting.h"
#include "dependent/link_relations.h"
#include "editors/open_editor_list.h"
#include "params/variation_mode_parameter.h"

namespace Korventon {
// The controller's one unit below the root unit.
constexpr Steinberg::int32 kControllerUnitId = 1;
}  // namespace Korventon

namespace Steinberg {
namespace Vst {

// The plug-in's edit controller: the 44 user parameters with their value
// classes and the rules that tie them together, preset application, MIDI
// reception, the factory bank, hints and names, and the open editors.
//
// Every parameter change goes through setParamNormalized. The controller
// makes its own edits through its virtual setParamNormalized, beginEdit,
// performEdit, endEdit and setPresetNo, so that a host binding deriving from
// it can queue each value for the processor and report edits to the host;
// its override of setParamNormalized must end in this class's one.
class TemplateController3 : public KVTPresetSystemController3
{
public:
    // The controller's VST 3 class identifier.
    static const FUID cid;

    // Builds the parameter set and starts the preset store and the MIDI map,
    // in that order; a failing base initialisation is returned at once.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;
    // Forgets the open editors and the variation list, then the base's
    // shut-down. The last call the controller receives.
    tresult PLUGIN_API terminate() SMTG_OVERRIDE;

    // Applies the dependent-parameter rules around the base store, then tells
    // every open editor. Safe on the audio thread for MIDI-driven and
    // reported values: nothing there allocates or waits.
    tresult PLUGIN_API setParamNormalized(ParamID tag, ParamValue value) SMTG_OVERRIDE;
    // Raises the preset-applying flag, sends the preset's 44 values in id
    // order, applies Mode, Sync and Lever again and lowers the flag.
    void setPresetNo(long n) SMTG_OVERRIDE;
    // Learn, the Speed button, then the mapped parameter.
    void receivedCC(int16 cc, double value) SMTG_OVERRIDE;
    void initPresets() SMTG_OVERRIDE;

    // Makes the editor view of a controller. The controller does not know the
    // editor: the layer that puts the two together sets the factory.
    using EditorFactory = IPlugView* (*)(TemplateController3& controller);
    void setEditorFactory(EditorFactory factory) { editorFactory = factory; }
    // "editor" gives a new editor of this controller from the factory; any
    // other name, or no factory, none.
    IPlugView* PLUGIN_API createView(FIDString name) SMTG_OVERRIDE;
    // Called by the editor views as they are attached to and removed from a
    // window: an attached editor (a view that is an OpenEditor) receives every
    // parameter change until editorRemoved has returned, after which it may be
    // destroyed.
    void editorAttached(EditorView* view) SMTG_OVERRIDE;
    void editorRemoved(EditorView* view) SMTG_OVERRIDE;
    void editorDestroyed(EditorView* view) SMTG_OVERRIDE;
    tresult PLUGIN_API setComponentState(IBStream* state) SMTG_OVERRIDE;
    // The base's state load, with the preset-applying flag raised and the
    // Mode conversions held while the chunk is applied; a state that would
    // be refused raises nothing.
    tresult PLUGIN_API setState(IBStream* state) SMTG_OVERRIDE;
    tresult PLUGIN_API getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel,
                                    UnitID& unitId) SMTG_OVERRIDE;
    // Program data is not kept apart from the state: both leave the stream alone.
    virtual tresult getProgramData(ProgramListID listId, int32 programIndex, IBStream* data);
    virtual tresult setProgramData(ProgramListID listId, int32 programIndex, IBStream* data);

    // The hint of any id or tag into text (129 bytes); state-dependent hints
    // describe the current values. Tags without a hint get a zeroed buffer.
    virtual void getParameterHint(int32 tag, char* text);
    // The long name of a user parameter into name (65 bytes), "ERR" otherwise.
    virtual void getParameterVerboseName(int32 id, char* name);
    // A whole edit gesture: beginEdit, setParamNormalized, performEdit,
    // endEdit; answers setParamNormalized's result.
    virtual tresult setParamAuto(ParamID tag, ParamValue value);

    // Between free and tempo-synced variation values at the controller's
    // tempo. The base/deviation forms convert the base only.
    double convertSpeedLRtoSYNC(double v);
    double convertInertiaLRtoSYNC(double v);
    double convertSpeedSYNCtoLR(double v);
    double convertInertiaSYNCtoLR(double v);
    void convertSpeedBDtoSYNC(double* base, double* deviation);
    void convertInertiaBDtoSYNC(double* base, double* deviation);
    void convertSpeedSYNCtoBD(double* base, double* deviation);
    void convertInertiaSYNCtoBD(double* base, double* deviation);

    OBJ_METHODS(TemplateController3, KVTPresetSystemController3)

protected:
    // The Mode parameter (id 2), or null before initialize.
    KVT::VariationModeParameter* modeParameter();

    // The state of the dependent rules. Changes arrive from the host's
    // threads and, through MIDI and the reported values, from the audio
    // thread at once, without a lock: each field is a single relaxed word.
    Korventon::RelaxedAtomic<uint8> syncActive{0};
    Korventon::RelaxedAtomic<uint8> presetLoading{0};
    Korventon::RelaxedAtomic<uint8> initDone{0};
    Korventon::RelaxedAtomic<uint8> linkActive{0};
    Korventon::RelaxedAtomic<uint8> linkRatiosCaptured{0};
    Korventon::RelaxedAtomic<int32> speedButtonHeld{0};
    // The eight variation parameters in the order the Mode switches them;
    // the parameter container owns them. Filled by initialize, emptied by
    // terminate.
    KVT::VariationParameterList variationParams;
    Korventon::RelaxedAtomic<double> lastStopAllValue{-1.0};
    // Tempo in BPM for the tempo-sync conversions and the Sync hint; the
    // audio thread sets it from the tempo the processor reports.
    Korventon::RelaxedAtomic<double> controllerTempo{120.0};
    Korventon::RelaxedAtomic<double> lastLinkLeverValue{-1.0};
    Korventon::LinkRelations linkRatios;
    // Not owned: an editor is listed from its attachment to its removal.
    Korventon::OpenEditorList openEditors;

private:
    // The dependent rules, in the order they apply.
    void applySync(ParamValue value);
    void shareWithAllPresets(ParamID tag, ParamValue value);
    void captureLinkRelations();
    tresult storeLinked(ParamID tag, ParamValue value, bool pickUp);
    void resendVariationValues();
    void sendToEditors(ParamID tag, ParamValue value);
    // The Speed button moves the Lever as the Speed Mode says.
    void pressSpeedButton(double value);

    Korventon::ChangeNesting changeNesting;
    EditorFactory editorFactory = nullptr;
};

}  // namespace Vst
}  // namespace Steinberg
