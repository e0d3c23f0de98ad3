#pragma once
// Writes the editor's art as <number>.png files into a folder.

#include <string>

namespace kvt::art {

// Returns false when a file cannot be written; the folder must exist.
bool writeEditorArt(const std::string& folder);

}  // namespace kvt::art
