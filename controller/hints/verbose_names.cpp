/*
 * Looks a parameter id up in a table whose position is the id and copies the name out, with "ERR"
 * standing in for a null entry or an id outside the table, so the buffer is filled on every call.
 */
#include "verbose_names.h"

#include <cstring>
#include <iterator>

namespace Korventon {

namespace {

// Indexed by id; null for the reserved ids.
const char* const kVerboseNames[] = {
    "Bypass",                // 0
    "Tempo Sync",            // 1
    "Mode (LR/Link/BD)",     // 2
    nullptr,                 // 3
    "Configuration",         // 4
    "Tremolo",               // 5
    "HiEQ",                  // 6
    "Chorus Mix",            // 7
    "Type",                  // 8
    "Lever",                 // 9
    "Speed Button",          // 10
    "Stop Button",           // 11
    "Input Gain",            // 12
    "Input Width",           // 13
    "Drive",                 // 14
    nullptr,                 // 15
    "LPF Freq",              // 16
    "Output Width",          // 17
    "Output Gain",           // 18
    nullptr,                 // 19
    "LEFT/BASE FAST Speed",  // 20
    "RIGHT/DEV FAST Speed",  // 21
    "FAST RND Mod Depth",    // 22
    "FAST RND Mod Diff",     // 23
    nullptr,                 // 24
    "FAST Stereo Spread",    // 25
    "LEFT/BASE Accel Time",  // 26
    "RIGHT/DEV Accel Time",  // 27
    "LEFT/BASE Decel Time",  // 28
    "RIGHT/DEV Decel Time",  // 29
    "LEFT/BASE SLOW Speed",  // 30
    "RIGHT/DEV SLOW Speed",  // 31
    "SLOW RND Mod Depth",    // 32
    "SLOW RND Mod Diff",     // 33
    nullptr,                 // 34
    "SLOW Stereo Spread",    // 35
    "Lever Mode",            // 36
    "Speed Mode",            // 37
};

}  // namespace

void writeVerboseName(Steinberg::int32 id, char* name)
{
    const char* text = "ERR";
    // The range is tested before the table is read, and the size is cast so that the comparison
    // stays signed. Id 37 gives "Speed Mode"; 38 is past the end and 3 is null, so both keep
    // "ERR".
    if (id >= 0 && id < static_cast<Steinberg::int32>(std::size(kVerboseNames)) &&
        kVerboseNames[id])
        text = kVerboseNames[id];
    // strncpy zero-fills what a short name leaves of the 64 bytes, but adds no terminator to a
    // text of 64 characters or more; the next line covers that case.
    std::strncpy(name, text, kVerboseNameSize - 1);
    name[kVerboseNameSize - 1] = 0;
}

}  // namespace Korventon
