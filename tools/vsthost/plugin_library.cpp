/*
 * Loads an effect's shared object and looks up the function that creates the effect. open()
 * returns an object holding both the handle and a non-null entry, or closes the handle itself. The
 * destructor closes it otherwise, so the entry and effects made by it may be used only while the
 * PluginLibrary lives.
 */
#include "plugin_library.h"

#include <dlfcn.h>

#include <cstring>
#include <utility>

namespace Korventon {

namespace {

PluginLibrary::Entry findEntry(void* handle, const char* name)
{
    void* symbol = dlsym(handle, name);
    PluginLibrary::Entry entry = nullptr;
    static_assert(sizeof(entry) == sizeof(symbol), "entry and object pointers differ in size");
    // Copying the bytes avoids a cast from object to function pointer, which C++ supports only
    // conditionally.
    std::memcpy(&entry, &symbol, sizeof(entry));
    return entry;
}

}  // namespace

std::unique_ptr<PluginLibrary> PluginLibrary::open(const std::string& path, std::string& error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "cannot open " + path;
        return nullptr;
    }
    // Order matters: an object exporting both names is entered through VSTPluginMain.
    for (const char* name : {"VSTPluginMain", "main"}) {
        if (Entry entry = findEntry(handle, name))
            return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle, entry, name));
    }
    dlclose(handle);
    error = path + " has neither VSTPluginMain nor main";
    return nullptr;
}

PluginLibrary::PluginLibrary(void* handle, Entry found, std::string foundName)
    : handle_(handle), entry_(found), entryName_(std::move(foundName))
{}

PluginLibrary::~PluginLibrary() { dlclose(handle_); }

}  // namespace Korventon
