#pragma once
// Writes the editor's art as <number>.png files into a folder.

#include <string>

namespace Korventon {

// Returns false when a file cannot be written; the folder must exist.
bool writeEditorArt(const std::string& folder);

}  // namespace Korventon
