/*
 * Decodes the typed records of an image into preset rows and MIDI assignments. Each decoder hands
 * a visitor to one shared walk, which takes records from a bounds-checked reader until the
 * header's count is reached or something fails. Record types a decoder does not want are skipped
 * but still counted, which lets a chunk's single record list be decoded twice, once for MIDI and
 * once for the bank.
 */
#include "image_records.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Steinberg {
namespace Vst {

namespace {

constexpr size_t kValueFieldsBytes = 16;  // paramId, 8 zero bytes, value
constexpr size_t kMidiFieldsBytes = 20;   // ... and the channel value

bool isPresetValue(float v)
{
    return v >= 0.0f && v <= 1.0f;  // false for NaN too
}

// Walks exactly numRecords records; calls visit(record) for each and stops
// at the first failure visit reports.
template <typename Visit>
ImageResult walkRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                        Visit&& visit)
{
    // A count of 0 succeeds without touching the bytes. Bytes left over after the last counted
    // record are ignored, while a count larger than the records present is malformed.
    if (numRecords < 0) return ImageResult::Malformed;
    ImageRecordReader reader(records, size, swap);
    for (int32_t n = 0; n < numRecords; ++n) {
        ImageRecord record;
        if (!reader.next(&record)) return ImageResult::Malformed;
        const ImageResult result = visit(record);
        if (result != ImageResult::Ok) return result;
    }
    return ImageResult::Ok;
}

ImageResult readName(const ImageRecord& r, presetrecord* row)
{
    if (r.payloadSize < size_t(kPresetNameBytes)) return ImageResult::Malformed;
    copyPresetName(row->name, r.payload);
    return ImageResult::Ok;
}

ImageResult readValue(const ImageRecord& r, bool swap, presetrecord* row)
{
    if (r.payloadSize < kValueFieldsBytes) return ImageResult::Malformed;
    const uint32_t id = loadU32(r.payload, swap);
    // An id outside the user parameters is skipped before its value is looked at, so a bad value
    // under an unknown id does not fail the image.
    if (id >= Korventon::kNumUserParams) return ImageResult::Ok;
    const float v = loadF32(r.payload + 12, swap);
    if (!isPresetValue(v)) return ImageResult::BadValue;
    row->value[id] = v;
    return ImageResult::Ok;
}

}  // namespace

void copyPresetName(char (&name)[kPresetNameBytes], const uint8_t* bytes)
{
    std::memcpy(name, bytes, kPresetNameBytes);
    name[kPresetNameBytes - 1] = '\0';
}

bool ImageRecordReader::next(ImageRecord* record)
{
    if (!pos_ || size_t(end_ - pos_) < kRecordHeaderBytes) return false;
    const int32_t payloadSize = int32_t(loadU32(pos_ + 4, swap_));
    // The header size is taken off the remaining bytes, not added to the payload size, so the sum
    // cannot overflow; the check above keeps the subtraction from wrapping. With 44 bytes left, a
    // payload of 32 fits and 33 fails. On failure the position stays where it was.
    if (payloadSize < 0 || size_t(payloadSize) > size_t(end_ - pos_) - kRecordHeaderBytes)
        return false;
    record->type = loadU32(pos_, swap_);
    record->presetIndex = loadU32(pos_ + 8, swap_);
    record->payload = pos_ + kRecordHeaderBytes;
    record->payloadSize = size_t(payloadSize);
    pos_ += kRecordHeaderBytes + size_t(payloadSize);
    return true;
}

MidiImage::MidiImage()
{
    for (float& v : ccValue) v = -1.0f;
}

