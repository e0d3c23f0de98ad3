#pragma once

// An effect's shared object, opened as a Linux host opens it: the entry is
// VSTPluginMain, or "main" in objects made for older hosts.
#include "vst2/aeffect.h"

#include <memory>
#include <string>

namespace Korventon {

class PluginLibrary
{
public:
    using Entry = AEffect* (*)(audioMasterCallback host);

    // None, with the reason in error, when the object cannot be opened or
    // has no entry.
    static std::unique_ptr<PluginLibrary> open(const std::string& path, std::string& error);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    Entry entry() const { return entry_; }
    const std::string& entryName() const { return entryName_; }

private:
    PluginLibrary(void* handle, Entry found, std::string foundName);

    void* handle_;
    Entry entry_;
    std::string entryName_;
};

}  // namespace Korventon
