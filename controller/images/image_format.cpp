/*
 * Converts between the packed bytes of an image header and its fields in host order. Reading first
 * finds the byte order from the magic, then loads each field with or without reversal; writing is
 * little-endian throughout. The load and store helpers work byte by byte, so neither host byte
 * order nor alignment matters.
 */
#include "image_format.h"

#include <cstring>

namespace Steinberg {
namespace Vst {

uint32_t loadU32(const uint8_t* p, bool swap)
{
    // The fields after the type byte sit at odd offsets, so the word is built by shifts instead of
    // a cast. Bytes 01 00 00 00 give 1, or 0x01000000 with swap set.
    const uint32_t le =
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    if (!swap) return le;
    return (le >> 24) | ((le >> 8) & 0xFF00u) | ((le << 8) & 0xFF0000u) | (le << 24);
}

float loadF32(const uint8_t* p, bool swap)
{
    const uint32_t bits = loadU32(p, swap);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void storeU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void storeF32(uint8_t* p, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    storeU32(p, bits);
}

ImageOrder imageOrder(const uint8_t* bytes, size_t size)
{
    if (!bytes || size < 4) return ImageOrder::Unknown;
    const uint32_t magic = loadU32(bytes, false);
    if (magic == kImageMagic) return ImageOrder::Little;
    if (magic == kImageMagicSwapped) return ImageOrder::Big;
    return ImageOrder::Unknown;
}

bool readImageHeader(const uint8_t* bytes, size_t size, bool endianReversed,
                     newpresetheader* header, bool* swap)
{
    if (!bytes || size < kImageHeaderBytes) return false;
    const ImageOrder order = imageOrder(bytes, size);
    if (order == ImageOrder::Unknown) return false;
    // The two reversals cancel out: a big-endian image with endianReversed set is read without
    // swapping. The outputs are written only from here on, so a failed call leaves them alone.
    const bool s = (order == ImageOrder::Big) != endianReversed;
    *header = readHeaderFields(bytes, s);
    *swap = s;
    return true;
}

newpresetheader readHeaderFields(const uint8_t* bytes, bool swap)
{
    newpresetheader h;
    h.magic = loadU32(bytes, swap);
    h.type = bytes[4];
    h.version = loadU32(bytes + 5, swap);
    h.numParams = loadU32(bytes + 9, swap);
    h.numRecords = int32_t(loadU32(bytes + 13, swap));
    h.currentPreset = int32_t(loadU32(bytes + 17, swap));
    h.recordBytes = int32_t(loadU32(bytes + 21, swap));
    h.revision = int32_t(loadU32(bytes + 25, swap));
    return h;
}

void writeImageHeader(const newpresetheader& header, uint8_t* out)
{
    // The last field ends at byte 29; clearing first makes the remaining 12 header bytes zero.
    std::memset(out, 0, kImageHeaderBytes);
    storeU32(out, kImageMagic);
    out[4] = header.type;
    storeU32(out + 5, header.version);
    storeU32(out + 9, header.numParams);
    storeU32(out + 13, uint32_t(header.numRecords));
    storeU32(out + 17, uint32_t(header.currentPreset));
    storeU32(out + 21, uint32_t(header.recordBytes));
    storeU32(out + 25, uint32_t(header.revision));
}

}  // namespace Vst
}  // namespace Steinberg
