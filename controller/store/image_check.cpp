/*
 * Reads the header first, then tests kind, MIDI revision and byte count in that order, and fills
 * the caller's CheckedImage only when the answer is Ok.
 */
#include "image_check.h"

namespace Korventon {

using namespace Steinberg::Vst;

ImageCheck checkImage(const uint8_t* bytes, size_t size, uint8_t type, bool endianReversed,
                      CheckedImage* image)
{
    CheckedImage checked;
    if (!readImageHeader(bytes, size, endianReversed, &checked.header, &checked.swap))
        return ImageCheck::Unusable;
    if (checked.header.type != type)
        return ImageCheck::WrongKind;
    if (type == kMidiImage && checked.header.revision != kImageRevision)
        return ImageCheck::Invalid;
    if (checked.header.recordBytes < 0)
        return ImageCheck::Invalid;
    const size_t available = size - kImageHeaderBytes;
    const size_t declared = size_t(checked.header.recordBytes);
    checked.records = bytes + kImageHeaderBytes;
    // With 100 bytes after the header, a count of 80 gives 80 and a count of 500 gives 100.
    checked.size = declared < available ? declared : available;
    *image = checked;
    return ImageCheck::Ok;
}

}  // namespace Korventon
