/*
 * Reads a Lumivar file and lays it over a plug-in's chunk. mergeLumivarFile() decodes the chunk
 * into a full state, lets the file replace the part named by its header type (the bank's rows, the
 * current preset or the MIDI settings), and encodes the state again. The chunk is replaced in the
 * last step, so after a failure the caller still has the old bytes.
 */
#include "lumivar_files.h"

#include "image_records.h"
#include "image_writer.h"
#include "midi/midi_cc_map.h"
#include "store/image_file.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace Korventon {

using namespace Steinberg::Vst;

bool readLumivarFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error)
{
    std::optional<std::vector<uint8_t>> file = Korventon::readImageFile(path);
    if (!file) {
        error = "cannot read " + path + ": not a readable regular file of at most " +
                std::to_string(Korventon::kMaxImageFileBytes) + " bytes";
        return false;
    }
    bytes = std::move(*file);
    return true;
}

bool mergeLumivarFile(std::vector<unsigned char>& chunk, const std::vector<unsigned char>& file,
                      std::string& error)
{
    // Static storage outlives the call, so the rows are blanked before each use. Two threads must
    // not run this function at the same time.
    static ChunkImage state;
    presetrecord blank{};
    for (presetrecord& row : state.rows) row = blank;
    if (chunk.size() != kChunkBytes ||
        decodeChunk(chunk.data(), chunk.size(), blank, &state) != ImageResult::Ok) {
        error = "the plug-in's chunk is not a KVT Lumivar chunk";
        return false;
    }
    newpresetheader header;
    bool swap = false;
    if (!readImageHeader(file.data(), file.size(), false, &header, &swap)) {
        error = "not a KVT Lumivar file";
        return false;
    }
    const uint8_t* records = file.data() + kImageHeaderBytes;
    // The length is unsigned and would wrap for a file shorter than the header, so the header has
    // to be checked first.
    const size_t length = file.size() - kImageHeaderBytes;
    // An out-of-range preset number falls back to 0, because it is used as an index into the rows.
    int32_t current =
        state.currentPreset >= 0 && state.currentPreset < kNumPresets ? state.currentPreset : 0;
    // Stays Malformed if no branch matches, so an unknown type, or MIDI settings of another
    // revision, ends in the error below.
    ImageResult result = ImageResult::Malformed;
    if (header.type == kBankImage) {
        result =
            decodeBankRecords(records, length, header.numRecords, swap, state.rows[0], state.rows);
        current = 0;
    } else if (header.type == kPresetImage) {
        // Decoded into a separate row, so the current one is replaced only by a complete preset.
        presetrecord row;
        result = decodePresetRecords(records, length, header.numRecords, swap, state.rows[current],
                                     &row);
        if (result == ImageResult::Ok) state.rows[current] = row;
    } else if (header.type == kMidiImage && header.revision == kImageRevision) {
        MidiImage midi;
        result = decodeMidiRecords(records, length, header.numRecords, swap, &midi);
        if (result == ImageResult::Ok) state.midi = midi;
    }
    if (result != ImageResult::Ok) {
        error = "the file does not read as a KVT Lumivar bank, preset or MIDI settings";
        return false;
    }
    float cc[Korventon::kNumUserParams];
    // A negative stored value is replaced by kUnassignedCCNorm; zero and above is kept as it is.
    for (int id = 0; id < int(Korventon::kNumUserParams); ++id)
        cc[id] =
            state.midi.ccValue[id] >= 0.0f ? state.midi.ccValue[id] : Korventon::kUnassignedCCNorm;
    static uint8_t merged[kChunkBytes];
    writeChunk(state.rows, current, cc, state.midi.hasChannel ? state.midi.channelValue : 1.0,
               merged);
    chunk.assign(merged, merged + kChunkBytes);
    return true;
}

}  // namespace Korventon
