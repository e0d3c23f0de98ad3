/*
 * Decodes each input as a chunk into one static image reused between runs.
 */
#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Steinberg::Vst::ChunkImage chunk;
    Steinberg::Vst::decodeChunk(data, size, kvt_fuzz::templateRow(), &chunk);
    return 0;
}
