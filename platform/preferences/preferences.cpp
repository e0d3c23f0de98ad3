/*
 * Stores each preference as a whole file and reads it back whole. The constructor settles the
 * folder once; an empty folder_ then marks the store as unusable, and reads, writes and removals
 * all fail on it. The string and byte calls share one write path and one read path, so both kinds
 * of value have the same format on disk. Folders are created when a write or synchronize() needs
 * them, not on construction or reading.
 */
#include "preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvtPlatform {

namespace {

// 16 << 20 is 16777216 bytes. read() reports a larger file as having no value.
constexpr size_t kMaxValueBytes = 16u << 20;  // far above any image we keep

// Creates each missing level from the left: "/home/u/.config" tries "/home", "/home/u" and then
// the whole path. The empty piece before a leading slash is skipped, and a level that exists is
// accepted.
bool makeFolders(const std::string& path)
{
    std::string partial;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        partial = path.substr(0, end);
        if (!partial.empty() && mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // EEXIST is also what mkdir gives for a plain file of that name, so the end result has to be
    // checked as a folder.
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, const uint8_t* p, size_t n)
{
    // write() may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
    // the remaining 5904. Zero bytes succeed at once, which lets an empty value be stored.
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

}  // namespace

std::string xdgConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config";
    return {};
}

Preferences::Preferences(std::string domain, std::string root)
{
    if (root.empty()) root = xdgConfigHome();
    // The domain follows the key rules, so it holds no slash and is a single folder below root. A
    // refused domain leaves folder_ empty.
    if (!root.empty() && isValidKey(domain)) folder_ = root + "/" + domain;
}

bool Preferences::isValidKey(const std::string& key)
{
    // Refusing a leading dot also rules out "." and "..". The limit of 200 leaves room for the
    // suffix that write() appends to the file name.
    if (key.empty() || key.size() > 200 || key[0] == '.') return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool Preferences::folderUsable() const
{
    return !folder_.empty() && makeFolders(folder_);
}

bool Preferences::write(const std::string& key, const void* data, size_t size)
{
    if (!isValidKey(key) || !folderUsable()) return false;
    const std::string path = folder_ + "/" + key;
    // The temporary file sits beside its target because rename() replaces atomically only within
    // one file system.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the key naming an
    // incomplete file.
    const bool written = writeAll(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
    // Closed whether or not the write succeeded, so the descriptor is not leaked.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> Preferences::read(const std::string& key) const
{
    if (!isValidKey(key) || folder_.empty()) return std::nullopt;
    const std::string path = folder_ + "/" + key;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    struct stat st {};
    // The check uses the open descriptor, so it concerns the very file that is read. The loop
    // tests the size again since the file may grow meanwhile.
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= kMaxValueBytes;
    uint8_t chunk[4096];
    while (ok) {
        const ssize_t r = ::read(fd, chunk, sizeof chunk);
        if (r < 0 && errno == EINTR) continue;
        // Zero is the end of the file; a negative result is an error and discards what was read so
        // far.
        if (r <= 0) {
            ok = r == 0;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + r);
        ok = bytes.size() <= kMaxValueBytes;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

bool Preferences::setData(const std::string& key, const std::vector<uint8_t>& bytes)
{
    return write(key, bytes.data(), bytes.size());
}

std::optional<std::vector<uint8_t>> Preferences::copyData(const std::string& key) const
{
    return read(key);
}

bool Preferences::setString(const std::string& key, const std::string& text)
{
    return write(key, text.data(), text.size());
}

std::optional<std::string> Preferences::copyString(const std::string& key) const
{
    const auto bytes = read(key);
    // A missing key gives nullopt, whereas an empty file gives an empty string.
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Preferences::remove(const std::string& key)
{
    if (!isValidKey(key) || folder_.empty()) return false;
    const std::string path = folder_ + "/" + key;
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace KvtPlatform
