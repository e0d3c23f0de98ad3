#pragma once

// The folder and the file names of the last bank, preset and MIDI-settings
// files, as the file operations and the preferences keep them.

#include <cstddef>
#include <string>

namespace Korventon {

enum class FileKind { Bank, Preset, Midi };

class RememberedPaths
{
public:
    // Each buffer holds at most this many characters and a NUL.
    static constexpr size_t kPathBytes = 257;
    static constexpr size_t kMaxChars = kPathBytes - 1;
    // A stored value is read back with room for 256 bytes, its NUL included.
    static constexpr size_t kMaxStoredChars = kMaxChars - 1;

    RememberedPaths() { clear(); }
    void clear();

    // Takes a path as a file dialog hands it. With a '/', the part after the
    // last one becomes the kind's file name and the part up to and including
    // it the folder; without one, the whole path is a file name in the
    // remembered folder. False, and nothing changes, when the path names no
    // file, there is no folder for a bare name, or a part does not fit.
    bool remember(const char* path, FileKind kind);
    // The remembered folder followed by the kind's file name.
    std::string file(FileKind kind) const;

    const char* directory() const { return dir_; }
    const char* fileName(FileKind kind) const { return buffer(kind); }

    // Stored values, empty ones too: a folder is empty or ends in '/'; a file
    // name has no '/'; neither holds more than kMaxStoredChars characters.
    // False, and nothing changes, for a value that does not fit.
    bool setDirectory(const std::string& dir);
    bool setFileName(FileKind kind, const std::string& name);

private:
    const char* buffer(FileKind kind) const;
    char* buffer(FileKind kind);

    char dir_[kPathBytes];
    char bank_[kPathBytes];
    char preset_[kPathBytes];
    char midi_[kPathBytes];
};

}  // namespace Korventon
