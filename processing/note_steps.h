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

constexpr int kLastNoteStep = kNoteStepCount - 1;

// The rate of step k, or -1.0 outside 0..31.
double noteStepRate(int k);
// Step k as a speed in Hz at a tempo in beats per minute. Speeds count the steps backwards,
// so that a speed grows with its step as a time does.
double noteStepSpeed(int k, double bpm);
// Step k as a time in seconds: one cycle at the step's rate.
double noteStepTime(int k, double bpm);
// The name of step k, or "bad" outside 0..31.
const char* noteStepName(int k);

}  // namespace Korventon
