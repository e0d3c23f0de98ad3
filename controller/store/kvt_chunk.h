#pragma once

#include "images/image_writer.h"

#include <cstdint>

namespace Steinberg {
namespace Vst {

// The host state as the controller builds it: the bank image with the MIDI
// records appended, behind two marker words.
struct KVTChunk {
    uint8_t bytes[kChunkBytes];
};

}  // namespace Vst
}  // namespace Steinberg
