#pragma once

#include "image_format.h"
#include "presets/preset_bank.h"

#include <cstddef>
#include <cstdint>

namespace Steinberg {
namespace Vst {

// One record of an image, with its payload inside the bytes it came from.
struct ImageRecord {
    uint32_t type = 0;
    uint32_t presetIndex = 0;
    const uint8_t* payload = nullptr;
    size_t payloadSize = 0;
};

// Walks the records of an image without ever reading past its bytes: a
// record whose header or payload would run past the end, or whose payload
// size is negative, stops the walk as malformed.
class ImageRecordReader
{
public:
    ImageRecordReader(const uint8_t* bytes, size_t size, bool swap)
        : pos_(bytes), end_(bytes ? bytes + size : nullptr), swap_(swap)
    {}
    // False at the end of the bytes or at a malformed record.
    bool next(ImageRecord* record);
    bool swap() const { return swap_; }

private:
    const uint8_t* pos_;
    const uint8_t* end_;
    bool swap_;
};

enum class ImageResult {
    Ok,
    Malformed,  // a count or a record does not fit the bytes
    BadValue,   // a preset value outside 0..1, or not a number
};

// The MIDI assignments an image carries: per user parameter the controller
// assignment value to apply (below 0: none), and the receive channel.
struct MidiImage {
    float ccValue[Korventon::kNumUserParams];
    bool hasChannel = false;
    float channelValue = 1.0f;
    MidiImage();
};

// Decoders: each checks the whole image before it hands anything back, so a
// caller applies all of it or nothing. numRecords is the header's count; the
// records must all lie within the bytes given.

// rows holds the bank as it is; a name record re-initialises its row from
// templ before the name is taken. On failure rows is left in an unspecified
// state: decode into a copy.
ImageResult decodeBankRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                              const presetrecord& templ, presetrecord (&rows)[kNumPresets]);
// The current preset: templ, then the image's name and values.
ImageResult decodePresetRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                                const presetrecord& templ, presetrecord* row);
// Out-of-range assignment values are reported on the standard error stream
// with `context` ("load of MIDI") and skipped; they do not fail the image.
ImageResult decodeMidiRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                              MidiImage* midi);

// What a host chunk carries, checked whole: the bank (decoded onto the rows
// given), its stored preset, the MIDI map and the header's revision.
struct ChunkImage {
    presetrecord rows[kNumPresets];
    int32_t currentPreset = 0;
    int32_t revision = 0;
    MidiImage midi;
};
// chunk->rows must hold the bank as it is before the call.
ImageResult decodeChunk(const uint8_t* bytes, size_t size, const presetrecord& templ,
                        ChunkImage* chunk);

// A preset name as kept in memory: its 24 bytes, always NUL-terminated.
void copyPresetName(char (&name)[kPresetNameBytes], const uint8_t* bytes);

}  // namespace Vst
}  // namespace Steinberg
