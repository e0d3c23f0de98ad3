// Bank, preset and MIDI-settings files, and the remembered folder and names.
#include "kvt_preset_system_controller3.h"

#include "images/image_check.h"
#include "store/image_file.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

// An empty name means that rememberFile refused the path, an empty image that there was nothing to
// save; in both cases no file is touched.
bool saveImage(const std::string& file, const std::vector<uint8_t>& image)
{
    return !file.empty() && !image.empty() && replaceImageFile(file, image);
}

}  // namespace

// The result and *applied answer different questions: an image can pass the check with Ok and
// still have records its decoder refuses, which leaves *applied false.
ImageCheck KVTPresetSystemController3::loadImageFile(const std::string& file, uint8_t type,
                                                     bool endianReversed, bool* applied)
{
    *applied = false;
    std::optional<std::vector<uint8_t>> bytes;
    if (!file.empty()) bytes = readImageFile(file);
    if (!bytes) return ImageCheck::Unusable;
    CheckedImage image;
    const ImageCheck check = checkImage(bytes->data(), bytes->size(), type, endianReversed, &image);
    if (check == ImageCheck::Ok) *applied = applyCheckedImage(image);
    return check;
}

// Runs before the file is read or written, so a load or save that fails afterwards still leaves
// the new folder and name remembered.
std::string KVTPresetSystemController3::rememberFile(const char* path, FileKind kind)
{
    return paths.remember(path, kind) ? paths.file(kind) : std::string();
}

// This and the three getters below return pointers into the buffers of paths; the text changes
// with the next path remembered.
const char* KVTPresetSystemController3::getSzDir() { return paths.directory(); }

const char* KVTPresetSystemController3::getSzBankFile() { return paths.fileName(FileKind::Bank); }

const char* KVTPresetSystemController3::getSzPresetFile()
{
    return paths.fileName(FileKind::Preset);
}

const char* KVTPresetSystemController3::getSzMidiFile() { return paths.fileName(FileKind::Midi); }

bool KVTPresetSystemController3::loadBank(const char* path, bool endianReversed)
{
    bool applied = false;
    if (loadImageFile(rememberFile(path, FileKind::Bank), kBankImage, endianReversed, &applied) ==
        ImageCheck::Unusable)
        return false;
    // A file of ours chosen as a bank always ends with preset 0 current.
    setPresetNo(0);
    // Can be false although preset 0 was just selected, when the file was recognised but not
    // applied. A bank saved with row 12 current applies row 12 first, then row 0.
    return applied;
}

bool KVTPresetSystemController3::saveBank(const char* path)
{
    return saveImage(rememberFile(path, FileKind::Bank), BankToBuffer());
}

bool KVTPresetSystemController3::loadPreset(const char* path, bool endianReversed)
{
    bool applied = false;
    // The check result is dropped because applied already covers it. On success the loaded preset
    // has replaced the current row.
    loadImageFile(rememberFile(path, FileKind::Preset), kPresetImage, endianReversed, &applied);
    return applied;
}

bool KVTPresetSystemController3::savePreset(const char* path)
{
    return saveImage(rememberFile(path, FileKind::Preset), PresetToBuffer());
}

bool KVTPresetSystemController3::loadMidi(const char* path, bool endianReversed)
{
    bool applied = false;
    loadImageFile(rememberFile(path, FileKind::Midi), kMidiImage, endianReversed, &applied);
    return applied;
}

bool KVTPresetSystemController3::saveMidi(const char* path)
{
    return saveImage(rememberFile(path, FileKind::Midi), MidiToBuffer());
}

}  // namespace Vst
}  // namespace Steinberg
