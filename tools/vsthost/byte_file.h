#pragma once

// Whole files as bytes, for chunks.
#include <string>
#include <vector>

namespace Korventon {

bool readByteFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error);
bool writeByteFile(const std::string& path, const std::vector<unsigned char>& bytes,
                   std::string& error);

}  // namespace Korventon
