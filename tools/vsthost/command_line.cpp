/*
 * Turns the argument list into a HostOptions. One loop goes through the arguments from left to
 * right, and options with a value take the next argument and move the index past it. Checks that
 * involve several options wait until the loop is done. On failure the options may be partly filled
 * in, so a caller should use them only after a true result.
 */
#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Korventon {

const char* const kUsage =
    "usage: kvt-host PLUGIN.so [options]\n"
    "  --info                  print identity and parameters (also when nothing else is asked)\n"
    "  --set INDEX=VALUE       set a parameter to a normalized value (repeatable)\n"
    "  --chunk-in FILE         hand the file's bytes to the effect as its chunk\n"
    "  --load FILE             KVT Lumivar only: apply a .kvb, .kvt or .kvm file\n"
    "  --chunk-out FILE        write the effect's chunk to FILE at the end\n"
    "  --tempo BPM             tempo of the host's time information (default 120)\n"
    "  --cc FRAME:CH:CC:VAL    MIDI control change at a frame, channel 1..16 (repeatable)\n"
    "  --in FILE --out FILE    render a sound file through the effect at the file's rate\n"
    "  --block FRAMES          block size (default 512)\n"
    "  --double                64-bit processing\n";

namespace {

// Accepts the text only if strtod used all of it: "120" passes, "120bpm" stops at the b and fails,
// and an empty string fails because nothing was read.
bool readNumber(const char* text, double& number)
{
    char* end = nullptr;
    number = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The trailing %c catches leftovers: "3=0.5" converts two items and passes, "3=0.5x" converts
// three and fails. The value's range is not checked here, and neither is the index against the
// effect's parameter count.
bool readParameter(const char* text, std::pair<int, float>& parameter)
{
    int index = -1;
    float value = 0.0f;
    char tail = 0;
    if (std::sscanf(text, "%d=%f%c", &index, &value, &tail) != 2 || index < 0) return false;
    parameter = {index, value};
    return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, HostOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Steps i onto the value, so it must be called once per option and only when another
        // argument follows.
        auto value = [&]() -> const char* { return argv[++i]; };
        double number = 0.0;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--info") {
            options.info = true;
        } else if (arg == "--double") {
            options.doublePrecision = true;
        } else if (!hasValue && arg.rfind("--", 0) == 0) {
            // Options without a value are handled above this test, and those with one below it.
            // That order lets a final "--info" pass and keeps value() from reading beyond the
            // arguments.
            error = arg + " needs a value";
            return false;
        } else if (arg == "--set") {
            std::pair<int, float> parameter;
            const char* text = value();
            if (!readParameter(text, parameter)) {
                error = std::string("--set takes INDEX=VALUE, not \"") + text + "\"";
                return false;
            }
            options.parameters.push_back(parameter);
        } else if (arg == "--chunk-in") {
            options.chunkIn = value();
        } else if (arg == "--load") {
            options.lumivarFile = value();
        } else if (arg == "--chunk-out") {
            options.chunkOut = value();
        } else if (arg == "--tempo") {
            if (!readNumber(value(), number) || number <= 0.0) {
                error = "--tempo takes a positive number of beats per minute";
                return false;
            }
            options.tempo = number;
        } else if (arg == "--cc") {
            ControlChange change{};
            if (!parseControlChange(value(), change, error)) return false;
            options.midi.add(change);
        } else if (arg == "--in") {
            options.input = value();
        } else if (arg == "--out") {
            options.output = value();
        } else if (arg == "--block") {
            // The upper limit is 1 << 20, or 1048576 frames. The range is tested before the cast,
            // so a huge number is never converted to int. 512.5 fails because the cast gives 512.
            if (!readNumber(value(), number) || number < 1.0 || number > 1 << 20 ||
                number != static_cast<int>(number)) {
                error = "--block takes a whole number of frames from 1 on";
                return false;
            }
            options.blockSize = static_cast<int>(number);
        } else if (arg.rfind("--", 0) == 0) {
            error = "unknown option " + arg;
            return false;
        } else if (options.plugin.empty()) {
            // An argument that does not start with two dashes and was not taken as a value is the
            // plug-in path.
            options.plugin = arg;
        } else {
            error = "more than one plug-in given: " + arg;
            return false;
        }
    }
    // Help needs no plug-in, so it returns before the checks below; an error found in the loop
    // still comes first.
    if (options.help) return true;
    if (options.plugin.empty()) {
        error = "no plug-in given";
        return false;
    }
    // True when exactly one of the two is given.
    if (options.input.empty() != options.output.empty()) {
        error = "--in and --out go together";
        return false;
    }
    // With nothing else to do, the report is the default. Tempo, control changes, block size and
    // precision do not count as something to do, so "plugin.so --tempo 90" still prints it.
    if (options.input.empty() && options.chunkIn.empty() && options.chunkOut.empty() &&
        options.lumivarFile.empty() && options.parameters.empty())
        options.info = true;
    return true;
}

}  // namespace Korventon
