/*
 * Reads and writes whole files in binary mode, so the bytes pass unchanged, and reports a failure
 * as false with the path in error.
 */
#include "byte_file.h"

#include <fstream>
#include <iterator>

namespace Korventon {

bool readByteFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // An empty file gives an empty vector and still counts as read.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeByteFile(const std::string& path, const std::vector<unsigned char>& bytes,
                   std::string& error)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace Korventon
