// Writes the fuzzers' seed corpus with the plug-in's own image writers:
// make_seeds DIR creates DIR/{bank_image,preset_image,midi_image,chunk}/ for
// the image readers and DIR/{controller_chunk,file_loads,preference_loads}/
// for the controller's own.
#include "image_writer.h"
#include "controller/images/big_endian_image.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace Steinberg::Vst;

namespace {

// Builds one fixed set of presets, controller assignments and a receive channel, and turns it into
// a bank, a preset, a MIDI image and a chunk. The three images are saved as written and again with
// their fields byte-reversed, the chunk just as written. The same bytes in memory go to the
// readers' directories and to the controller's, and one flag carries the outcome of the saves to
// the exit code.
constexpr int kParams = int(Korventon::kNumUserParams);

bool save(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose stands first so that the file is closed even after a short write. It can fail too,
    // when buffered bytes do not reach the disk.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const char* kind : {"bank_image", "preset_image", "midi_image", "chunk",
                             "controller_chunk", "file_loads", "preference_loads"})
        std::filesystem::create_directories(dir + "/" + kind);

    static presetrecord rows[kNumPresets];
    for (int n = 0; n < kNumPresets; ++n) {
        std::snprintf(rows[n].name, sizeof rows[n].name, "Seed %d", n);
        // Cycles through 0, 0.25, 0.5, 0.75 and 1, which a float holds exactly: preset 3, id 4
        // gives 7 % 5 = 2, so 0.5.
        for (int id = 0; id < kParams; ++id) rows[n].value[id] = float((n + id) % 5) / 4.0f;
    }
    float cc[kParams];
    // Ids 0, 3, 6 and so on get about 7.75, the unassigned mark; id 4 gets 4.5 / 129, the middle
    // of controller 4's step.
    for (int id = 0; id < kParams; ++id)
        cc[id] = id % 3 ? float((id + 0.5) / 129.0) : float(999.5 / 129.0);

    const auto bank = writeBankImage(rows, 5);
    const auto preset = writePresetImage(rows[3]);
    const auto midi = writeMidiImage(cc, 4.5 / 18.0);
    static uint8_t chunk[kChunkBytes];
    writeChunk(rows, 5, cc, 17.5 / 18.0, chunk);

    bool ok = save(dir + "/bank_image/little", bank.data(), bank.size());
    // &= calls save even after an earlier failure, so the remaining seeds are still written. The
    // reversed copy lives until the end of this statement and is as long as the original, so
    // bank.size() fits both.
    ok &= save(dir + "/bank_image/big", Korventon::bigEndianImage(bank).data(), bank.size());
    ok &= save(dir + "/preset_image/little", preset.data(), preset.size());
    ok &= save(dir + "/preset_image/big", Korventon::bigEndianImage(preset).data(), preset.size());
    ok &= save(dir + "/midi_image/little", midi.data(), midi.size());
    ok &= save(dir + "/midi_image/big", Korventon::bigEndianImage(midi).data(), midi.size());
    ok &= save(dir + "/chunk/chunk", chunk, kChunkBytes);
    ok &= save(dir + "/controller_chunk/chunk", chunk, kChunkBytes);
    // The controller's file and preference loads take every kind of image.
    for (const char* target : {"/file_loads/", "/preference_loads/"}) {
        const std::vector<std::pair<const char*, const std::vector<uint8_t>*>> images = {
            {"bank", &bank}, {"preset", &preset}, {"midi", &midi}};
        for (const auto& [name, image] : images) {
            ok &= save(dir + target + name + "_little", image->data(), image->size());
            ok &= save(dir + target + name + "_big", Korventon::bigEndianImage(*image).data(),
                       image->size());
        }
    }
    return ok ? 0 : 1;
}
