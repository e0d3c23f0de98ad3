// kvt-host: loads a VST 2.4 effect as a DAW does and drives it from the
// command line (identity, parameters, chunks, MIDI, tempo, rendering).
#include "block_renderer.h"
#include "byte_file.h"
#include "command_line.h"
#include "lumivar_files.h"
#include "plugin_report.h"
#include "wav_file.h"

#include <cstdio>

namespace {

// Renders longer than this many seconds show their progress.
constexpr double kLongRenderSeconds = 10.0;

int fail(const std::string& message)
{
    std::fprintf(stderr, "kvt-host: %s\n", message.c_str());
    return 1;
}

std::function<void(double)> progressMeter(const vsthost::AudioData& input)
{
    if (input.frames() < static_cast<long>(kLongRenderSeconds * input.sampleRate)) return {};
    return [shown = -1](double done) mutable {
        const int percent = static_cast<int>(done * 100.0);
        if (percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rrendering %3d%%%s", percent, percent >= 100 ? "\n" : "");
    };
}

int render(vsthost::PluginInstance& effect, vsthost::Host& host, const vsthost::HostOptions& options)
{
    std::string error;
    vsthost::AudioData input, output;
    if (!vsthost::readSoundFile(options.input, input, error)) return fail(error);
    vsthost::RenderSettings settings;
    settings.blockSize = options.blockSize;
    settings.doublePrecision = options.doublePrecision;
    settings.midi = options.midi;
    settings.progress = progressMeter(input);
    if (!vsthost::renderAudio(effect, host, input, settings, output, error)) return fail(error);
    if (!vsthost::writeWavFile(options.output, output, error)) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    vsthost::HostOptions options;
    std::string error;
    if (!vsthost::parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "kvt-host: %s\n%s", error.c_str(), vsthost::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(vsthost::kUsage, stdout);
        return 0;
    }

    auto library = vsthost::PluginLibrary::open(options.plugin, error);
    if (!library) return fail(error);
    vsthost::Host host(options.tempo);
    auto effect = vsthost::PluginInstance::create(*library, host, error);
    if (!effect) return fail(error);

    if (!options.chunkIn.empty()) {
        std::vector<unsigned char> bytes;
        if (!vsthost::readByteFile(options.chunkIn, bytes, error)) return fail(error);
        if (effect->setChunk(bytes) < 0) return fail("the effect refused the chunk " + options.chunkIn);
    }
    if (!options.lumivarFile.empty()) {
        std::vector<unsigned char> file, chunk = effect->chunk();
        if (!vsthost::readLumivarFile(options.lumivarFile, file, error)) return fail(error);
        if (!vsthost::mergeLumivarFile(chunk, file, error)) return fail(options.lumivarFile + ": " + error);
        if (effect->setChunk(chunk) < 0) return fail("the effect refused " + options.lumivarFile);
    }
    for (const auto& [index, value] : options.parameters) {
        if (index >= effect->record().numParams)
            return fail("the effect has no parameter " + std::to_string(index));
        effect->setParameter(index, value);
    }
    if (options.info) {
        vsthost::printIdentity(*effect, stdout);
        vsthost::printParameters(*effect, stdout);
    }
    if (!options.input.empty()) {
        if (const int status = render(*effect, host, options)) return status;
    }
    if (!options.chunkOut.empty()) {
        const std::vector<unsigned char> bytes = effect->chunk();
        if (bytes.empty()) return fail("the effect gave no chunk");
        if (!vsthost::writeByteFile(options.chunkOut, bytes, error)) return fail(error);
    }
    if (effect->textOverflows() > 0)
        std::fprintf(stderr, "kvt-host: warning: the effect wrote past %d text buffers\n",
                     effect->textOverflows());
    return 0;
}
