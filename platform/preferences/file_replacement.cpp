/*
 * Writes new bytes to a temporary file and renames it over its target, and sweeps out old
 * temporaries.
 */
#include "file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korventon {

namespace {

bool writeAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, or the loop could spin without progress.
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

bool isStale(const struct stat& st, time_t now)
{
    // An age of exactly 600 seconds is stale; a file dated in the future has a negative age and
    // stays.
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
           now - st.st_mtime >= kStaleTemporarySeconds;
}

}  // namespace

bool commitReplacement(int fd, const std::string& temp, const std::string& target,
                       const uint8_t* data, size_t size)
{
    // The sync comes before the rename, or a power loss could leave target naming bytes that never
    // reached the disk.
    const bool written = writeAll(fd, data, size) && fsync(fd) == 0;
    // Closes fd after a failed write too; a failed close also stops the rename.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

void removeStaleTemporaries(const std::string& folder, bool (*isTemporary)(const std::string& name))
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const int fd = dirfd(dir);
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        struct stat st {};
        if (isTemporary(entry->d_name) &&
            fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && isStale(st, now))
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(dir);
}

}  // namespace Korventon
