#pragma once
// Spare: nothing in the editor calls these, and the shipped plug-in does not link them.
// Small file and alert helpers of the editor that work the same on every desktop.

#include <cstdint>
#include <cstdio>
#include <string>

namespace Steinberg {
namespace Vst {

// Opens directory + name for reading and writing: created or emptied when write is set,
// else an existing file. The file's size, or 0 with *file null when it cannot be opened.
int64_t XPlatFileOpen(const char* name, const char* directory, FILE** file, bool write);
void XPlatFileClose(FILE* file);
// Splits at the last '/', the directory keeping it; a path without '/' leaves both alone.
void XPlatGetFileNameAndDir(const char* path, std::string& name, std::string& directory);
// The number of bytes read or written; nothing without a file.
size_t XPlatFileRead(FILE* file, void* buffer, size_t count);
size_t XPlatFileWrite(FILE* file, const void* buffer, size_t count);
// A modal warning with the text and one button "OK".
void XPlatDisplayAlert(const char* text);

}  // namespace Vst
}  // namespace Steinberg
