// The host state as the controller takes it: setKVTChunk on the host's bytes
// and setState through a stream.
#include "fuzz_controller.h"

#include "public.sdk/source/common/memorystream.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Steinberg;
    Vst::TemplateController3& c = kvt_fuzz::controller();
    std::vector<uint8_t> bytes(data, data + size);
    c.setKVTChunk(bytes.empty() ? nullptr : bytes.data(), int32(bytes.size()), false);
    IPtr<MemoryStream> stream(new MemoryStream(bytes.data(), TSize(bytes.size())), false);
    c.setState(stream);
    return 0;
}
