#pragma once

// A started controller for the targets that fuzz the controller's own
// readers, with its preferences and files in a folder of its own that is
// removed when the process ends, and the two properties every reader keeps:
// an input it refuses leaves the whole state as it was, and a chunk of the
// state it took applies again to the very same state.

#include "template_controller3.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Korventon {

// Stops the run with what failed; libFuzzer keeps the input.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

inline const std::string& scratchFolder()
{
    // Kept alive until the exit handler that removes the folder has run.
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvt-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        auto* made = new std::string(pattern + "/");
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return made;
    }();
    return *folder;
}

// What the host saves of a controller and what it reacts to MIDI with: the
// chunk (bank, current preset, assignments, channel) and the whole map.
struct ControllerState {
    std::vector<uint8_t> chunk;
    Steinberg::int64 current = 0;
    std::vector<Steinberg::int64> ccOfParam;
    std::vector<Steinberg::int64> paramOfCC;

    bool operator==(const ControllerState& o) const
    {
        return chunk == o.chunk && current == o.current && ccOfParam == o.ccOfParam &&
               paramOfCC == o.paramOfCC;
    }
};

inline ControllerState stateOf(Steinberg::Vst::TemplateController3& c)
{
    ControllerState s;
    void* data = nullptr;
    const Steinberg::int32 size = c.getKVTChunk(&data, false);
    s.chunk.assign(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    s.current = c.getPresetNo();
    for (const auto& cc : c.midiMap()->ccOfParam) s.ccOfParam.push_back(cc);
    for (const auto& param : c.midiMap()->paramOfCC) s.paramOfCC.push_back(param);
    return s;
}

// The controller at the state it started in, the same for every input.
inline Steinberg::Vst::TemplateController3& controller()
{
    static std::vector<uint8_t> started;
    static Steinberg::Vst::TemplateController3* c = [] {
        auto* made = new Steinberg::Vst::TemplateController3;
        made->setPreferencesRoot(scratchFolder() + "preferences");
        if (made->initialize(nullptr) != Steinberg::kResultOk) std::abort();
        started = stateOf(*made).chunk;
        return made;
    }();
    std::vector<uint8_t> copy = started;
    require(c->setKVTChunk(copy.data(), Steinberg::int32(copy.size()), false) == 0,
            "the start state applies");
    return *c;
}

// Whatever a reader took, the host saves it as a chunk: that chunk applies
// again and gives the same state.
inline void requireChunkRoundTrip(Steinberg::Vst::TemplateController3& c, const char* what)
{
    const ControllerState taken = stateOf(c);
    std::vector<uint8_t> chunk = taken.chunk;
    require(c.setKVTChunk(chunk.data(), Steinberg::int32(chunk.size()), false) == 0, what);
    require(stateOf(c) == taken, what);
}

// Replaces a file with the input's bytes, without the preferences' fsync.
inline void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

}  // namespace Korventon
