/*
 * Keeps one folder shared by the three kinds of file and one name for each kind. Values are
 * checked as strings before they are copied into the fixed buffers, so a refused one changes
 * nothing.
 */
#include "remembered_paths.h"

#include <cstring>

namespace Korventon {

namespace {

// A NUL inside the text would cut it short for readers of the buffer.
bool fits(const std::string& text, size_t maxChars = RememberedPaths::kMaxChars)
{
    return text.size() <= maxChars && text.find('\0') == std::string::npos;
}

// Needs text that passed fits: 256 characters and the NUL fill all 257 bytes.
void put(char* out, const std::string& text)
{
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
}

}  // namespace

void RememberedPaths::clear() { dir_[0] = bank_[0] = preset_[0] = midi_[0] = '\0'; }

bool RememberedPaths::remember(const char* path, FileKind kind)
{
    if (!path) return false;
    const std::string whole(path);
    const size_t slash = whole.rfind('/');
    if (slash == std::string::npos) {
        if (dir_[0] == '\0' || whole.empty() || !fits(whole)) return false;
        put(buffer(kind), whole);
        return true;
    }
    const std::string dir = whole.substr(0, slash + 1);
    const std::string name = whole.substr(slash + 1);
    // Both parts are tested before either is written. "/a/b" gives "/a/" and "b"; "/a/" has no
    // name and is refused.
    if (name.empty() || !fits(dir) || !fits(name)) return false;
    put(dir_, dir);
    put(buffer(kind), name);
    return true;
}

std::string RememberedPaths::file(FileKind kind) const { return std::string(dir_) + buffer(kind); }

bool RememberedPaths::setDirectory(const std::string& dir)
{
    if (!fits(dir, kMaxStoredChars) || (!dir.empty() && dir.back() != '/')) return false;
    put(dir_, dir);
    return true;
}

bool RememberedPaths::setFileName(FileKind kind, const std::string& name)
{
    if (!fits(name, kMaxStoredChars) || name.find('/') != std::string::npos) return false;
    put(buffer(kind), name);
    return true;
}

const char* RememberedPaths::buffer(FileKind kind) const
{
    return kind == FileKind::Bank ? bank_ : (kind == FileKind::Preset ? preset_ : midi_);
}

char* RememberedPaths::buffer(FileKind kind)
{
    return kind == FileKind::Bank ? bank_ : (kind == FileKind::Preset ? preset_ : midi_);
}

}  // namespace Korventon
