#pragma once

// A started controller for the targets that fuzz the controller's own
// readers, with its preferences and files in a folder of its own that is
// removed when the process ends.

#include "template_controller3.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kvt_fuzz {

inline const std::string& scratchFolder()
{
    // Kept alive until the exit handler that removes the folder has run.
    static const std::string* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvt-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        auto* made = new std::string(pattern + "/");
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return made;
    }();
    return *folder;
}

inline Steinberg::Vst::TemplateController3& controller()
{
    static Steinberg::Vst::TemplateController3* started = [] {
        auto* c = new Steinberg::Vst::TemplateController3;
        c->setPreferencesRoot(scratchFolder() + "preferences");
        if (c->initialize(nullptr) != Steinberg::kResultOk)
            std::abort();
        return c;
    }();
    return *started;
}

// Replaces a file with the input's bytes, without the preferences' fsync.
inline void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

}  // namespace kvt_fuzz
