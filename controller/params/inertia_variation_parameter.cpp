/*
 * Converts an inertia pair between base/deviation and left/right by way of seconds: remembered
 * normalized values become times, the ratio and mean are worked out on those, and the results
 * become normalized again. With sync on, both directions pass through the note steps and so land
 * on a step.
 */
#include "inertia_variation_parameter.h"

#include "exponential_forms.h"
#include "note_step_grid.h"

#include <algorithm>
#include <cmath>

namespace KVT {

double InertiaVariationParameter::stepTime(int step) const
{
    return Korventon::noteStepTime(step, tempo);
}

double InertiaVariationParameter::timeOf(double normalized) const
{
    return synced() ? stepTime(noteStepIndex(normalized)) : kTimeForm.plain(normalized);
}

double InertiaVariationParameter::normalizedOf(double seconds) const
{
    // The search relies on step times that grow with the index; of two equally near steps it takes
    // the lower.
    if (synced())
        return noteStepValue(nearestNoteStep([this](int i) { return stepTime(i); }, seconds));
    return timeToNormalized(seconds);
}

void InertiaVariationParameter::convertBDtoLR()
{
    if (!partner || restoredLeftRight(true)) return;
    double deviation = rememberedBD[0];
    double base = rememberedBD[1];
    double baseTime = timeOf(base);
    // The two factors multiply to 1, so the base stays the geometric mean. With a base of 1 s,
    // deviation 0.5 gives 1 s twice, and deviation 1 gives about 1.41 s left and 0.71 s right.
    double left =
        std::clamp(baseTime * std::sqrt(0.5 * std::pow(4.0, deviation)), kMinTime, kMaxTime);
    double right =
        std::clamp(baseTime * std::sqrt(0.5 * std::pow(4.0, 1.0 - deviation)), kMinTime, kMaxTime);
    // Right goes before left, the order in which rememberedLR is read below.
    setPair(normalizedOf(right), normalizedOf(left), true);
}

void InertiaVariationParameter::convertLRtoBD()
{
    if (!partner || restoredBaseDeviation(true)) return;
    double right = rememberedLR[0];
    double left = rememberedLR[1];
    double leftTime = timeOf(left);
    double rightTime = timeOf(right);
    // Times of 4 s and 1 s have ratio 4, held to 2, while their base stays 2 s.
    double ratio = std::clamp(leftTime / rightTime, 0.5, 2.0);
    double baseTime = std::sqrt(leftTime * rightTime);
    double deviation = std::clamp(ratioToNormalized(ratio), 0.0, 1.0);
    setPair(deviation, std::clamp(normalizedOf(baseTime), 0.0, 1.0), false);
}

}  // namespace KVT
