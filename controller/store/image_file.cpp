#include "image_file.h"

#include "file_replacement.h"
#include "regular_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korventon {

namespace {

constexpr const char* kTemporaryPrefix = ".kvtsave.";
// As the system counts symbolic links in one path before it gives up.
constexpr int kMaxLinks = 40;

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool allDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// ".kvtsave.<process>.<count>", as createTemporary names them; nothing else.
bool isSaveTemporary(const std::string& name)
{
    const std::string prefix = kTemporaryPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    const size_t dot = rest.find('.');
    return dot != std::string::npos && allDigits(rest.substr(0, dot)) &&
           allDigits(rest.substr(dot + 1));
}

// A new, empty file in folder, created with the permissions a plain create
// would give; -1 when none can be made.
int createTemporary(const std::string& folder, std::string* temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp =
            folder + kTemporaryPrefix + std::to_string(getpid()) + "." + std::to_string(counter++);
        const int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// An existing file keeps its permissions.
bool keepMode(int fd, const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return true;
    return fchmod(fd, st.st_mode & 07777) == 0;
}

// The file a save to path replaces: path with its symbolic links followed, so
// that a link goes on naming the saved preset. A link to nothing names the
// file the save creates; a loop, or too many links, names none.
bool linkTarget(const std::string& path, std::string* target)
{
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = current;
            return true;
        }
        char next[PATH_MAX];
        const ssize_t n = readlink(current.c_str(), next, sizeof next);
        if (n <= 0 || size_t(n) >= sizeof next) return false;
        const std::string linked(next, size_t(n));
        current = linked[0] == '/' ? linked : folderOf(current) + linked;
    }
    return false;
}

}  // namespace

std::optional<std::vector<uint8_t>> readImageFile(const std::string& path)
{
    return Korventon::readRegularFile(path, kMaxImageFileBytes);
}

bool replaceImageFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string target;
    if (!linkTarget(path, &target)) return false;
    const std::string folder = folderOf(target);
    if (target.size() == folder.size()) return false;
    Korventon::removeStaleTemporaries(folder, isSaveTemporary);
    std::string temp;
    const int fd = createTemporary(folder, &temp);
    if (fd < 0) return false;
    if (!keepMode(fd, target)) {
        close(fd);
        unlink(temp.c_str());
        return false;
    }
    return Korventon::commitReplacement(fd, temp, target, bytes.data(), bytes.size());
}

}  // namespace Korventon
