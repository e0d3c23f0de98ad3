/*
 * Wraps C file streams and the alert runner, taking null strings as empty and null files or
 * buffers as nothing to do. A file opened here belongs to the caller, who ends it with
 * XPlatFileClose.
 */
#include "xplat_files.h"

#include "desktop/warning_alert.h"

namespace Steinberg {
namespace Vst {

int64_t XPlatFileOpen(const char* name, const char* directory, FILE** file, bool write)
{
    if (!file) return 0;
    *file = nullptr;
    // Joined without a fixed buffer, so no length of folder or name can overrun it.
    const std::string path = std::string(directory ? directory : "") + (name ? name : "");
    FILE* opened = std::fopen(path.c_str(), write ? "wb+" : "rb+");
    if (!opened) return 0;
    *file = opened;
    // An empty file also gives 0, but with *file set; test *file, not the size, to learn whether
    // there is a stream to close.
    if (std::fseek(opened, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(opened);
    std::fseek(opened, 0, SEEK_SET);
    return size > 0 ? size : 0;
}

void XPlatFileClose(FILE* file)
{
    if (file) std::fclose(file);
}

void XPlatGetFileNameAndDir(const char* path, std::string& name, std::string& directory)
{
    const std::string whole = path ? path : "";
    const size_t slash = whole.rfind('/');
    if (slash == std::string::npos) return;
    // "/a/b.txt" splits into "/a/" and "b.txt"; a path ending in '/' gives an empty name.
    directory = whole.substr(0, slash + 1);
    name = whole.substr(slash + 1);
}

size_t XPlatFileRead(FILE* file, void* buffer, size_t count)
{
    return file && buffer ? std::fread(buffer, 1, count, file) : 0;
}

size_t XPlatFileWrite(FILE* file, const void* buffer, size_t count)
{
    return file && buffer ? std::fwrite(buffer, 1, count, file) : 0;
}

void XPlatDisplayAlert(const char* text)
{
    Korventon::AlertRequest alert;
    alert.message = text ? text : "";
    Korventon::alertRunner().show(alert);
}

}  // namespace Vst
}  // namespace Steinberg
