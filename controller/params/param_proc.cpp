/*
 * Fetches a parameter's wide text for a value and narrows it into a display's char buffer.
 * ParamProc adds to what the buffer holds, so that must be a terminated string;
 * DefaultParameterProcessor overwrites it.
 */
#include "param_proc.h"

#include "public.sdk/source/vst/vstparameters.h"

#include "parameter_text.h"

#include <cstring>

namespace KVT {

namespace {

// Appends source to text, keeping the whole within the display's buffer.
void appendText(char* text, const char* source)
{
    size_t used = std::strlen(text);
    // Leaves early when full; otherwise the unsigned subtraction below could wrap round. strncat
    // writes its terminator beyond the given count, hence the 1 held back.
    if (used + 1 >= kValueTextSize) return;
    std::strncat(text, source, kValueTextSize - 1 - used);
}

}  // namespace

bool ParamProc(float value, char* text, void* parameter)
{
    // The cast is unchecked: the pointer must have been passed as a Parameter pointer.
    auto* object = static_cast<Steinberg::Vst::Parameter*>(parameter);
    if (!object) return false;
    String128 wide{};
    object->toString(value, wide);
    char valueText[kMaxTextChars + 1];
    char unitsText[kMaxTextChars + 1];
    narrowText(wide, valueText, kMaxTextChars);
    narrowText(object->getInfo().units, unitsText, kMaxTextChars);
    appendText(text, valueText);
    if (unitsText[0] != 0) {
        appendText(text, " ");
        appendText(text, unitsText);
    }
    return true;
}

bool DefaultParameterProcessor(float value, char* text, void* parameter)
{
    auto* object = static_cast<Steinberg::Vst::Parameter*>(parameter);
    if (!object) return false;
    String128 wide{};
    object->toString(value, wide);
    narrowText(wide, text, kMaxTextChars);
    return true;
}

}  // namespace KVT
