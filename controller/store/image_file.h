#pragma once

// Image files on disk: read whole within a size limit, and replaced in one
// step so that a failed save leaves the previous file as it was.
//
// A save to a symbolic link replaces the file the link names, in that file's
// folder, so the link keeps naming the saved image. A file with other hard
// links is replaced by a new one: its other names keep the previous bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korventon {

// Far above any image the plug-in writes; larger files are not images of ours.
constexpr size_t kMaxImageFileBytes = 1u << 20;

// The file's bytes; nothing when it cannot be opened or read, is no regular
// file (a FIFO, a device, a folder: none is waited on), or is larger than the
// limit.
std::optional<std::vector<uint8_t>> readImageFile(const std::string& path);

// Writes the bytes to a new file in the target's folder, checks every write
// and the close, then renames it over the target. An existing file keeps its
// permissions. False, with the target untouched, on any failure. Clears away
// the temporary files that saves into that folder left when they never
// finished (".kvtsave.<process>.<count>", see Korventon::removeStaleTemporaries).
bool replaceImageFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace Korventon