ImageResult decodeBankRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                              const presetrecord& templ, presetrecord (&rows)[kNumPresets])
{
    return walkRecords(records, size, numRecords, swap, [&](const ImageRecord& r) {
        if (r.presetIndex >= uint32_t(kNumPresets)) return ImageResult::Ok;
        presetrecord& row = rows[r.presetIndex];
        if (r.type == kNameRecord) {
            // The whole row is reset here, so a name record must precede its preset's value
            // records; values that came earlier are lost. A row that gets no name record keeps its
            // old contents apart from the values that arrive.
            row = templ;
            return readName(r, &row);
        }
        if (r.type == kValueRecord) return readValue(r, swap, &row);
        return ImageResult::Ok;
    });
}

ImageResult decodePresetRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                                const presetrecord& templ, presetrecord* row)
{
    *row = templ;
    // The preset index of the records is not looked at: they all go to the one row. The row is
    // filled during the walk, so after a failure it holds the template plus what was decoded until
    // then.
    return walkRecords(records, size, numRecords, swap, [&](const ImageRecord& r) {
        if (r.type == kNameRecord) return readName(r, row);
        if (r.type == kValueRecord) return readValue(r, swap, row);
        return ImageResult::Ok;
    });
}

ImageResult decodeMidiRecords(const uint8_t* records, size_t size, int32_t numRecords, bool swap,
                              MidiImage* midi)
{
    // Decoding goes into a local copy that replaces the caller's map only when the whole walk
    // succeeds.
    MidiImage decoded;
    const ImageResult result =
        walkRecords(records, size, numRecords, swap, [&](const ImageRecord& r) {
            if (r.type != kMidiRecord) return ImageResult::Ok;
            if (r.payloadSize < kMidiFieldsBytes) return ImageResult::Malformed;
            const float channel = loadF32(r.payload + 16, swap);
            // The channel is taken before the id is checked, so a record with an unknown id still
            // supplies it. With several records the last one wins.
            decoded.hasChannel = true;
            decoded.channelValue = isPresetValue(channel) ? channel : 1.0f;
            const uint32_t id = loadU32(r.payload, swap);
            if (id >= Korventon::kNumUserParams) return ImageResult::Ok;
            const float cc = loadF32(r.payload + 12, swap);
            if (std::isnan(cc)) {
                std::fprintf(stderr, "Invalid parameter NaN value %f on load of MIDI\n",
                             double(cc));
            } else if (cc < 0.0f) {
                std::fprintf(stderr, "Invalid parameter %d value %f on load of MIDI\n", int(id),
                             double(cc));
            } else if (cc < 1.0f) {
                // Only values from 0 up to but not including 1 are assignments. 0.5 is stored;
                // 1.0, which the writer uses for unassigned, matches no branch and leaves the
                // entry at -1 without a message.
                decoded.ccValue[id] = cc;
            }
            return ImageResult::Ok;
        });
    if (result == ImageResult::Ok) *midi = decoded;
    return result;
}

ImageResult decodeChunk(const uint8_t* bytes, size_t size, const presetrecord& templ,
                        ChunkImage* chunk)
{
    constexpr size_t kHeaderOffset = 8;
    constexpr size_t kRecordsOffset = kHeaderOffset + kImageHeaderBytes;
    if (!bytes || size < kRecordsOffset) return ImageResult::Malformed;
    const newpresetheader header = readHeaderFields(bytes + kHeaderOffset, false);
    const uint8_t* records = bytes + kRecordsOffset;
    const size_t length = size - kRecordsOffset;
    // Both passes cover the same bytes with the same record count. The length is everything after
    // the header, not the header's byte count, because that count leaves out the MIDI records at
    // the end.
    const ImageResult midi =
        decodeMidiRecords(records, length, header.numRecords, false, &chunk->midi);
    if (midi != ImageResult::Ok) return midi;
    const ImageResult bank =
        decodeBankRecords(records, length, header.numRecords, false, templ, chunk->rows);
    if (bank != ImageResult::Ok) return bank;
    chunk->currentPreset = header.currentPreset;
    chunk->revision = header.revision;
    return ImageResult::Ok;
}

}  // namespace Vst
}  // namespace Steinberg
