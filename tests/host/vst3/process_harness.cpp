/*
 * Owns the sample buffers for one input and one output bus, in 32-bit and 64-bit form, and wires
 * them into the ProcessData of a call. The channel pointers are taken once in the constructor and
 * aim into the vectors, so a channel must not be resized afterwards. run clears the output
 * changes, lets block assemble the data and passes it to the processor.
 */
#include "process_harness.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Korventon {

namespace {

template <typename Sample>
std::vector<Sample*> pointersTo(std::vector<std::vector<Sample>>& channels)
{
    std::vector<Sample*> pointers;
    for (auto& channel : channels) pointers.push_back(channel.data());
    return pointers;
}

template <typename Sample>
std::vector<std::vector<Sample>> channels(int32 count, int32 frames)
{
    return std::vector<std::vector<Sample>>(static_cast<size_t>(count),
                                            std::vector<Sample>(static_cast<size_t>(frames)));
}

}  // namespace

// Members are initialized in the order of their declaration, so the sample vectors must be
// declared before the pointer lists made from them.
ProcessHarness::ProcessHarness(int32 inChannels, int32 outChannels, int32 maxFrames)
    : in32(channels<float>(inChannels, maxFrames)), out32(channels<float>(outChannels, maxFrames)),
      in64(channels<double>(inChannels, maxFrames)),
      out64(channels<double>(outChannels, maxFrames)), in32Ptrs_(pointersTo(in32)),
      out32Ptrs_(pointersTo(out32)), in64Ptrs_(pointersTo(in64)), out64Ptrs_(pointersTo(out64))
{
    inBus_.numChannels = inChannels;
    outBus_.numChannels = outChannels;
}

ProcessData ProcessHarness::block(int32 sampleSize, int32 frames)
{
    // The 32-bit and 64-bit pointers of a VST 3 bus share a union, so one of them is set per
    // block, and again for each block since the size may change.
    const bool doubles = sampleSize == kSample64;
    if (doubles) {
        inBus_.channelBuffers64 = in64Ptrs_.data();
        outBus_.channelBuffers64 = out64Ptrs_.data();
    } else {
        inBus_.channelBuffers32 = in32Ptrs_.data();
        outBus_.channelBuffers32 = out32Ptrs_.data();
    }
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = frames;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inBus_;
    data.outputs = &outBus_;
    data.inputParameterChanges = &inputChanges;
    data.outputParameterChanges = &outputChanges;
    data.processContext = &context;
    return data;
}

tresult ProcessHarness::run(IAudioProcessor& processor, int32 sampleSize, int32 frames)
{
    outputChanges.clear();
    ProcessData data = block(sampleSize, frames);
    return processor.process(data);
}

void ProcessHarness::fillInputs()
{
    for (size_t c = 0; c < in32.size(); ++c) {
        for (size_t i = 0; i < in32[c].size(); ++i) {
            // The frequency depends on the channel, 0.03 radians per sample for the first and 0.04
            // for the second, so the channels differ.
            const double v = 0.5 * std::sin(0.01 * double(i) * double(c + 3));
            in32[c][i] = float(v);
            in64[c][i] = v;
        }
    }
}

void ProcessHarness::fillOutputs(double value)
{
    for (auto& channel : out32)
        for (float& s : channel) s = float(value);
    for (auto& channel : out64)
        for (double& s : channel) s = value;
}

}  // namespace Korventon
