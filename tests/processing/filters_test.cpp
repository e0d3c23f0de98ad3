// Filter primitives: the biquad designer and runners, FASTTANH, the line cell
// and the rate converters' anti-alias design.
#include "anti_alias.h"
#include "aplp.h"
#include "biquad.h"
#include "fasttanh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace Korventon;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Evaluates the transfer function on the unit circle. z1 is a delay of one sample at the given
// frequency, and the coefficients are taken as already divided by a0, so the denominator starts
// with 1.
std::complex<double> response(const biquad_coefs& c, double freq, double rate)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * freq / rate);
    return (c.b0 + c.b1 * z1 + c.b2 * z1 * z1) / (1.0 + c.a1 * z1 + c.a2 * z1 * z1);
}

// Designs into a zeroed state with a reset and returns the target coefficients. The last biquad
// parameter, the saturation amount, is 0, so the linear response describes the filter.
biquad_coefs designed(double f, double q, double gain, int type, double rate)
{
    biquad_state s{};
    biquad_setup(biquad_params{f, q, gain, type, 0.0}, &s, 1, rate);
    return s.target;
}

}  // namespace

TEST(Biquad, LowPassMatchesTheCookbookFormFarBelowNyquist)
{
    // At 3 Hz the near-Nyquist narrowing of Q is around 3e-29, too small to change a double, so
    // the plain cookbook formulas must match.
    const double rate = 22050.0, f = 3.0, q = 0.5;
    const biquad_coefs c = designed(f, q, 0.0, kBiquadLowPass, rate);
    const double w = 2.0 * kPi * f / rate, alpha = std::sin(w) / (2.0 * q), a0 = 1.0 + alpha;
    EXPECT_NEAR(c.b0, (1.0 - std::cos(w)) / 2.0 / a0, 1e-15);
    EXPECT_NEAR(c.a1, -2.0 * std::cos(w) / a0, 1e-15);
    EXPECT_NEAR(c.a2, (1.0 - alpha) / a0, 1e-15);
    EXPECT_NEAR(std::abs(response(c, 0.0, rate)), 1.0, 1e-9);
}

TEST(Biquad, FrequenciesAreClampedIntoTheDesignRange)
{
    const double rate = 48000.0;
    // 40000 Hz lies above the Nyquist frequency of 24000 and must give the same filter as the
    // upper limit, 0.499 * 48000 = 23952 Hz.
    const biquad_coefs above = designed(40000.0, 0.7, 0.0, kBiquadLowPass, rate);
    const biquad_coefs edge = designed(0.499 * rate, 0.7, 0.0, kBiquadLowPass, rate);
    EXPECT_DOUBLE_EQ(above.b0, edge.b0);
    EXPECT_DOUBLE_EQ(above.a1, edge.a1);
    // At the other end 0 Hz is raised to 0.001 Hz.
    const biquad_coefs zero = designed(0.0, 0.7, 0.0, kBiquadLowPass, rate);
    const biquad_coefs milli = designed(0.001, 0.7, 0.0, kBiquadLowPass, rate);
    EXPECT_DOUBLE_EQ(zero.a1, milli.a1);
}

// At 0 dB the numerator and denominator of these three types are equal, so the magnitude is 1 at
// every frequency.
TEST(Biquad, ZeroGainShelvesAndPeakPassEverything)
{
    const double rate = 96000.0;
    for (int type : {kBiquadLowShelf, kBiquadPeak, kBiquadHighShelf}) {
        const biquad_coefs c = designed(2000.0, 0.7, 0.0, type, rate);
        for (double f : {10.0, 1000.0, 2000.0, 20000.0})
            EXPECT_NEAR(std::abs(response(c, f, rate)), 1.0, 1e-9) << type << " at " << f;
    }
}

