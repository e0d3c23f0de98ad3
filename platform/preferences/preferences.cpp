/*
 * Stores each value as a file of its own and checks key names before any path is built from them.
 * The setters go through write, which creates the folders, compares with what is stored and hands
 * a temporary file to commitReplacement; the getters go through read, which creates nothing. An
 * unusable domain or root leaves folder_ empty, and reads, writes and removals then fail.
 */
#include "preferences.h"

#include "file_replacement.h"
#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Korventon {

namespace {

constexpr size_t kMaxValueBytes = 16u << 20;  // far above any image we keep
// With the seven characters of a temporary suffix a file name reaches at most 207, under the usual
// limit of 255.
constexpr size_t kMaxKeyChars = 200;

// Creates each missing folder from the top down: "/a/b" gives "" (skipped), "/a", then "/a/b".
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
    // EEXIST above is also what a plain file of that name gives, so the end result is checked.
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hasKeyCharacters(const std::string& name)
{
    // With no slash and no leading dot, a name can neither lead out of its folder nor be "..".
    if (name.empty() || name.size() > kMaxKeyChars || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// What mkstemp makes of "Key.XXXXXX": a key, a dot and six letters or digits.
bool isKeyTemporary(const std::string& name)
{
    // The dot and the six characters: "main.window" has its dot at index 11 - 7 = 4 and counts as
    // temporary, "main.windows" does not.
    constexpr size_t kSuffix = 7;
    if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.') return false;
    for (size_t i = name.size() - kSuffix + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return hasKeyCharacters(name.substr(0, name.size() - kSuffix));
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
    if (!root.empty() && hasKeyCharacters(domain)) folder_ = root + "/" + domain;
}

bool Preferences::isValidKey(const std::string& key)
{
    // A key of the form of a temporary file could be taken for the leftover of a write.
    return hasKeyCharacters(key) && !isKeyTemporary(key);
}

bool Preferences::folderUsable() const { return !folder_.empty() && makeFolders(folder_); }

bool Preferences::write(const std::string& key, const void* data, size_t size)
{
    if (!isValidKey(key) || !folderUsable()) return false;
    const std::string path = folder_ + "/" + key;
    // The same bytes stored already: nothing to write and nothing to wait for on the disk.
    const auto* bytes = static_cast<const uint8_t*>(data);
    // A missing or unreadable value gives nothing here, and the write goes ahead.
    const std::optional<std::vector<uint8_t>> stored = read(key);
    if (stored && stored->size() == size && std::equal(stored->begin(), stored->end(), bytes))
        return true;
    removeStaleTemporaries(folder_, isKeyTemporary);
    // In the same folder as the target, since rename cannot cross file systems; mkstemp fills in a
    // unique name, so two writers do not share a file.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    return commitReplacement(fd, temp, path, bytes, size);
}

std::optional<std::vector<uint8_t>> Preferences::read(const std::string& key) const
{
    if (!isValidKey(key) || folder_.empty()) return std::nullopt;
    return readRegularFile(folder_ + "/" + key, kMaxValueBytes);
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
    if (!bytes) return std::nullopt;
    // The length comes from the bytes read, so zero bytes inside the text survive.
    return std::string(bytes->begin(), bytes->end());
}

bool Preferences::remove(const std::string& key)
{
    if (!isValidKey(key) || folder_.empty()) return false;
    const std::string path = folder_ + "/" + key;
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace Korventon
