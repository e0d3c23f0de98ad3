#pragma once

// The checks a bank, preset or MIDI-settings image from a file or from the
// preferences passes before its records are decoded.

#include "images/image_format.h"

#include <cstddef>
#include <cstdint>

namespace Korventon {

enum class ImageCheck {
    Ok,
    Unusable,   // not an image of ours: shorter than magic and kind, unknown magic
    WrongKind,  // a header of another kind of image
    Invalid,    // of the kind, but cut short, or its revision or byte count cannot be used
};

// The header in host byte order and the record bytes it covers.
struct CheckedImage {
    Steinberg::Vst::newpresetheader header;
    bool swap = false;
    const uint8_t* records = nullptr;
    size_t size = 0;
};

// Checks an image of `size` bytes expected to be of `type`. The records are
// the bytes after the header, no more than the header's byte count (a count
// beyond the end covers what is there; a negative one makes the image
// invalid). MIDI settings must carry the current revision.
ImageCheck checkImage(const uint8_t* bytes, size_t size, uint8_t type, bool endianReversed,
                      CheckedImage* image);

}  // namespace Korventon
