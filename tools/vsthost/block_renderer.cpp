/*
 * Runs a whole recording through an effect in blocks and gathers the result. renderAudio()
 * prepares the host, starts the effect, sizes the output and picks float or double; renderBlocks()
 * then loops over the input. For each block the samples are converted into BlockBuffers, processed
 * there and copied to the same frames of the output. The host's position is moved first, so a time
 * request made during the block gets that block's start.
 */
#include "block_renderer.h"

#include <algorithm>

namespace Korventon {

namespace {

// The effect's input and output buffers of one precision.
template <typename Sample>
class BlockBuffers
{
public:
    // The channel pointers are taken once, after the vectors have their final size. Resizing a
    // channel later would leave them dangling, and a copy of this object would still point into
    // the original.
    BlockBuffers(size_t inputs, size_t outputs, size_t frames)
        : inputs_(inputs, std::vector<Sample>(frames)),
          outputs_(outputs, std::vector<Sample>(frames))
    {
        for (auto& channel : inputs_) inputPointers_.push_back(channel.data());
        for (auto& channel : outputs_) outputPointers_.push_back(channel.data());
    }

    // Clears whole channels before copying, so a short last block is followed by silence and not
    // by old samples. With a mono input, effect inputs 0 and 1 both read channel 0. The empty test
    // keeps size() - 1 from wrapping around.
    void fill(const AudioData& input, long start, long frames)
    {
        for (size_t c = 0; c < inputs_.size(); ++c) {
            std::fill(inputs_[c].begin(), inputs_[c].end(), Sample(0));
            if (input.channels.empty()) continue;
            const auto& source = input.channels[std::min(c, input.channels.size() - 1)];
            for (long i = 0; i < frames; ++i)
                inputs_[c][static_cast<size_t>(i)] =
                    static_cast<Sample>(source[static_cast<size_t>(start + i)]);
        }
        for (auto& channel : outputs_) std::fill(channel.begin(), channel.end(), Sample(0));
    }

    // Writes in place, so the output must already have its full number of channels and frames.
    void collect(AudioData& output, long start, long frames) const
    {
        for (size_t c = 0; c < outputs_.size(); ++c)
            for (long i = 0; i < frames; ++i)
                output.channels[c][static_cast<size_t>(start + i)] =
                    outputs_[c][static_cast<size_t>(i)];
    }

    // An effect without inputs gets a null pointer array.
    Sample** inputs() { return inputPointers_.empty() ? nullptr : inputPointers_.data(); }
    Sample** outputs() { return outputPointers_.data(); }

private:
    std::vector<std::vector<Sample>> inputs_, outputs_;
    std::vector<Sample*> inputPointers_, outputPointers_;
};

template <typename Sample>
void renderBlocks(PluginInstance& effect, Host& host, const AudioData& input,
                  const RenderSettings& settings, AudioData& output)
{
    const AEffect& record = effect.record();
    BlockBuffers<Sample> buffers(static_cast<size_t>(std::max(0, record.numInputs)),
                                 static_cast<size_t>(std::max(0, record.numOutputs)),
                                 static_cast<size_t>(settings.blockSize));
    const long total = input.frames();
    // 1000 frames with a block size of 512 give blocks of 512 and 488. An empty input makes no
    // pass, so the progress division never sees a total of zero.
    for (long start = 0; start < total; start += settings.blockSize) {
        const long frames = std::min<long>(settings.blockSize, total - start);
        host.setPosition(start);
        const std::vector<ControlChange> changes = settings.midi.inBlock(start, frames);
        if (!changes.empty()) {
            MidiEventList list(changes, start);
            effect.sendEvents(list.events());
        }
        buffers.fill(input, start, frames);
        effect.process(buffers.inputs(), buffers.outputs(), static_cast<VstInt32>(frames));
        buffers.collect(output, start, frames);
        if (settings.progress)
            settings.progress(static_cast<double>(start + frames) / static_cast<double>(total));
    }
}

}  // namespace

// Each failure returns before output is touched.
bool renderAudio(PluginInstance& effect, Host& host, const AudioData& input,
                 const RenderSettings& settings, AudioData& output, std::string& error)
{
    if (settings.blockSize <= 0) {
        error = "the block size must be positive";
        return false;
    }
    // The host learns the rate and block size before the effect starts, so an effect that asks for
    // them while starting gets the right answers.
    host.setSampleRate(input.sampleRate);
    host.setBlockSize(settings.blockSize);
    if (!effect.start(input.sampleRate, settings.blockSize, settings.doublePrecision)) {
        error = settings.doublePrecision ? "the effect cannot process 64-bit audio"
                                         : "the effect cannot process 32-bit audio";
        return false;
    }
    output.sampleRate = input.sampleRate;
    output.channels.assign(static_cast<size_t>(std::max(0, effect.record().numOutputs)),
                           std::vector<double>(static_cast<size_t>(input.frames())));
    if (settings.doublePrecision)
        renderBlocks<double>(effect, host, input, settings, output);
    else
        renderBlocks<float>(effect, host, input, settings, output);
    effect.stop();
    return true;
}

}  // namespace Korventon
