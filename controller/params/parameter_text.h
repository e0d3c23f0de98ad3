#pragma once

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <cstddef>

namespace KVT {

using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParamValue;
using Steinberg::Vst::String128;
using Steinberg::Vst::TChar;

// Display texts and titles hold at most this many characters, so that the
// terminator always fits into a 128-unit buffer.
constexpr size_t kMaxTextChars = 127;

// True for the values a parameter can hold; hosts also hand out others (and NaN).
bool isNormalized(double value);

// Clears the description and fills it the way every class of the library is
// described: title and units cut to fit, flags, id, step count, default, root unit.
void describeParameter(Steinberg::Vst::ParameterInfo& info, const TChar* title, const TChar* units,
                       Steinberg::int32 flags, ParamID id, Steinberg::int32 stepCount,
                       ParamValue defaultValue);

// Copies a zero-terminated UTF-16 text (null is empty) into a 128-unit buffer.
void copyString128(String128 destination, const TChar* source);
// The same for a description that other threads read while it changes: only
// a text that differs is written, one relaxed character at a time.
void showString128(String128 destination, const TChar* source);

// The choice a value rounds to, int(lastIndex * v + 0.5), in single or double
// precision; -1 for a value that is not normalized.
int choiceIndex(double value, int lastIndex);
int roundedIndex(double value, int lastIndex);

// Writes names[index], or an empty text for an index outside the list.
template <size_t N>
void writeChoice(String128 text, const char* const (&names)[N], int index);

// Widens an 8-bit text character by character into a 128-unit buffer.
void writeDisplayText(String128 out, const char* text);

// printf-style formatting straight into a 128-unit display buffer.
void printDisplayText(String128 out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Narrows a UTF-16 text to its low bytes, at most maxChars characters and a
// terminator; returns the number of characters written.
size_t narrowText(const TChar* source, char* destination, size_t maxChars);

// The SDK string's number scan; false for unreadable or non-finite numbers.
bool scanNumber(const TChar* text, double& number);

template <size_t N>
void writeChoice(String128 text, const char* const (&names)[N], int index)
{
    writeDisplayText(text, index >= 0 && index < static_cast<int>(N) ? names[index] : "");
}

}  // namespace KVT