TEST(Biquad, ShapesHaveTheirTextbookGains)
{
    const double rate = 48000.0;
    // Each row probes a 1000 Hz design where its shape has settled or has its peak or null. The
    // high-pass at 10 Hz, for example, leaves about (10/1000)^2 = 0.0001, well inside the
    // tolerance of 0.02. The unknown type 99 must pass the signal unchanged.
    struct Case {
        int type;
        double gainDb;
        double probe;
        double expected;  // magnitude at the probe frequency
    } cases[] = {
        {kBiquadHighPass, 0.0, 10.0, 0.0},
        {kBiquadHighPass, 0.0, 20000.0, 1.0},
        {kBiquadBandPass, 0.0, 1000.0, 1.0},
        {kBiquadNotch, 0.0, 1000.0, 0.0},
        {kBiquadHighShelf, 12.0, 20000.0, std::pow(10.0, 12.0 / 20.0)},
        {kBiquadLowShelf, -12.0, 5.0, std::pow(10.0, -12.0 / 20.0)},
        {kBiquadPeak, 6.0, 1000.0, std::pow(10.0, 6.0 / 20.0)},
        {kBiquadAllPass, 0.0, 3000.0, 1.0},
        {kBiquadLowPass1, 0.0, 0.0, 1.0},
        {99, 0.0, 5000.0, 1.0},
    };
    for (const Case& c : cases) {
        const biquad_coefs k = designed(1000.0, 0.707, c.gainDb, c.type, rate);
        EXPECT_NEAR(std::abs(response(k, c.probe, rate)), c.expected, 0.02)
            << "type " << c.type << " at " << c.probe;
    }
}

TEST(Biquad, NearNyquistCorrectionNarrowsTheLowPass)
{
    const double rate = 48000.0, f = 0.499 * rate, q = 0.7;
    const biquad_coefs c = designed(f, q, 0.0, kBiquadLowPass, rate);
    // The correction shrinks Q as the frequency nears half the rate. Here (0.499/0.50001)^8 is
    // about 0.984, so only 1.6 percent of Q remains and 0.7 becomes about 0.011.
    const double qc = q * (1.0 - std::pow(0.499 / 0.50001, 8.0));
    const double w = 2.0 * kPi * f / rate, alpha = std::sin(w) / (2.0 * qc);
    EXPECT_NEAR(c.a2, (1.0 - alpha) / (1.0 + alpha), 1e-12);
    EXPECT_NEAR(qc / q, 0.016, 0.001);
}

TEST(Biquad, RunnersWithoutSaturationFollowTheLinearFilter)
{
    // Each runner needs its own state, because both update the filter history as they go.
    biquad_state a{}, b{};
    const biquad_params params{800.0, 0.9, 0.0, kBiquadLowPass, 0.0};
    biquad_setup(params, &a, 1, 44100.0);
    biquad_setup(params, &b, 1, 44100.0);
    EXPECT_EQ(a.clipEnable, 0.0);
    // A saturation amount of 0 is stored as 0.001, while clipEnable records that saturation is
    // off.
    EXPECT_EQ(a.clipAmount, 0.001);
    for (int i = 0; i < 200; ++i) {
        const double x = std::sin(0.1 * i);
        EXPECT_NEAR(biquad_process_2pole(&a, x), biquad_process_simple(&b, x), 1e-12);
    }
}

TEST(Biquad, SaturationSoftensLargeSignals)
{
    biquad_state s{};
    biquad_setup(biquad_params{20000.0, 0.7, 0.0, kBiquadLowPass, 50.0}, &s, 1, 44100.0);
    EXPECT_EQ(s.clipEnable, 1.0);
    double peak = 0.0;
    // The filter has unit gain at 0 Hz, so without saturation a constant input of 10 would settle
    // at 10. A peak that stays below 10 shows the saturation at work.
    for (int i = 0; i < 400; ++i) peak = std::max(peak, std::fabs(biquad_process_2pole(&s, 10.0)));
    EXPECT_LT(peak, 10.0);
    EXPECT_GT(peak, 0.0);
}

