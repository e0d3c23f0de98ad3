#pragma once

// The settings of the original organ's scanner, where the processor starts and where the
// controller and the editor mark a value "B3".

namespace Korventon {

constexpr double kTremoloB3 = 0.4252859950065613;
constexpr double kHiEqB3 = 0.75;
// C-Mix at 36 %.
constexpr int kChorusMixB3Percent = 36;
constexpr double kChorusMixB3 = kChorusMixB3Percent / 100.0;

}  // namespace Korventon
