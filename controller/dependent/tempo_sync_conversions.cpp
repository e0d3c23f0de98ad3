/*
 * Converts by way of physical units: a free value becomes Hz or seconds and the note step nearest
 * to it at the given tempo is looked up, or a step's Hz or seconds are mapped back to a free
 * value.
 */
#include "tempo_sync_conversions.h"

#include "params/exponential_forms.h"
#include "params/note_step_grid.h"

namespace Korventon {

double freeSpeedToStep(double value, double bpm)
{
    double hz = KVT::kSpeedForm.plain(value);
    return KVT::noteStepValue(
        KVT::nearestNoteStep([bpm](int i) { return noteStepSpeed(i, bpm); }, hz));
}

double freeTimeToStep(double value, double bpm)
{
    double seconds = KVT::kTimeForm.plain(value);
    return KVT::noteStepValue(
        KVT::nearestNoteStep([bpm](int i) { return noteStepTime(i, bpm); }, seconds));
}

double stepToFreeSpeed(double value, double bpm)
{
    double hz = noteStepSpeed(KVT::noteStepIndex(value), bpm);
    // Both ends are caught here, so speedToNormalized sees only speeds inside the range.
    if (hz <= 0.0) return 0.0;
    if (hz >= KVT::kMaxSpeed) return 1.0;
    return KVT::speedToNormalized(hz);
}

double stepToFreeTime(double value, double bpm)
{
    double seconds = noteStepTime(KVT::noteStepIndex(value), bpm);
    if (seconds <= KVT::kMinTime) return 0.0;
    if (seconds >= KVT::kMaxTime) return 1.0;
    return KVT::timeToNormalized(seconds);
}

}  // namespace Korventon
