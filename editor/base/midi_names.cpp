/*
 * Turns the 0..1 value of a MIDI display into the text it shows. Both callbacks scale the value by
 * the size of their table, pick the entry it falls into and copy that into the caller's buffer.
 * The tables and their counts must change together, and with them the divisor 131 in
 * ccDisplayValue, or a value made for one entry would show another.
 */
#include "midi_names.h"

#include <cmath>
#include <cstring>

namespace Steinberg {
namespace Vst {

// Controller numbers 0..127, then "not assigned", "not available" and nothing.
// clang-format off
const char* const ccnames[kNumCCNames] = {
    "bank sel MSB CC#0", "mod wheel CC#1", "breath CC#2", "control change #3",
    "foot CC#4", "portamento CC#5", "data ent MSB CC#6", "main volume CC#7",
    "balance CC#8", "control change #9", "pan CC#10", "expression CC#11",
    "control change #12", "control change #13", "control change #14", "control change #15",
    "gen purp 1 CC#16", "gen purp 2 CC#17", "gen purp 3 CC#18", "gen purp 4 CC#19",
    "control change #20", "control change #21", "control change #22", "control change #23",
    "control change #24", "control change #25", "control change #26", "control change #27",
    "control change #28", "control change #29", "control change #30", "control change #31",
    "bank sel LSB CC#32", "modul. LSB CC#33", "breath LSB CC#34", "control change #35",
    "foot LSB CC#36", "porta LSB CC#37", "data ent LSB CC#38", "main vol LSB CC#39",
    "balance LSB CC#40", "control change #41", "pan LSB CC#42", "express. LSB CC#43",
    "control change #44", "control change #45", "control change #46", "control change #47",
    "control change #48", "control change #49", "control change #50", "control change #51",
    "control change #52", "control change #53", "control change #54", "control change #55",
    "control change #56", "control change #57", "control change #58", "control change #59",
    "control change #60", "control change #61", "control change #62", "control change #63",
    "sustain CC#64", "porta on/off CC#65", "sostenuto CC#66", "soft pedal CC#67",
    "legato FS CC#68", "hold 2 CC#69", "sound var CC#70", "harmonic CC#71",
    "release time CC#72", "attack time CC#73", "brightness CC#74", "control change #75",
    "control change #76", "control change #77", "control change #78", "control change #79",
    "gen purp 5 CC#80", "gen purp 6 CC#81", "gen purp 7 CC#82", "gen purp 8 CC#83",
    "porta ctrl CC#84", "control change #85", "control change #86", "control change #87",
    "control change #88", "control change #89", "control change #90", "ext FX CC#91",
    "tremolo CC#92", "chorus CC#93", "detune CC#94", "phaser CC#95",
    "data incr CC#96", "data decr CC#97", "NRPN LSB CC#98", "NRPN MSB CC#99",
    "RPN LSB CC#100", "RPN MSB CC#101", "control change #102", "control change #103",
    "control change #104", "control change #105", "control change #106", "control change #107",
    "control change #108", "control change #109", "control change #110", "control change #111",
    "control change #112", "control change #113", "control change #114", "control change #115",
    "control change #116", "control change #117", "control change #118", "control change #119",
    "all snd off CC#120", "reset ctrl CC#121", "local ctrl CC#122", "all note off CC#123",
    "omni off CC#124", "omni on CC#125", "mono mode on CC#126", "poly mode on CC#127",
    "not assigned", "not available", "",
};
// clang-format on

const char* const chnames[kNumChannelNames] = {
    "OFF",  "Ch 1",  "Ch 2",  "Ch 3",  "Ch 4",  "Ch 5",  "Ch 6",  "Ch 7",  "Ch 8",
    "Ch 9", "Ch 10", "Ch 11", "Ch 12", "Ch 13", "Ch 14", "Ch 15", "Ch 16", "OMNI",
};

namespace {

// The entry a display value shows; values outside 0..1 show the first or last entry.
int entryOf(float value, int count)
{
    // Each entry owns an equal slice of 0..1: with 18 entries, 0.5 gives 9.0, then 9.5, which the
    // cast below cuts to 9, "Ch 9".
    double index = std::floor(static_cast<double>(value) * count) + 0.5;
    // Written as a negated test so that NaN, which fails the comparison, also lands on entry 0
    // instead of reaching the cast.
    if (!(index >= 0.0)) return 0;
    // The bound is tested while the index is still a double, because casting a value too large for
    // int is undefined; 1.0 with 18 entries gives 18.5 and shows entry 17.
    return index >= count - 1 ? count - 1 : static_cast<int>(index);
}

bool copyEntry(const char* entry, char text[256])
{
    std::strncpy(text, entry, 255);
    // strncpy writes no terminator when the entry fills all 255 bytes, so the last byte is set
    // here.
    text[255] = 0;
    return true;
}

}  // namespace

// ccDisplayValue aims at the middle of a slice: entry 7 is 7.5 / 131, which scales back to about
// 7.5 and floors to 7, so float rounding cannot tip it into a neighbour.
bool convertCCProc(float value, char text[256], void*)
{
    return copyEntry(ccnames[entryOf(value, kNumCCNames)], text);
}

// 0 shows "OFF" and 1.0 shows "OMNI".
bool convertChannelProc(float value, char text[256], void*)
{
    return copyEntry(chnames[entryOf(value, kNumChannelNames)], text);
}

}  // namespace Vst
}  // namespace Steinberg
