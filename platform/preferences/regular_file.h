#pragma once

// Reading a file that the user may have swapped for something else of the
// same name: a FIFO, a device, a folder.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korventon {

// The bytes of the regular file at path (symbolic links are followed);
// nothing for any other kind of file, for a file larger than maxBytes, or on
// a read error. Never waits for a writer: the file is opened without
// blocking and its kind is checked before anything is read.
std::optional<std::vector<uint8_t>> readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace Korventon
