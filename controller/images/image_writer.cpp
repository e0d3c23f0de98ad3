/*
 * Builds bank, preset and MIDI images and the host chunk. Each writer allocates or clears a buffer
 * of fixed size, writes a header and then lets the record helpers fill in the rest, each helper
 * returning the position after what it wrote. The chunk reuses the complete bank image and appends
 * MIDI records to it. Assignment and channel values are cleaned up before they reach a record.
 */
#include "image_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Steinberg {
namespace Vst {

namespace {

constexpr int kParams = Korventon::kNumUserParams;
// 168 bytes for the name record plus 44 value records of 32.
constexpr size_t kPresetRecordsBytes = kNameRecordBytes + kParams * kValueRecordBytes;  // 1576

uint8_t* putRecordHeader(uint8_t* p, uint32_t type, int32_t payload, uint32_t presetIndex)
{
    storeU32(p, type);
    storeU32(p + 4, uint32_t(payload));
    storeU32(p + 8, presetIndex);
    return p + kRecordHeaderBytes;
}

uint8_t* putPresetRecords(uint8_t* p, const presetrecord& row, uint32_t presetIndex)
{
    uint8_t* payload = putRecordHeader(p, kNameRecord, kNamePayloadBytes, presetIndex);
    // The name fills only the front of its payload; clearing first keeps the rest at zero.
    std::memset(payload, 0, kNamePayloadBytes);
    std::memcpy(payload, row.name, kPresetNameBytes);
    p = payload + kNamePayloadBytes;
    for (int id = 0; id < kParams; ++id) {
        payload = putRecordHeader(p, kValueRecord, kValuePayloadBytes, presetIndex);
        std::memset(payload, 0, kValuePayloadBytes);
        storeU32(payload, uint32_t(id));
        // Bytes 4 to 11 and 16 to 19 of the payload stay zero. The decoder reads the id at 0 and
        // the value at 12, so these offsets must change together.
        storeF32(payload + 12, row.value[id]);
        p = payload + kValuePayloadBytes;
    }
    return p;
}

uint8_t* putMidiRecords(uint8_t* p, const float (&ccValue)[kParams], float channel)
{
    for (int id = 0; id < kParams; ++id) {
        // MIDI records belong to no preset, so their index is 0. The channel is repeated in each
        // one, at offset 16.
        uint8_t* payload = putRecordHeader(p, kMidiRecord, kValuePayloadBytes, 0);
        std::memset(payload, 0, kValuePayloadBytes);
        storeU32(payload, uint32_t(id));
        storeF32(payload + 12, ccValue[id]);
        storeF32(payload + 16, channel);
        p = payload + kValuePayloadBytes;
    }
    return p;
}

newpresetheader headerOf(uint8_t type, int32_t records, int32_t bytes, int32_t current)
{
    // Magic, version and revision keep the defaults of the struct.
    newpresetheader h;
    h.type = type;
    h.numParams = uint32_t(kParams);
    h.numRecords = records;
    h.recordBytes = bytes;
    h.currentPreset = current;
    return h;
}

}  // namespace

std::vector<uint8_t> writeBankImage(const presetrecord (&rows)[kNumPresets], int32_t current)
{
    // The fixed size must match what the loop writes, since the helpers do no bounds checks: 41
    // header bytes plus 36 presets of 1576 make 56777. A change in the number of presets or
    // parameters has to be carried into the size constants.
    std::vector<uint8_t> out(kBankImageBytes);
    const int32_t records = kNumPresets * (1 + kParams);
    writeImageHeader(
        headerOf(kBankImage, records, int32_t(kNumPresets * kPresetRecordsBytes), current),
        out.data());
    uint8_t* p = out.data() + kImageHeaderBytes;
    for (int n = 0; n < kNumPresets; ++n) p = putPresetRecords(p, rows[n], uint32_t(n));
    return out;
}

std::vector<uint8_t> writePresetImage(const presetrecord& row)
{
    std::vector<uint8_t> out(kPresetImageBytes);
    writeImageHeader(headerOf(kPresetImage, 1 + kParams, int32_t(kPresetRecordsBytes), 0),
                     out.data());
    putPresetRecords(out.data() + kImageHeaderBytes, row, 0);
    return out;
}

float midiRecordValue(float value, int paramId, MidiTarget target)
{
    const char* context = target == MidiTarget::File ? "save of MIDI" : "make of chunk";
    // NaN needs its own test because it compares false with both limits below.
    if (std::isnan(value)) {
        std::fprintf(stderr, "Invalid parameter NaN value %f on %s\n", double(value), context);
        return 1.0f;
    }
    // 1.5 becomes 1.0 in a file but stays 1.5 in a chunk; -0.5 becomes 1.0 in both. Exactly 1.0
    // passes without a message.
    const bool bad = value < 0.0f || (target == MidiTarget::File && value > 1.0f);
    if (bad) {
        std::fprintf(stderr, "Invalid parameter %d value %f on %s\n", paramId, double(value),
                     context);
        return 1.0f;
    }
    return value;
}

float midiChannelRecordValue(double value)
{
    const float v = float(value);
    // A negative or NaN channel becomes 1.0, not 0, the same value the decoder falls back to.
    if (std::isnan(v) || v < 0.0f) return 1.0f;
    return v > 1.0f ? 1.0f : v;
}

std::vector<uint8_t> writeMidiImage(const float (&ccValue)[kParams], double channelValue)
{
    std::vector<uint8_t> out(kMidiImageBytes);
    writeImageHeader(headerOf(kMidiImage, kParams, int32_t(kParams * kValueRecordBytes), 0),
                     out.data());
    float values[kParams];
    for (int id = 0; id < kParams; ++id)
        values[id] = midiRecordValue(ccValue[id], id, MidiTarget::File);
    putMidiRecords(out.data() + kImageHeaderBytes, values, midiChannelRecordValue(channelValue));
    return out;
}

void writeChunk(const presetrecord (&rows)[kNumPresets], int32_t current,
                const float (&ccValue)[kParams], double channelValue, uint8_t (&out)[kChunkBytes])
{
    std::memset(out, 0, kChunkBytes);
    storeU32(out, 0x02000000u);
    storeU32(out + 4, kImageMagic);
    // The bank occupies bytes 8 to 56784 and the 44 MIDI records the 1408 bytes after it, which
    // ends exactly at 58193. The record count at header offset 13 is patched last, since copying
    // the bank would overwrite it: 36 * 45 + 44 = 1664.
    const std::vector<uint8_t> bank = writeBankImage(rows, current);
    std::memcpy(out + kChunkHeaderOffset, bank.data(), bank.size());
    float values[kParams];
    for (int id = 0; id < kParams; ++id)
        values[id] = midiRecordValue(ccValue[id], id, MidiTarget::Chunk);
    putMidiRecords(out + kChunkHeaderOffset + bank.size(), values,
                   midiChannelRecordValue(channelValue));
    // The bank header counts the appended MIDI records; its byte count does not.
    storeU32(out + kChunkHeaderOffset + 13, uint32_t(kNumPresets * (1 + kParams) + kParams));
}

}  // namespace Vst
}  // namespace Steinberg
