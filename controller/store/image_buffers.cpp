// The bank, preset and MIDI-settings images of the controller's state, and
// applying a decoded image.
#include "kvt_preset_system_controller3.h"

#include "param_tag_table.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

namespace {

// Wraps the array so that make_unique can put 36 rows on the heap and they still bind to the array
// reference applyBankRows takes.
struct BankRows {
    presetrecord rows[kNumPresets];
};

}  // namespace

std::vector<uint8_t> KVTPresetSystemController3::BankToBuffer()
{
    if (!bank) return {};
    return writeBankImage(bank->presets, static_cast<int32>(bank->current));
}

std::vector<uint8_t> KVTPresetSystemController3::PresetToBuffer()
{
    if (!bank) return {};
    return writePresetImage(bank->presets[getPresetNo()]);
}

std::vector<uint8_t> KVTPresetSystemController3::MidiToBuffer()
{
    if (!bank || !ccMap) return {};
    float ccValue[kNumUserParams];
    for (ParamID p = 0; p < kNumUserParams; ++p)
        ccValue[p] = static_cast<float>(getParamNormalized(kFirstMidiAssignParamId + p));
    return writeMidiImage(ccValue, getParamNormalized(kMidiChannelParamId));
}

bool KVTPresetSystemController3::BufferToBank(const uint8_t* records, size_t size,
                                              const newpresetheader& header, bool swap)
{
    if (!bank) return false;
    // The records are decoded into a copy of the bank. If decoding fails halfway, the copy is
    // dropped and the live rows and parameters stay as they were.
    auto decoded = std::make_unique<BankRows>();
    std::copy(std::begin(bank->presets), std::end(bank->presets), decoded->rows);
    if (decodeBankRecords(records, size, header.numRecords, swap, bank->templateRecord,
                          decoded->rows) != ImageResult::Ok)
        return false;
    applyBankRows(decoded->rows, header.currentPreset);
    return true;
}

bool KVTPresetSystemController3::BufferToPreset(const uint8_t* records, size_t size,
                                                const newpresetheader& header, bool swap)
{
    if (!bank) return false;
    presetrecord decoded;
    if (decodePresetRecords(records, size, header.numRecords, swap, bank->templateRecord,
                            &decoded) != ImageResult::Ok)
        return false;
    // Read once, so that the row overwritten is also the row applied. Storing alone would leave
    // the parameters at the old values; setPresetNo sends them the new ones.
    const int64 current = getPresetNo();
    bank->presets[current] = decoded;
    setPresetNo(static_cast<long>(current));
    return true;
}

bool KVTPresetSystemController3::BufferToMidi(const uint8_t* records, size_t size,
                                              const newpresetheader& header, bool swap)
{
    if (!ccMap) return false;
    MidiImage decoded;
    if (decodeMidiRecords(records, size, header.numRecords, swap, &decoded) != ImageResult::Ok)
        return false;
    applyMidiImage(decoded);
    return true;
}

// Picks the decoder by the type in the image's header. An unknown type changes nothing and returns
// false.
bool KVTPresetSystemController3::applyCheckedImage(const CheckedImage& image)
{
    switch (image.header.type) {
    case kBankImage:
        return BufferToBank(image.records, image.size, image.header, image.swap);
    case kPresetImage:
        return BufferToPreset(image.records, image.size, image.header, image.swap);
    case kMidiImage:
        return BufferToMidi(image.records, image.size, image.header, image.swap);
    default:
        return false;
    }
}

void KVTPresetSystemController3::applyMidiImage(const MidiImage& midi)
{
    // The reset must come first: the loop skips negative entries, so an old assignment would
    // otherwise survive for a parameter the image leaves unassigned.
    setIniMidi();
    for (ParamID p = 0; p < kNumUserParams; ++p) {
        if (midi.ccValue[p] >= 0.0f)
            setParamNormalized(kFirstMidiAssignParamId + p, midi.ccValue[p]);
    }
    if (midi.hasChannel) setParamNormalized(kMidiChannelParamId, midi.channelValue);
    // Comes after the loop because it can only deal with assignments that are already set,
    // including two that clash within the image.
    removeDuplicateMidiParameters();
}

// Uses bank without a test; BufferToBank and decodeKVTChunk make that test before they decode any
// rows.
void KVTPresetSystemController3::applyBankRows(const presetrecord (&rows)[kNumPresets],
                                               int32 current)
{
    std::copy(std::begin(rows), std::end(rows), bank->presets);
    // setPresetNo ignores a bad index, which would leave the parameters at values of the replaced
    // rows. So 35 is kept, while 36 or -1 selects row 0.
    setPresetNo(isPresetIndex(current) ? current : 0);
    // Every open editor refreshes its bar as after a bank load.
    setParamNormalized(kLoadBankTag, 0.0);
}

}  // namespace Vst
}  // namespace Steinberg
