// The host chunk's decoder: a chunk it takes, written again by the plug-in's
// writer, decodes to the same bank, stored preset and MIDI settings.
#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Korventon;
    static const StartBank start;
    static ChunkImage chunk;
    std::memcpy(chunk.rows, start.rows, sizeof chunk.rows);
    if (decodeChunk(data, size, templateRow(), &chunk) != ImageResult::Ok) return 0;

    // As the controller applies it: a stored preset outside the bank selects
    // preset 0, and a chunk of revision 0 listens on every channel.
    const int32_t current = isPresetIndex(chunk.currentPreset) ? chunk.currentPreset : 0;
    MidiImage applied = chunk.midi;
    if (chunk.revision == 0) {
        applied.hasChannel = true;
        applied.channelValue = 1.0f;
    }
    float values[Korventon::kNumUserParams];
    for (size_t p = 0; p < Korventon::kNumUserParams; ++p)
        values[p] = applied.ccValue[p] >= 0.0f ? applied.ccValue[p] : float(999.5 / 129.0);
    static uint8_t written[kChunkBytes];
    writeChunk(chunk.rows, current, values, channelOf(applied), written);

    static ChunkImage reread;
    std::memcpy(reread.rows, start.rows, sizeof reread.rows);
    require(decodeChunk(written, sizeof written, templateRow(), &reread) == ImageResult::Ok,
            "a written chunk decodes");
    require(sameRows(chunk.rows, reread.rows, kNumPresets),
            "a chunk's bank decodes as it was written");
    require(reread.currentPreset == current, "a chunk keeps its stored preset");
    require(sameMidi(applied, reread.midi), "a chunk's MIDI settings decode as they were written");
    return 0;
}
