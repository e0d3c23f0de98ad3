#pragma once

#include "midi/midi_cc_map.h"
#include "midi/midi_learn_state.h"
#include "presets/preset_bank.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

#include <memory>

namespace Steinberg {
namespace Vst {

// The preset-keeping edit controller: the bank of presets and the MIDI
// controller map with learn and forget. It is also the base parameter store:
// its getParamNormalized and setParamNormalized map the id space onto the
// current preset, the MIDI map and the parameter objects. Calls between its
// operations go through the virtual table, so the most derived override
// (the plug-in object's) always runs.
// The SDK's interfaces are released through their reference count, never
// deleted through an interface pointer, so they need no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class KVTPresetSystemController3 : public EditControllerEx1, public IMidiMapping
{
public:
    // The SDK's context check, then the bank with the factory presets.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;
    // Frees the bank and the MIDI tables, then the SDK's shut-down.
    tresult PLUGIN_API terminate() SMTG_OVERRIDE;

    ParamValue PLUGIN_API getParamNormalized(ParamID id) SMTG_OVERRIDE;
    // The base store with the MIDI learn and forget pick-up.
    tresult PLUGIN_API setParamNormalized(ParamID id, ParamValue value) SMTG_OVERRIDE;

    // Start-up of the MIDI map and the MIDI controller parameters, then the
    // current preset's values of the user parameters.
    virtual void initialize_param();
    virtual int64 getPresetNo();
    // Makes preset n current and sends its values.
    virtual void setPresetNo(long n);

    // IMidiMapping: routes every controller on the receive channel to its
    // MIDI controller parameter.
    tresult PLUGIN_API getMidiControllerAssignment(int32 busIndex, int16 channel,
                                                   CtrlNumber midiControllerNumber,
                                                   ParamID& id) SMTG_OVERRIDE;
    // One control change, value = data byte / 127.
    virtual void receivedCC(int16 cc, double value);

    virtual void attachMidi(int p, int c);
    // Also records the detached controller and parameter for the message.
    virtual void detachMidiParam(int p);
    virtual void detachMidiCC(int c);
    virtual int64 getMidiCC(int p);
    virtual int64 getMidiParam(int c);
    // Whether a controller that drives a parameter arrived since the last call.
    virtual bool getMidiActivity();
    virtual int getControlTagTranslate(int tag);
    virtual void beginLearn();
    virtual void endLearn();
    virtual void setLearnParam(int p);
    virtual void beginCancel();
    virtual void endCancel();
    virtual void initMidi();
    // No assignments, channel OMNI.
    virtual void setIniMidi();
    virtual void removeDuplicateMidiParameters();

    // The last start-up step: the defaults, and preset 0 applied.
    virtual void loadDefaults();
    // Fills the bank with the factory presets; replaced by the plug-in's.
    virtual void initPresets();

    // Read by the editors; written by the MIDI handler and learn and forget.
    Korventon::MidiLearnState midiLearn;
    // Set for every control change that drives a parameter.
    Korventon::RelaxedAtomic<bool> midiActivityLatch{false};

    // The map, or null before initialize_param and after terminate.
    const Korventon::MidiCCMap* midiMap() const { return ccMap.get(); }
    // The bank, or null before initialize and after terminate.
    const presetbank* presetBank() const { return bank.get(); }

    OBJ_METHODS(KVTPresetSystemController3, EditControllerEx1)
    DEFINE_INTERFACES
        DEF_INTERFACE(IMidiMapping)
    END_DEFINE_INTERFACES(EditControllerEx1)
    REFCOUNT_METHODS(EditControllerEx1)

protected:
    // The base store; the learn and forget pick-up only when pickUp is set.
    tresult storeParameter(ParamID id, ParamValue value, bool pickUp);
    // Learn takes id as the parameter to attach, forget detaches it.
    void pickUpLearnParameter(ParamID id);
    // While learn has a picked parameter: detaches cc and that parameter from
    // whatever they had and attaches the two; false when learn has none.
    bool attachLearnedController(int16 cc);

    std::unique_ptr<presetbank> bank;
    std::unique_ptr<Korventon::MidiCCMap> ccMap;
    Korventon::RelaxedAtomic<bool> midiInitialised{false};
};
#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
