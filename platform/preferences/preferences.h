#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korventon {

// A user's preferences for one application: named byte images and strings,
// kept as one file per key in a folder named by the application's
// reverse-domain identifier under the XDG config folder ($XDG_CONFIG_HOME,
// else ~/.config). Every write replaces its file atomically and every read
// goes to the file again, so several instances of a program see what
// another stored last. A write of the bytes a key holds already leaves its
// file alone. A write clears away the stale temporary files ("Key.XXXXXX")
// that earlier writes left when they never finished. A key whose file is not
// a regular one (a FIFO, a device, a folder) has no value.
class Preferences
{
public:
    // root: the folder that holds the domain folders; empty for the XDG one.
    explicit Preferences(std::string domain, std::string root = {});

    // Key names are plain identifiers (letters, digits, '_', '.', '-', not
    // starting with '.', and not of the form of a temporary file: a dot and
    // six letters or digits at the end); any other name is refused.
    static bool isValidKey(const std::string& key);

    bool setData(const std::string& key, const std::vector<uint8_t>& bytes);
    std::optional<std::vector<uint8_t>> copyData(const std::string& key) const;
    bool setString(const std::string& key, const std::string& text);
    std::optional<std::string> copyString(const std::string& key) const;
    // Removes the key; true also when there was none.
    bool remove(const std::string& key);
    // Writes are durable once they return; this only exists for callers that
    // say when they are done.
    bool synchronize() { return folderUsable(); }

    // The folder the keys live in ("" when no config folder can be found).
    const std::string& folder() const { return folder_; }

private:
    bool folderUsable() const;
    bool write(const std::string& key, const void* data, size_t size);
    std::optional<std::vector<uint8_t>> read(const std::string& key) const;

    std::string folder_;
};

// $XDG_CONFIG_HOME if it is an absolute path, else $HOME/.config, else "".
std::string xdgConfigHome();

}  // namespace Korventon
