/*
 * Turns a step index and a tempo into a speed or a time through one table of rates.
 */
#include "note_steps.h"

namespace Korventon {

// Rates fall from entry to entry, which makes times grow with k; a dotted length has 2/3 of the
// plain rate, as 4 * 2/3 = 8/3 for "1/4.".
const NoteStep NoteStepTable[kNoteStepCount] = {
    {"1/64t", 96.0},       {"1/64q", 80.0},
    {"1/64", 64.0},        {"1/32s", 56.0},
    {"1/32t", 48.0},       {"1/64.", 128.0 / 3.0},
    {"1/32q", 40.0},       {"1/32", 32.0},
    {"1/16s", 28.0},       {"1/16t", 24.0},
    {"1/32.", 64.0 / 3.0}, {"1/16q", 20.0},
    {"1/16", 16.0},        {"1/8s", 14.0},
    {"1/8t", 12.0},        {"1/16.", 32.0 / 3.0},
    {"1/8q", 10.0},        {"1/8", 8.0},
    {"1/4s", 7.0},         {"1/4t", 6.0},
    {"1/8.", 16.0 / 3.0},  {"1/4q", 5.0},
    {"1/4", 4.0},          {"1/2t", 3.0},
    {"1/4.", 8.0 / 3.0},   {"1/2", 2.0},
    {"1/2.", 4.0 / 3.0},   {"1", 1.0},
    {"1.", 2.0 / 3.0},     {"2", 0.5},
    {"2.", 1.0 / 3.0},     {"4", 0.25},
};

double noteStepRate(int k) { return (k >= 0 && k < kNoteStepCount) ? NoteStepTable[k].rate : -1.0; }

// At 120 bpm, k = 0 reads entry 31: 0.25 * 0.5 = 0.125 Hz.
double noteStepSpeed(int k, double bpm) { return noteStepRate(kLastNoteStep - k) * (bpm / 240.0); }

// At 120 bpm, k = 22 gives 1 / (0.5 * 4) = 0.5 s; a k outside the table gives -2 s through the
// -1.0 rate.
double noteStepTime(int k, double bpm) { return 1.0 / ((bpm / 240.0) * noteStepRate(k)); }

const char* noteStepName(int k)
{
    return (k >= 0 && k < kNoteStepCount) ? NoteStepTable[k].name : "bad";
}

}  // namespace Korventon
