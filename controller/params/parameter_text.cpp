/*
 * Shared helpers behind the parameter classes: they round values to choice indices, fill in
 * parameter descriptions, and move text between wide and narrow buffers. Text copies stop at
 * kMaxTextChars and end with a terminator. Values outside 0..1 give the index -1.
 */
#include "parameter_text.h"

#include "base/source/fstring.h"
#include "threading/relaxed_atomic.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace KVT {

// False for a NaN too, as both comparisons fail.
bool isNormalized(double value) { return value >= 0.0 && value <= 1.0; }

int choiceIndex(double value, int lastIndex)
{
    if (!isNormalized(value)) return -1;
    // Float arithmetic can differ from roundedIndex just below a boundary: with last index 2,
    // 0.24999999999 becomes 0.25f and gives 1, while the double version gives 0.
    return static_cast<int>(static_cast<float>(lastIndex) * static_cast<float>(value) + 0.5f);
}

int roundedIndex(double value, int lastIndex)
{
    return isNormalized(value) ? static_cast<int>(lastIndex * value + 0.5) : -1;
}

void describeParameter(Steinberg::Vst::ParameterInfo& info, const TChar* title, const TChar* units,
                       Steinberg::int32 flags, ParamID id, Steinberg::int32 stepCount,
                       ParamValue defaultValue)
{
    // Clears the fields not set below.
    info = {};
    copyString128(info.title, title);
    copyString128(info.units, units);
    info.flags = flags;
    info.id = id;
    info.stepCount = stepCount;
    info.defaultNormalizedValue = defaultValue;
    info.unitId = Steinberg::Vst::kRootUnitId;
}

void copyString128(String128 destination, const TChar* source)
{
    size_t n = 0;
    // A null source becomes an empty text, so callers may pass null for a missing title or unit.
    if (source) {
        for (; n < kMaxTextChars && source[n] != 0; ++n) destination[n] = source[n];
    }
    destination[n] = 0;
}

void showString128(String128 destination, const TChar* source)
{
    String128 wanted;
    copyString128(wanted, source);
    size_t n = 0;
    while (wanted[n] != 0 && Korventon::loadRelaxed(destination[n]) == wanted[n]) ++n;
    // The loop stops at the first difference or at the end of wanted, so equality here means both
    // texts ended together and nothing needs writing.
    if (Korventon::loadRelaxed(destination[n]) == wanted[n]) return;
    // Characters are stored one by one, so the text as a whole does not change at once.
    for (n = 0; wanted[n] != 0; ++n) Korventon::storeRelaxed(destination[n], wanted[n]);
    Korventon::storeRelaxed(destination[n], TChar(0));
}

void writeDisplayText(String128 out, const char* text)
{
    size_t n = 0;
    for (; n < kMaxTextChars && text[n] != 0; ++n)
        out[n] = static_cast<TChar>(static_cast<unsigned char>(text[n]));
    // Going through unsigned char stops sign extension: byte 0xB0 becomes 0x00B0, not 0xFFB0.
    out[n] = 0;
}

void printDisplayText(String128 out, const char* format, ...)
{
    char text[kMaxTextChars + 1];
    va_list args;
    va_start(args, format);
    // Longer output is cut to the buffer; a formatting error gives an empty text.
    if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = 0;
    va_end(args);
    writeDisplayText(out, text);
}

size_t narrowText(const TChar* source, char* destination, size_t maxChars)
{
    size_t n = 0;
    for (; n < maxChars && source[n] != 0; ++n)
        destination[n] = static_cast<char>(source[n] & 0xFF);
    // Characters above 0xFF have kept only their low byte: 0x2013 becomes 0x13.
    destination[n] = 0;
    return n;
}

bool scanNumber(const TChar* text, double& number)
{
    if (!text) return false;
    double scanned = 0.0;
    // Scans into a local, so number keeps its old content when the text has no number or an
    // infinite one.
    if (!Steinberg::ConstString(text).scanFloat(scanned) || !std::isfinite(scanned)) return false;
    number = scanned;
    return true;
}

}  // namespace KVT
