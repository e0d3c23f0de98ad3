#pragma once

// An image as a big-endian machine writes it, from one the plug-in wrote:
// the magic, the header fields and every record's 32-bit fields reversed,
// name bytes as they are.

#include "image_format.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korventon {

inline std::vector<uint8_t> bigEndianImage(std::vector<uint8_t> image)
{
    using namespace Steinberg::Vst;
    auto flip = [&](size_t at) { storeU32(image.data() + at, loadU32(image.data() + at, true)); };
    flip(0);
    for (size_t at = 5; at < kImageHeaderBytes; at += 4) flip(at);
    for (size_t at = kImageHeaderBytes; at + kRecordHeaderBytes <= image.size();) {
        const uint32_t type = loadU32(image.data() + at, false);
        const uint32_t payload = loadU32(image.data() + at + 4, false);
        for (size_t k : {0, 4, 8}) flip(at + k);
        if (type != kNameRecord)
            for (size_t k : {12, 24, 28}) flip(at + k);
        at += kRecordHeaderBytes + payload;
    }
    return image;
}

}  // namespace Korventon
