#pragma once

#include "images/image_records.h"
#include "images/image_writer.h"
#include "midi/midi_cc_map.h"
#include "midi/midi_learn_state.h"
#include "presets/preset_bank.h"
#include "images/image_check.h"
#include "store/kvt_chunk.h"
#include "store/remembered_paths.h"

#include "preferences.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "public.sdk/source/vst/vsteditcontroller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // The SDK's context check, then the bank with the factory presets, the
    // chunk buffer, empty remembered paths and the preferences.
    tresult PLUGIN_API initialize(FUnknown* context) SMTG_OVERRIDE;
    // Stores the remembered paths in the preferences, frees the bank, the
    // MIDI tables and the chunk buffer, then the SDK's shut-down.
    tresult PLUGIN_API terminate() SMTG_OVERRIDE;
    // The host state as a KVTChunk, through a stream; a missing stream, a
    // failed seek, a short read or write, or a chunk that does not decode
    // whole is a failure, and a failed setState changes nothing.
    tresult PLUGIN_API setState(IBStream* state) SMTG_OVERRIDE;
    tresult PLUGIN_API getState(IBStream* state) SMTG_OVERRIDE;

    // The folder that holds the preferences domains, for tests and tools:
    // empty (the default) for the user's config folder. Read by initialize.
    void setPreferencesRoot(std::string root) { preferencesRoot = std::move(root); }

    ParamValue PLUGIN_API getParamNormalized(ParamID id) SMTG_OVERRIDE;
    // The base store with the MIDI learn and forget pick-up.
    tresult PLUGIN_API setParamNormalized(ParamID id, ParamValue value) SMTG_OVERRIDE;

    // Start-up of the MIDI map and the MIDI controller parameters, then the
    // current preset's values of the user parameters.
    virtual void initialize_param();
    // The host state: the bank and the MIDI map built in the controller's
    // own chunk buffer, valid until the next call; 0 without a bank.
    virtual int32 getKVTChunk(void** data, bool isPreset);
    // Applies size bytes of a chunk whole, or nothing at all: 0 applied, -1
    // no data, no bank, or a chunk that does not decode whole.
    virtual int32 setKVTChunk(void* data, int32 size, bool isPreset);
    virtual int64 getPresetNo();
    // Makes preset n current and sends its values.
    virtual void setPresetNo(long n);
    // Renames the current preset, or preset n: at most 23 characters, NUL-padded.
    virtual void setPresetName(const char* name);
    virtual void setPresetName(const char* name, long n);
    // The 24 name bytes and a NUL into out (25 bytes): the current preset's,
    // or preset n's.
    virtual void getPresetName(char* out);
    virtual void getPresetName(char* out, long n);
    // Row n := the template.
    virtual void initializePreset(long n);
    // Whether a user parameter is left out of the images: none is.
    virtual bool isDummy(int id);

    // The remembered folder (with its trailing '/') and file names.
    virtual const char* getSzDir();
    virtual const char* getSzBankFile();
    virtual const char* getSzPresetFile();
    virtual const char* getSzMidiFile();

    // The file operations take a path as the file dialogs hand it (see
    // RememberedPaths::remember); a path they refuse does nothing. A load
    // applies a whole image or nothing and answers whether it applied one;
    // loadBank ends with preset 0 current once it has found a file of ours.
    // A save replaces the file only once the new one is completely written.
    virtual bool loadBank(const char* path, bool endianReversed);
    virtual bool saveBank(const char* path);
    virtual bool loadPreset(const char* path, bool endianReversed);
    virtual bool savePreset(const char* path);
    virtual bool loadMidi(const char* path, bool endianReversed);
    virtual bool saveMidi(const char* path);

    // The default images and the A/B memories in the preferences. The loads
    // apply a whole, valid image or change nothing.
    virtual bool saveDefaultBank();
    virtual bool resetDefaultBank();
    virtual bool loadDefaultBank();
    virtual bool saveDefaultPreset();
    virtual bool resetDefaultPreset();
    virtual bool loadDefaultPreset();
    virtual bool saveDefaultMidi();
    virtual bool resetDefaultMidi();
    virtual bool loadDefaultMidi();
    virtual bool storeA();
    virtual bool storeB();
    virtual bool recallA();
    virtual bool recallB();
    // The remembered folder and file names; a stored value that does not fit
    // leaves its buffer as it is.
    virtual bool storePathsAndFilenames();
    virtual void recallPathsAndFilenames();

    // The images of the bank, the current preset and the MIDI settings;
    // empty without a bank (or a MIDI map).
    virtual std::vector<uint8_t> BankToBuffer();
    virtual std::vector<uint8_t> PresetToBuffer();
    virtual std::vector<uint8_t> MidiToBuffer();
    // Decode size bytes of records with the header's count, already in host
    // byte order, and apply them only when the whole image is good; false,
    // with nothing changed, otherwise. A bank selects its stored preset and
    // tells the editors; a preset goes into the current row and is applied.
    virtual bool BufferToBank(const uint8_t* records, size_t size, const newpresetheader& header,
                              bool swap);
    virtual bool BufferToPreset(const uint8_t* records, size_t size, const newpresetheader& header,
                                bool swap);
    virtual bool BufferToMidi(const uint8_t* records, size_t size, const newpresetheader& header,
                              bool swap);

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

    // The last start-up step: the default bank, preset 0 applied, the
    // default preset into it, the default MIDI map, the remembered paths.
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

    // A chunk decoded whole onto the bank as it is, or null.
    std::unique_ptr<ChunkImage> decodeKVTChunk(const uint8_t* data, size_t size) const;
    void applyChunk(const ChunkImage& chunk);
    // The map cleared, the image's assignments and channel, no duplicates.
    void applyMidiImage(const MidiImage& midi);
    // The rows taken, the stored preset (or 0) selected, the editors told.
    void applyBankRows(const presetrecord (&rows)[kNumPresets], int32 current);
    // Reads and writes the chunk of a state stream; the results of setState
    // and getState.
    tresult readStateChunk(IBStream* state, std::vector<uint8_t>* bytes);
    tresult writeStateChunk(IBStream* state);

    // The file a dialog's path names, after remembering it; empty when the
    // path is refused.
    std::string rememberFile(const char* path, Korventon::FileKind kind);
    bool storeImage(const char* key, const std::vector<uint8_t>& image);
    bool removeImage(const char* key);
    // Applies the image of the kind stored under key; false, with nothing
    // changed, for a missing, short, foreign or invalid value.
    bool loadPreferenceImage(const char* key, uint8_t type);
    // The image of a file's bytes, checked and applied; Unusable when the
    // file cannot be read.
    Korventon::ImageCheck loadImageFile(const std::string& file, uint8_t type, bool endianReversed,
                                        bool* applied);
    // Hands a checked image to BufferToBank, BufferToPreset or BufferToMidi.
    bool applyCheckedImage(const Korventon::CheckedImage& image);

    std::unique_ptr<presetbank> bank;
    std::unique_ptr<Korventon::MidiCCMap> ccMap;
    Korventon::RelaxedAtomic<bool> midiInitialised{false};
    std::unique_ptr<KVTChunk> chunkBuffer;
    int64 chunkSize = 0;
    Korventon::RememberedPaths paths;
    std::string preferencesRoot;
    std::unique_ptr<Korventon::Preferences> preferences;
};
#pragma GCC diagnostic pop

}  // namespace Vst
}  // namespace Steinberg
