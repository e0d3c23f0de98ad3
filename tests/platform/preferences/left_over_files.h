#pragma once

// Files standing in for what saves left behind, aged as a later save finds them.

#include "file_replacement.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace Korventon {

// Old enough to be taken for the leftover of a save that never finished.
constexpr time_t kStaleAge = Korventon::kStaleTemporarySeconds + 60;

struct LeftOver {
    const char* name;
    time_t age;  // seconds since it was last written
    bool removed;
};

// Makes a file (or a link itself) look as if it were last written seconds ago.
inline void ageFile(const std::string& path, time_t seconds)
{
    const time_t then = time(nullptr) - seconds;
    const timespec times[2] = {{then, 0}, {then, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

}  // namespace Korventon
