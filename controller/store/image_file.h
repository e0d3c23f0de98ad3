#pragma once

// Image files on disk: read whole within a size limit, and replaced in one
// step so that a failed save leaves the previous file as it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korventon {

// Far above any image the plug-in writes; larger files are not images of ours.
constexpr size_t kMaxImageFileBytes = 1u << 20;

// The file's bytes; nothing when it cannot be opened or read, or is larger
// than the limit.
std::optional<std::vector<uint8_t>> readImageFile(const std::string& path);

// Writes the bytes to a new file in the same folder, checks every write and
// the close, then renames it over path. An existing file keeps its
// permissions. False, with path untouched, on any failure.
bool replaceImageFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace Korventon
