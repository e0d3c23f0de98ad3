#pragma once

// Replacing a file in one step, so that a reader finds either the old bytes
// or the new ones, and clearing away what replacements that never finished
// (a killed process, a power loss) left behind.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace Korventon {

// How long a temporary file must have stood unchanged before a later save
// takes it for the leftover of one that never finished. No save of a file of
// ours takes this long; one that did would only fail, leaving its target as
// it was.
constexpr time_t kStaleTemporarySeconds = 10 * 60;

// Writes size bytes to fd, the new temporary file temp, makes them durable,
// closes fd and renames temp over target. On any failure temp is removed and
// target is left as it was.
bool commitReplacement(int fd, const std::string& temp, const std::string& target,
                       const uint8_t* data, size_t size);

// Removes from folder ("" for the working folder) each entry whose name
// isTemporary accepts, but only a regular file (never a link or a folder) of
// this user, last changed at least kStaleTemporarySeconds ago.
void removeStaleTemporaries(const std::string& folder,
                            bool (*isTemporary)(const std::string& name));

}  // namespace Korventon
