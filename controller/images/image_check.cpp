#include "image_check.h"

namespace Korventon {

using namespace Steinberg::Vst;

ImageCheck checkImage(const uint8_t* bytes, size_t size, uint8_t type, bool endianReversed,
                      CheckedImage* image)
{
    // The magic and the kind come first: a file cut short after them is
    // still one of ours, of its kind.
    if (!bytes || size < kImageKindBytes || imageOrder(bytes, size) == ImageOrder::Unknown)
        return ImageCheck::Unusable;
    if (bytes[kImageKindBytes - 1] != type) return ImageCheck::WrongKind;
    CheckedImage checked;
    if (!readImageHeader(bytes, size, endianReversed, &checked.header, &checked.swap))
        return ImageCheck::Invalid;
    if (type == kMidiImage && checked.header.revision != kImageRevision) return ImageCheck::Invalid;
    if (checked.header.recordBytes < 0) return ImageCheck::Invalid;
    const size_t available = size - kImageHeaderBytes;
    const size_t declared = size_t(checked.header.recordBytes);
    checked.records = bytes + kImageHeaderBytes;
    checked.size = declared < available ? declared : available;
    *image = checked;
    return ImageCheck::Ok;
}

}  // namespace Korventon
