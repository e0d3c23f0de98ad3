// The default images, the A/B memories and the remembered paths in the
// user's preferences, and the start-up that loads them.
#include "kvt_preset_system_controller3.h"

#include "param_tag_table.h"
#include "store/preferences_keys.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

// An empty image, as the ToBuffer methods return without a bank, is refused here, so it cannot
// replace a stored one. True means that both the store and the synchronize succeeded.
bool KVTPresetSystemController3::storeImage(const char* key, const std::vector<uint8_t>& image)
{
    if (!preferences || image.empty() || !preferences->setData(key, image)) return false;
    return preferences->synchronize();
}

bool KVTPresetSystemController3::removeImage(const char* key)
{
    return preferences && preferences->remove(key) && preferences->synchronize();
}

// Returns false both for a missing key and for data that fails the check against type; neither
// touches the bank or the map. Data that passes can still be refused by its decoder.
bool KVTPresetSystemController3::loadPreferenceImage(const char* key, uint8_t type)
{
    if (!preferences) return false;
    std::optional<std::vector<uint8_t>> stored = preferences->copyData(key);
    CheckedImage image;
    if (!stored ||
        checkImage(stored->data(), stored->size(), type, false, &image) != ImageCheck::Ok)
        return false;
    return applyCheckedImage(image);
}

bool KVTPresetSystemController3::saveDefaultBank()
{
    return storeImage(kDefaultBankKey, BankToBuffer());
}

bool KVTPresetSystemController3::resetDefaultBank() { return removeImage(kDefaultBankKey); }

bool KVTPresetSystemController3::loadDefaultBank()
{
    return loadPreferenceImage(kDefaultBankKey, kBankImage);
}

bool KVTPresetSystemController3::saveDefaultPreset()
{
    return storeImage(kDefaultPresetKey, PresetToBuffer());
}

bool KVTPresetSystemController3::resetDefaultPreset() { return removeImage(kDefaultPresetKey); }

bool KVTPresetSystemController3::loadDefaultPreset()
{
    return loadPreferenceImage(kDefaultPresetKey, kPresetImage);
}

bool KVTPresetSystemController3::saveDefaultMidi()
{
    return storeImage(kDefaultMidiKey, MidiToBuffer());
}

bool KVTPresetSystemController3::resetDefaultMidi() { return removeImage(kDefaultMidiKey); }

bool KVTPresetSystemController3::loadDefaultMidi()
{
    // Applying the image starts from no assignments and channel OMNI; a
    // missing or unusable value leaves the map as it is.
    return loadPreferenceImage(kDefaultMidiKey, kMidiImage);
}

bool KVTPresetSystemController3::storeA() { return storeImage(kMemoAKey, PresetToBuffer()); }

bool KVTPresetSystemController3::storeB() { return storeImage(kMemoBKey, PresetToBuffer()); }

// A recall overwrites the row that is current now, not the one the memory was taken from: stored
// from row 3 and recalled on row 7, it replaces row 7.
bool KVTPresetSystemController3::recallA() { return loadPreferenceImage(kMemoAKey, kPresetImage); }

bool KVTPresetSystemController3::recallB() { return loadPreferenceImage(kMemoBKey, kPresetImage); }

bool KVTPresetSystemController3::storePathsAndFilenames()
{
    if (!preferences) return false;
    bool stored = preferences->setString(kCurrDirKey, paths.directory());
    // &= rather than && so that the remaining strings are still stored after one fails.
    stored &= preferences->setString(kCurrBankKey, paths.fileName(FileKind::Bank));
    stored &= preferences->setString(kCurrPresetKey, paths.fileName(FileKind::Preset));
    stored &= preferences->setString(kCurrMidiKey, paths.fileName(FileKind::Midi));
    // synchronize stands first so that it runs even when a string failed; the result is still
    // false then.
    return preferences->synchronize() && stored;
}

void KVTPresetSystemController3::recallPathsAndFilenames()
{
    if (!preferences) return;
    // A missing key leaves the present folder, and setDirectory refuses an unsuitable value, so
    // one bad entry does not stop the names below from being read.
    if (std::optional<std::string> dir = preferences->copyString(kCurrDirKey))
        paths.setDirectory(*dir);
    const std::pair<const char*, FileKind> names[] = {{kCurrBankKey, FileKind::Bank},
                                                      {kCurrPresetKey, FileKind::Preset},
                                                      {kCurrMidiKey, FileKind::Midi}};
    for (const auto& [key, kind] : names) {
        if (std::optional<std::string> name = preferences->copyString(key))
            paths.setFileName(kind, *name);
    }
}

void KVTPresetSystemController3::loadDefaults()
{
    if (!bank) return;
    // Taken before the default bank loads, since that can replace row 0 and its decoder already
    // needs the template.
    bank->templateRecord = bank->presets[0];
    loadDefaultBank();
    // Must stand between the two loads. The default preset goes into the current row, so this
    // directs it to row 0 whatever row the default bank selected. It also applies row 0 when no
    // default bank is stored.
    setPresetNo(0);
    loadDefaultPreset();
    loadDefaultMidi();
    recallPathsAndFilenames();
}

}  // namespace Vst
}  // namespace Steinberg
