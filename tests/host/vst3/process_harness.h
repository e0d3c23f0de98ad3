#pragma once

// Plays the host's part in a VST 3 component's audio processing: one input
// and one output bus with buffers of the given channel counts in both sample
// sizes, input and output parameter changes and a process context, all
// allocated up front.
#include "host_parameter_changes.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <vector>

namespace Korventon {

class ProcessHarness
{
public:
    ProcessHarness(Steinberg::int32 inChannels, Steinberg::int32 outChannels,
                   Steinberg::int32 maxFrames);

    // The process data of one block over the harness's buses, ready to be
    // altered before it is handed over.
    Steinberg::Vst::ProcessData block(Steinberg::int32 sampleSize, Steinberg::int32 frames);
    // Empties the output changes and processes one block.
    Steinberg::tresult run(Steinberg::Vst::IAudioProcessor& processor, Steinberg::int32 sampleSize,
                           Steinberg::int32 frames);

    // Fills every input channel of both sample sizes with its own sine.
    void fillInputs();
    // Sets every output sample of both sample sizes to the value.
    void fillOutputs(double value);

    HostParameterChanges inputChanges;
    HostParameterChanges outputChanges;
    Steinberg::Vst::ProcessContext context = {};

    std::vector<std::vector<float>> in32, out32;
    std::vector<std::vector<double>> in64, out64;

private:
    std::vector<float*> in32Ptrs_, out32Ptrs_;
    std::vector<double*> in64Ptrs_, out64Ptrs_;
    Steinberg::Vst::AudioBusBuffers inBus_, outBus_;
};

}  // namespace Korventon