TEST(FastTanh, IsAnOddCloseApproximation)
{
    EXPECT_EQ(FASTTANH(0.0), 0.0);
    for (double x : {0.1, 0.5, 1.0, 1.7, 3.0}) EXPECT_DOUBLE_EQ(FASTTANH(-x), -FASTTANH(x));
    EXPECT_NEAR(FASTTANH(1.0), std::tanh(1.0), 2e-12);
    EXPECT_NEAR(FASTTANH(2.0), std::tanh(2.0), 2e-8);
    // The approximation leaves the range of the true function for large inputs: at 10 it gives
    // about 1.0092, so callers can't rely on a limit of 1.
    EXPECT_NEAR(FASTTANH(10.0), 1.0092, 1e-4);
}

TEST(LineCell, FullMixPassesTheInputAndSmallSignalsSeeAnAllPass)
{
    aplp_cell pass{};
    const double cut[3] = {20000.0, 20000.0, 20000.0}, full[3] = {1.0, 1.0, 1.0};
    aplp_setup(cut, full, 1.0, &pass, 88200.0);
    double out[3];
    aplp_process_three(&pass, 0.3, out);
    // With a mix of 1 every cell hands on its input, so all three taps show 0.3 from the first
    // sample.
    for (double o : out) EXPECT_DOUBLE_EQ(o, 0.3);

    // Mix 0 and small signals: three first-order all-passes keep the energy.
    aplp_cell ap{};
    const double none[3] = {0.0, 0.0, 0.0};
    aplp_setup(cut, none, 1.0, &ap, 88200.0);
    double ein = 0.0, eout = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const double x = 1e-3 * std::sin(0.05 * i);
        const double y = aplp_process(&ap, x);
        // The first thousand or so samples are left out so that the start-up transient does not
        // count.
        if (i > 1000) {
            ein += x * x;
            eout += y * y;
        }
    }
    EXPECT_NEAR(eout / ein, 1.0, 1e-3);
}

TEST(AntiAlias, DesignsReproduceTheirCheckValues)
{
    double a[10], b[11];
    anti_alias_design(88200.0, a, b);
    EXPECT_NEAR(a[0], -5.15498459948, 1e-10);
    EXPECT_NEAR(b[0], 3.56106983709e-05, 1e-15);
    anti_alias_design(96000.0, a, b);
    EXPECT_NEAR(a[0], -5.78717090837, 1e-10);
    EXPECT_NEAR(b[0], 1.51324525915e-05, 1e-15);
    // 252 is the middle binomial coefficient of order ten, as in b[0] * (1 + z1)^10, which puts
    // all the zeros at the Nyquist frequency.
    EXPECT_DOUBLE_EQ(b[5], 252.0 * b[0]);
}

TEST(AntiAlias, EveryBandPassesZeroHertzAtMinusOneDecibelAndStopsAboveTheEdge)
{
    for (double rate : {88200.0, 96000.0, 176400.0, 192000.0, 352800.0, 384000.0}) {
        double a[10], b[11];
        anti_alias_design(rate, a, b);
        auto magnitude = [&](double f) {
            const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * f / rate);
            std::complex<double> num = 0.0, den = 1.0, zk = 1.0;
            num += b[0];
            for (int k = 0; k < 10; ++k) {
                zk *= z1;
                // b has one more entry than a: b[k + 1] and a[k] belong to the same delay of k + 1
                // samples, and b[0] was added before the loop.
                num += b[k + 1] * zk;
                den += a[k] * zk;
            }
            return std::abs(num / den);
        };
        EXPECT_NEAR(20.0 * std::log10(magnitude(0.0)), -1.0, 1e-9) << rate;
        // The upper end of the audible band may fall no lower than the level at 0 Hz, apart from a
        // small rounding allowance.
        EXPECT_GT(20.0 * std::log10(magnitude(17000.0)), -1.01) << rate;
        EXPECT_LT(20.0 * std::log10(magnitude(30000.0)), -40.0) << rate;
    }
}
