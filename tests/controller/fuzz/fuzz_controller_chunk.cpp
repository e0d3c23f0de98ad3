// The host state as the controller takes it: setKVTChunk on the host's bytes
// and setState through a stream.
#include "fuzz_controller.h"

#include "public.sdk/source/common/memorystream.h"

#include <vector>

// Tries the same bytes through both entry points, each from the start state, so what the first
// took cannot influence the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Steinberg;
    using namespace Korventon;
    {
        Vst::TemplateController3& c = controller();
        const ControllerState before = stateOf(c);
        std::vector<uint8_t> bytes(data, data + size);
        // An empty input is passed as a null pointer with size 0, so that case is covered as well.
        if (c.setKVTChunk(bytes.empty() ? nullptr : bytes.data(), int32(bytes.size()), false) == 0)
            requireChunkRoundTrip(c, "a chunk setKVTChunk took round-trips");
        else
            require(stateOf(c) == before, "a chunk setKVTChunk refused changes nothing");
    }
    {
        Vst::TemplateController3& c = controller();
        const ControllerState before = stateOf(c);
        std::vector<uint8_t> bytes(data, data + size);
        // The stream works directly on the vector's memory without owning it, so bytes is declared
        // first and outlives it.
        IPtr<MemoryStream> stream(new MemoryStream(bytes.data(), TSize(bytes.size())), false);
        if (c.setState(stream) == kResultOk)
            requireChunkRoundTrip(c, "a state setState took round-trips");
        else
            require(stateOf(c) == before, "a state setState refused changes nothing");
    }
    return 0;
}
