// The VST 3 state: the KVTChunk through the host's stream.
#include "template_controller3.h"

#include "param_tag_table.h"

#include "pluginterfaces/base/ibstream.h"

namespace Steinberg {
namespace Vst {

using namespace Korventon;

// Fills bytes with exactly chunkSize bytes taken from the start of the stream, or fails. Both
// setState versions call it before they change anything, so a failed read leaves the controller as
// it was; bytes may then hold a partly filled buffer.
tresult KVTPresetSystemController3::readStateChunk(IBStream* state, std::vector<uint8_t>* bytes)
{
    if (!state || !chunkBuffer) return kResultFalse;
    tresult result = state->seek(0, IBStream::kIBSeekSet, nullptr);
    if (result != kResultOk) return result;
    bytes->assign(static_cast<size_t>(chunkSize), 0);
    int32 total = 0;
    const auto wanted = static_cast<int32>(chunkSize);
    // A stream may deliver less than asked, so the rest is requested again: with 1000 wanted and
    // 600 read, the next call asks for 400 at offset 600.
    while (total < wanted) {
        int32 got = 0;
        result = state->read(bytes->data() + total, wanted - total, &got);
        if (result != kResultOk) return result;
        // A count of zero could keep the loop running forever, and one above the request would
        // push total past the buffer.
        if (got <= 0 || got > wanted - total) return kResultFalse;
        total += got;
    }
    return kResultOk;
}

// Fetches the chunk first and leaves the stream untouched unless there is a buffer of positive
// size. Partial writes are resumed just as readStateChunk resumes partial reads.
tresult KVTPresetSystemController3::writeStateChunk(IBStream* state)
{
    void* data = nullptr;
    const int32 size = getKVTChunk(&data, false);
    if (!state || size <= 0 || !data) return kResultFalse;
    tresult result = state->seek(0, IBStream::kIBSeekSet, nullptr);
    if (result != kResultOk) return result;
    int32 total = 0;
    while (total < size) {
        int32 put = 0;
        result = state->write(static_cast<uint8*>(data) + total, size - total, &put);
        if (result != kResultOk) return result;
        if (put <= 0 || put > size - total) return kResultFalse;
        total += put;
    }
    return kResultOk;
}

tresult PLUGIN_API KVTPresetSystemController3::setState(IBStream* state)
{
    std::vector<uint8_t> bytes;
    const tresult result = readStateChunk(state, &bytes);
    if (result != kResultOk) return result;
    return setKVTChunk(bytes.data(), static_cast<int32>(bytes.size()), false) == 0 ? kResultOk
                                                                                   : kResultFalse;
}

tresult PLUGIN_API KVTPresetSystemController3::getState(IBStream* state)
{
    return writeStateChunk(state);
}

tresult PLUGIN_API TemplateController3::setState(IBStream* state)
{
    std::vector<uint8_t> bytes;
    const tresult result = readStateChunk(state, &bytes);
    if (result != kResultOk) return result;
    // Nothing is raised for a state that would be refused.
    if (!decodeKVTChunk(bytes.data(), bytes.size())) return kResultFalse;

    KVT::VariationModeParameter* mode = modeParameter();
    setParamNormalized(kPresetApplyingParamId, 1.0);
    performEdit(kPresetApplyingParamId, 1.0);
    // The conversions stay off and initDone stays 0 only while the chunk is applied; both are
    // restored below, on success and on failure alike.
    if (mode) mode->conversionEnabled(false);
    initDone = 0;
    // Applying the chunk selects a preset, which lowers the flag again.
    const bool applied = setKVTChunk(bytes.data(), static_cast<int32>(bytes.size()), false) == 0;
    if (!applied) {
        // After a failed load the preset selection cannot be counted on to lower the flag, so it
        // is lowered here, in the controller and, through performEdit, for the host.
        setParamNormalized(kPresetApplyingParamId, 0.0);
        performEdit(kPresetApplyingParamId, 0.0);
    }
    initDone = 1;
    if (mode) mode->conversionEnabled(true);
    return applied ? kResultOk : kResultFalse;
}

}  // namespace Vst
}  // namespace Steinberg
