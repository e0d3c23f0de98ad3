/*
 * Designs the rate converters' low-pass by placing analogue poles, mapping them to the z plane and
 * multiplying them out; host rates are first reduced to a few design rates.
 */
#include "anti_alias.h"

#include <cmath>
#include <complex>

namespace Korventon {

namespace {

constexpr int kOrder = 10;
constexpr double kPassbandEdge = 18000.0;
constexpr double kRippleDb = 1.0;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

double anti_alias_design_rate(double hostRate)
{
    // Each limit belongs to its band: 44100 gives 88200, while 48000 falls into the next one and
    // gives 96000.
    if (hostRate <= 44100.0) return 88200.0;
    if (hostRate <= 96000.0) return 96000.0;
    if (hostRate <= 176400.0) return 176400.0;
    if (hostRate <= 192000.0) return 192000.0;
    if (hostRate <= 352800.0) return 352800.0;
    return 384000.0;
}

void anti_alias_design(double designRate, double a[10], double b[11])
{
    const double epsilon = std::sqrt(std::pow(10.0, kRippleDb / 10.0) - 1.0);
    const double mu = std::asinh(1.0 / epsilon) / kOrder;
    const double twoRate = 2.0 * designRate;
    const double edge = twoRate * std::tan(kPi * kPassbandEdge / designRate);

    // Denominator in powers of 1/z, built pole by pole.
    std::complex<double> poly[kOrder + 1] = {1.0};
    for (int k = 1; k <= kOrder; ++k) {
        const double theta = (2.0 * k - 1.0) * kPi / (2.0 * kOrder);
        const std::complex<double> s(-std::sinh(mu) * std::sin(theta) * edge,
                                     std::cosh(mu) * std::cos(theta) * edge);
        const std::complex<double> z = (twoRate + s) / (twoRate - s);
        // Runs downward so that poly[i - 1] still holds the product without the new pole.
        for (int i = k; i >= 1; --i) poly[i] -= z * poly[i - 1];
    }

    double sum = 0.0;
    // The poles come in conjugate pairs, so the imaginary parts cancel apart from rounding.
    for (int i = 0; i <= kOrder; ++i) sum += poly[i].real();
    for (int i = 1; i <= kOrder; ++i) a[i - 1] = poly[i].real();

    // At 0 Hz the denominator equals sum and the numerator's binomials add up to 2^10, so this
    // quotient sets the gain there to -1 dB.
    const double gain = std::pow(10.0, -kRippleDb / 20.0) * sum / std::pow(2.0, kOrder);
    static const double binomial[kOrder + 1] = {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1};
    for (int i = 0; i <= kOrder; ++i) b[i] = gain * binomial[i];
}

}  // namespace Korventon
