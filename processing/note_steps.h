#pragma once

namespace Korventon {

// The 32 tempo-sync steps, from "1/64t" to "4", each as a note length with its
// rate in cycles per whole note. A speed step is (tempo / 240) * rate Hz.
constexpr int kNoteStepCount = 32;

struct NoteStep {
    const char* name;
    double rate;
};

extern const NoteStep NoteStepTable[kNoteStepCount];

// The rate of step k, or -1.0 outside 0..31.
double noteStepRate(int k);
// The name of step k, or "bad" outside 0..31.
const char* noteStepName(int k);

}  // namespace Korventon
