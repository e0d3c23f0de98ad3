#pragma once
// The colours of a vintage tonewheel organ panel: black lacquer, dark wood, cream
// engraving, chrome, and the amber, green and red of its lamps.

#include "art_types.h"

namespace Korventon {

constexpr Rgb kPanel{0.075, 0.066, 0.060};
constexpr Rgb kPanelLight{0.135, 0.118, 0.105};
constexpr Rgb kWellDark{0.030, 0.027, 0.025};
constexpr Rgb kWoodDark{0.20, 0.10, 0.05};
constexpr Rgb kWoodLight{0.36, 0.19, 0.09};
constexpr Rgb kCream{0.93, 0.88, 0.74};
constexpr Rgb kCreamDim{0.62, 0.58, 0.48};
constexpr Rgb kIvory{0.86, 0.82, 0.70};
constexpr Rgb kIvoryLight{0.95, 0.92, 0.83};
// The bar's own text colour, so the art matches the texts the bar prints.
constexpr Rgb kBarText{36 / 255.0, 36 / 255.0, 32 / 255.0};
constexpr Rgb kChromeLight{0.95, 0.95, 0.93};
constexpr Rgb kChromeDark{0.38, 0.38, 0.37};
constexpr Rgb kBakelite{0.11, 0.10, 0.09};
constexpr Rgb kAmber{1.00, 0.66, 0.16};
constexpr Rgb kGreen{0.38, 0.90, 0.30};
constexpr Rgb kRed{0.95, 0.22, 0.14};
constexpr Rgb kBlue{0.45, 0.70, 1.00};
constexpr Rgb kLampOff{0.22, 0.17, 0.12};

}  // namespace Korventon
