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

// Returns the exit status, so callers can report an error and leave in one statement.
int fail(const std::string& message)
{
    std::fprintf(stderr, "kvt-host: %s\n", message.c_str());
    return 1;
}

// Gives an empty function for short input, which turns the progress calls off in the renderer. At
// 44100 Hz the limit is 441000 frames.
std::function<void(double)> progressMeter(const Korventon::AudioData& input)
{
    if (input.frames() < static_cast<long>(kLongRenderSeconds * input.sampleRate)) return {};
    // The lambda carries the last percentage shown from call to call. Starting at -1 lets 0% be
    // printed, and blocks that fall within the same percent print nothing. The carriage return
    // overwrites the line, and the newline comes at 100%.
    return [shown = -1](double done) mutable {
        const int percent = static_cast<int>(done * 100.0);
        if (percent == shown) return;
        shown = percent;
        std::fprintf(stderr, "\rrendering %3d%%%s", percent, percent >= 100 ? "\n" : "");
    };
}

// Returns an exit status. The output file is written only after the whole render has succeeded, so
// an earlier failure leaves an existing file as it was.
int render(Korventon::PluginInstance& effect, Korventon::Host& host,
           const Korventon::HostOptions& options)
{
    std::string error;
    Korventon::AudioData input, output;
    if (!Korventon::readSoundFile(options.input, input, error)) return fail(error);
    Korventon::RenderSettings settings;
    settings.blockSize = options.blockSize;
    settings.doublePrecision = options.doublePrecision;
    settings.midi = options.midi;
    settings.progress = progressMeter(input);
    if (!Korventon::renderAudio(effect, host, input, settings, output, error)) return fail(error);
    if (!Korventon::writeWavFile(options.output, output, error)) return fail(error);
    return 0;
}

}  // namespace

// Exits with 2 for a bad command line and 1 for later failures. The order of the steps matters:
// the chunk sets the state, the Lumivar file is laid over it, single parameters come on top, and
// then the report, the render and the saved chunk see the result.
int main(int argc, char** argv)
{
    Korventon::HostOptions options;
    std::string error;
    if (!Korventon::parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "kvt-host: %s\n%s", error.c_str(), Korventon::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(Korventon::kUsage, stdout);
        return 0;
    }

    // Locals are destroyed in reverse order, so the effect goes before the host it calls and the
    // library that holds its code. Keep the declarations in this order.
    auto library = Korventon::PluginLibrary::open(options.plugin, error);
    if (!library) return fail(error);
    Korventon::Host host(options.tempo);
    auto effect = Korventon::PluginInstance::create(*library, host, error);
    if (!effect) return fail(error);

    if (!options.chunkIn.empty()) {
        std::vector<unsigned char> bytes;
        if (!Korventon::readByteFile(options.chunkIn, bytes, error)) return fail(error);
        if (effect->setChunk(bytes) < 0)
            return fail("the effect refused the chunk " + options.chunkIn);
    }
    if (!options.lumivarFile.empty()) {
        // The chunk is fetched from the effect at this point, so the file is merged into what
        // --chunk-in has just loaded, if that was given.
        std::vector<unsigned char> file, chunk = effect->chunk();
        if (!Korventon::readLumivarFile(options.lumivarFile, file, error)) return fail(error);
        if (!Korventon::mergeLumivarFile(chunk, file, error))
            return fail(options.lumivarFile + ": " + error);
        if (effect->setChunk(chunk) < 0) return fail("the effect refused " + options.lumivarFile);
    }
    for (const auto& [index, value] : options.parameters) {
        // The parser has already refused negative indexes; the upper limit is known only once the
        // effect is loaded. Parameters before the bad one have been set by then.
        if (index >= effect->record().numParams)
            return fail("the effect has no parameter " + std::to_string(index));
        effect->setParameter(index, value);
    }
    if (options.info) {
        Korventon::printIdentity(*effect, stdout);
        Korventon::printParameters(*effect, stdout);
    }
    if (!options.input.empty()) {
        // A status of 0 falls through, so one run can both render and save the chunk.
        if (const int status = render(*effect, host, options)) return status;
    }
    if (!options.chunkOut.empty()) {
        // Taken after the render, so it holds the state the effect has at the end, not the one it
        // started with.
        const std::vector<unsigned char> bytes = effect->chunk();
        if (bytes.empty()) return fail("the effect gave no chunk");
        if (!Korventon::writeByteFile(options.chunkOut, bytes, error)) return fail(error);
    }
    // This is a warning only; the exit status stays 0.
    if (effect->textOverflows() > 0)
        std::fprintf(stderr, "kvt-host: warning: the effect wrote past %d text buffers\n",
                     effect->textOverflows());
    return 0;
}
