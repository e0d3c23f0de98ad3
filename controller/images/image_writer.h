#pragma once

#include "image_format.h"
#include "presets/preset_bank.h"

#include <cstdint>
#include <vector>

namespace Steinberg {
namespace Vst {

constexpr size_t kBankImageBytes = 56777;
constexpr size_t kPresetImageBytes = 1617;
constexpr size_t kMidiImageBytes = 1449;
constexpr size_t kChunkBytes = 58193;
constexpr size_t kChunkHeaderOffset = 8;
constexpr size_t kChunkRecordsOffset = kChunkHeaderOffset + kImageHeaderBytes;  // 49

// The bank: every preset's name record and its 44 value records.
std::vector<uint8_t> writeBankImage(const presetrecord (&rows)[kNumPresets], int32_t current);
// One preset's name and values.
std::vector<uint8_t> writePresetImage(const presetrecord& row);

// How a MIDI assignment value is written: files replace anything outside
// 0..1 by 1.0 (unassigned) with a line on the standard error stream; the
// chunk keeps values above 1 (the unassigned mark) and replaces the rest.
enum class MidiTarget { File, Chunk };
float midiRecordValue(float value, int paramId, MidiTarget target);
// The receive channel's value as every MIDI record carries it.
float midiChannelRecordValue(double value);

// The MIDI assignments (ids 44..87) and the receive channel (id 327).
std::vector<uint8_t> writeMidiImage(const float (&ccValue)[Korventon::kNumUserParams],
                                    double channelValue);
// The host chunk: marker words, the bank image with the MIDI records
// appended (its record count includes them), 58193 bytes into out.
void writeChunk(const presetrecord (&rows)[kNumPresets], int32_t current,
                const float (&ccValue)[Korventon::kNumUserParams], double channelValue,
                uint8_t (&out)[kChunkBytes]);

}  // namespace Vst
}  // namespace Steinberg
