#pragma once

// Value-to-text callbacks of the editor's value displays: the user data is the
// parameter object of the display's tag.

#include <cstddef>

namespace KVT {

// The size of the text buffer a value display hands to its callback.
constexpr size_t kValueTextSize = 256;

// Appends the parameter's text of value and, when it has units, a blank and
// the units. False, with the text left alone, without a parameter.
bool ParamProc(float value, char* text, void* parameter);

// Writes the parameter's text of value without units.
bool DefaultParameterProcessor(float value, char* text, void* parameter);

}  // namespace KVT
