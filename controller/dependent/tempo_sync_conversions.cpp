/*
 * Converts by way of physical units. A free value becomes Hz or seconds, for which the nearest
 * step at the given tempo is searched; a step's Hz or seconds are turned back into a free value.
 */
#include "tempo_sync_conversions.h"

#include "params/exponential_forms.h"
#include "params/note_step_grid.h"

namespace Korventon {

namespace {

constexpr double kMaxSpeed = 10.0;
constexpr double kMinTime = 0.1;
constexpr double kMaxTime = 10.0;

// Synced speeds count the steps backwards, so that both grow with the step.
double stepSpeed(int step, double bpm)
{
    // Step 0 takes the rate of kLastNoteStep, and the last step that of step 0.
    return KVT::wholeNotesPerSecond(bpm) * noteStepRate(KVT::kLastNoteStep - step);
}

double stepTime(int step, double bpm)
{
    return 1.0 / (KVT::wholeNotesPerSecond(bpm) * noteStepRate(step));
}

}  // namespace

double freeSpeedToStep(double value, double bpm)
{
    double hz = KVT::kSpeedForm.plain(value);
    return KVT::noteStepValue(KVT::nearestNoteStep([bpm](int i) { return stepSpeed(i, bpm); }, hz));
}

double freeTimeToStep(double value, double bpm)
{
    double seconds = KVT::kTimeForm.plain(value);
    return KVT::noteStepValue(
        KVT::nearestNoteStep([bpm](int i) { return stepTime(i, bpm); }, seconds));
}

double stepToFreeSpeed(double value, double bpm)
{
    double hz = stepSpeed(KVT::noteStepIndex(value), bpm);
    if (hz <= 0.0)
        return 0.0;
    // Every step from 10 Hz upwards ends at 1, so converting back cannot recover which step it
    // was.
    if (hz >= kMaxSpeed)
        return 1.0;
    return KVT::speedToNormalized(hz);
}

double stepToFreeTime(double value, double bpm)
{
    double seconds = stepTime(KVT::noteStepIndex(value), bpm);
    // Checked before converting, so a step of 0.05 s gives 0.
    if (seconds <= kMinTime)
        return 0.0;
    if (seconds >= kMaxTime)
        return 1.0;
    return KVT::timeToNormalized(seconds);
}

}  // namespace Korventon
