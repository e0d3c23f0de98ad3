// The host state: the whole bank and the MIDI map as one KVTChunk.
#include "kvt_preset_system_controller3.h"

#include "param_tag_table.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

// Hands out a pointer into chunkBuffer, not a copy, so the next call overwrites what the caller
// sees. A return of 0 means that no chunk was built.
int32 KVTPresetSystemController3::getKVTChunk(void** data, bool)
{
    if (!chunkBuffer || !bank || !data) return 0;
    float ccValue[kNumUserParams];
    for (ParamID p = 0; p < kNumUserParams; ++p)
        ccValue[p] = static_cast<float>(getParamNormalized(kFirstMidiAssignParamId + p));
    writeChunk(bank->presets, static_cast<int32>(bank->current), ccValue,
               getParamNormalized(kMidiChannelParamId), chunkBuffer->bytes);
    *data = chunkBuffer->bytes;
    return static_cast<int32>(chunkSize);
}

int32 KVTPresetSystemController3::setKVTChunk(void* data, int32 size, bool)
{
    if (!chunkBuffer || !data || size <= 0 || !ccMap) return -1;
    // Decoded into an image of its own, so a refused chunk returns -1 with bank and MIDI map
    // unchanged.
    const std::unique_ptr<ChunkImage> chunk =
        decodeKVTChunk(static_cast<const uint8_t*>(data), static_cast<size_t>(size));
    if (!chunk) return -1;
    applyChunk(*chunk);
    return 0;
}

std::unique_ptr<ChunkImage> KVTPresetSystemController3::decodeKVTChunk(const uint8_t* data,
                                                                       size_t size) const
{
    if (!bank || !data) return nullptr;
    auto chunk = std::make_unique<ChunkImage>();
    // Starting from the live rows means that a row the decoder leaves unwritten keeps its present
    // content when the image is applied.
    std::copy(std::begin(bank->presets), std::end(bank->presets), chunk->rows);
    if (decodeChunk(data, size, bank->templateRecord, chunk.get()) != ImageResult::Ok)
        return nullptr;
    return chunk;
}

void KVTPresetSystemController3::applyChunk(const ChunkImage& chunk)
{
    // Has to come before the channel is forced for revision 0, because it can set the channel
    // itself.
    applyMidiImage(chunk.midi);
    // Chunks of the first revision carried no channel worth keeping.
    if (chunk.revision == 0) setParamNormalized(kMidiChannelParamId, 1.0);
    applyBankRows(chunk.rows, chunk.currentPreset);
}

}  // namespace Vst
}  // namespace Steinberg
