/*
 * Converts a pair of speeds between left/right and base/deviation. Both directions first try to
 * restore remembered values, then work in Hz and go back to normalized values, through the note
 * grid when synced and the exponential form when free. This object holds right or deviation, its
 * partner holds left or base; without a partner nothing happens.
 */
#include "speed_variation_parameter.h"

#include "exponential_forms.h"
#include "note_step_grid.h"

#include <algorithm>
#include <cmath>

namespace KVT {

namespace {

// Speeds below this count as a stopped scanner, which has no ratio.
constexpr double kStoppedSpeed = 0.00001;

}  // namespace

double SpeedVariationParameter::stepSpeed(int step) const
{
    return Korventon::noteStepSpeed(step, tempo);
}

double SpeedVariationParameter::speedOf(double normalized) const
{
    return synced() ? stepSpeed(noteStepIndex(normalized)) : kSpeedForm.plain(normalized);
}

double SpeedVariationParameter::normalizedOf(double hz) const
{
    if (synced()) return noteStepValue(nearestNoteStep([this](int i) { return stepSpeed(i); }, hz));
    return speedToNormalized(hz);
}

void SpeedVariationParameter::convertBDtoLR()
{
    // Even when it answers false, this call has stored the current deviation and base that the
    // next lines read.
    if (!partner || restoredLeftRight(false)) return;
    double deviation = rememberedBD[0];
    double base = rememberedBD[1];
    double baseSpeed = speedOf(base);
    // The factors multiply to 1, so the base stays the geometric mean, and right/left is
    // 4^(deviation - 0.5). Deviation 0.5 gives two equal speeds; base 2 Hz with deviation 1 gives
    // left 1.41 and right 2.83.
    double left =
        std::clamp(baseSpeed * std::sqrt(0.5 * std::pow(4.0, 1.0 - deviation)), 0.0, kMaxSpeed);
    double right =
        std::clamp(baseSpeed * std::sqrt(0.5 * std::pow(4.0, deviation)), 0.0, kMaxSpeed);
    auto limit = [](double n) { return n < 0.0 ? 0.0 : (n > 0.99999 ? 1.0 : n); };
    setPair(limit(normalizedOf(right)), limit(normalizedOf(left)), false);
}

void SpeedVariationParameter::convertLRtoBD()
{
    if (!partner || restoredBaseDeviation(false)) return;
    double right = rememberedLR[0];
    double left = rememberedLR[1];
    double leftSpeed = speedOf(left);
    double rightSpeed = speedOf(right);
    double ratio = 1.0;
    double baseSpeed = 0.0;
    if (leftSpeed >= kStoppedSpeed && rightSpeed >= kStoppedSpeed) {
        // Limited to the ratios the other direction can produce. Left 1 Hz and right 4 Hz give
        // ratio 2, not 4, and base 2 Hz.
        ratio = std::clamp(rightSpeed / leftSpeed, 0.5, 2.0);
        baseSpeed = std::sqrt(leftSpeed * rightSpeed);
    }
    double deviation = std::clamp(ratioToNormalized(ratio), 0.0, 1.0);
    setPair(deviation, std::clamp(normalizedOf(baseSpeed), 0.0, 1.0), false);
}

}  // namespace KVT
