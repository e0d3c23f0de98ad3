/*
 * Reads image files block by block up to a size limit, and saves them through a temporary file
 * that takes the target's place only once it is complete. A save creates the temporary in the
 * target's folder, copies the old permissions, writes, flushes and closes, then renames. A failure
 * after the temporary exists deletes it again. The counter behind the temporary names is the only
 * state kept between calls.
 */
#include "image_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

namespace Korventon {

namespace {

bool writeAll(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as a failure, since retrying it could loop forever.
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// A new, empty file next to the target, created with the permissions a
// plain create would give; -1 when none can be made.
int createTemporary(const std::string& folder, std::string* temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp = folder + ".kvtsave." + std::to_string(getpid()) + "." + std::to_string(counter++);
        // O_EXCL makes open fail on a name already taken, so another save's file is not
        // overwritten. EEXIST moves on to the next number; other errors end the search.
        const int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// An existing file keeps its permissions.
bool keepMode(int fd, const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return true;
    return fchmod(fd, st.st_mode & 07777) == 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> readImageFile(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(block, 1, sizeof block, file);
        bytes.insert(bytes.end(), block, block + n);
        // Tested after each block, so at most 4096 bytes beyond the limit are held; a file of
        // exactly 1048576 bytes passes.
        if (bytes.size() > kMaxImageFileBytes) {
            ok = false;
            break;
        }
        if (n < sizeof block) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok)
        return std::nullopt;
    return bytes;
}

bool replaceImageFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return false;
    std::string temp;
    const int fd = createTemporary(folder, &temp);
    if (fd < 0)
        return false;
    // The data is flushed before the rename, so that path does not come to name a file whose bytes
    // are still unwritten.
    const bool written =
        keepMode(fd, path) && writeAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace Korventon
