#pragma once

namespace Korventon {

// The rate converters' anti-alias filter: a 10th-order Chebyshev type I
// low-pass, 1 dB ripple, pass-band edge 18000 Hz, bilinear transform with the
// edge pre-warped, designed at designRate. Numerator g (1 + 1/z)^10, 0 Hz gain
// -1 dB (no gain normalisation). a receives a1..a10, b receives b0..b10.
void anti_alias_design(double designRate, double a[10], double b[11]);

// The design rate of the host-rate band that hostRate falls into.
double anti_alias_design_rate(double hostRate);

}  // namespace Korventon
