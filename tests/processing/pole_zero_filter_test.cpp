// The pole/zero filter: its designs against the textbook forms, the 50 ms
// glide of its zeros, poles and gain, its limits and degenerate settings.
#include "pole_zero_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Korventon;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = 48000.0;

// A filter with a design in force and no glide running.
Filter designed(int type, double freq, double q, double gain, double rate = kRate)
{
    Filter f(rate, type, freq, q, gain);
    // Status 1 puts the design in force. As suspend(false) has not been called, the values jump to
    // their destination; after that call, the same setter starts a glide.
    f.setFreqQGainTypeStatus(freq, q, gain, type, 1);
    return f;
}

// The Q with the near-Nyquist correction of the designs.
double warpedQ(double q, double freq, double p, double d = 0.5001)
{
    // With d slightly above 0.5 the ratio stays below 1 up to the Nyquist frequency, so the result
    // stays positive: 24000 Hz with d = 0.5001 gives a ratio of about 0.9998. At 2000 Hz and p = 6
    // the correction takes about 3e-7 off a Q of 0.9, which is still far more than the 1e-9
    // tolerance it is used with.
    return q * (1.0 - std::pow(freq / (d * kRate), p));
}

// The steady amplitude of a unit sine at w after the filter.
double measuredGain(Filter& f, double w)
{
    double sum = 0.0;
    // 20000 samples outlast the 2400 of a glide at 48 kHz and the filter's own transient. The 4800
    // measured after them should hold whole periods of w, as 3000 Hz does with 300 periods of 16
    // samples; then the mean of y * y is exactly half the squared amplitude.
    const int settle = 20000, n = 4800;
    for (int i = 0; i < settle + n; ++i) {
        const double y = f.processSample(std::sin(w * i));
        if (i >= settle) sum += y * y;
    }
    return std::sqrt(2.0 * sum / n);
}

}  // namespace

TEST(PoleZeroFilter, MagnitudeMatchesTheTextbookForms)
{
    const double f0 = 2000.0, q = 0.9, w0 = 2.0 * kPi * f0 / kRate;
    // The divisor 40 makes A the square root of the full gain: A is about 1.413 and A * A about
    // 1.995, which is +6 dB. A shelf reaches half its decibels at the cutoff, hence A in that
    // column.
    const double A = std::pow(10.0, 6.0 / 40.0);  // +6 dB: A^2 at the top of a peak or shelf
    const double halfPower = std::sqrt(0.5);
    // Each row holds the linear amplitudes expected at 0 Hz, at the cutoff and at Nyquist. At the
    // cutoff the second-order low-pass and high-pass give their corrected Q, the first-order ones
    // 0.707. A NaN skips the Nyquist check for the type whose value depends on its coefficient.
    const struct {
        int type;
        double gain;
        double dc, atCutoff, nyquist;
    } cases[] = {
        {Filter::kLowPass, 0.0, 1.0, warpedQ(q, f0, 8.0, 0.50001), 0.0},
        {Filter::kHighPass, 0.0, 0.0, warpedQ(q, f0, 6.0), 1.0},
        {Filter::kHighPass1, 0.0, 0.0, halfPower, 1.0},
        {Filter::kLowPass1, 0.0, 1.0, halfPower, std::nan("")},  // checked below
        {Filter::kBandPass, 0.0, 0.0, 1.0, 0.0},
        {Filter::kNotch, 0.0, 1.0, 0.0, 1.0},
        {Filter::kPeak, 6.0, 1.0, A * A, 1.0},
        {Filter::kLowShelf, 6.0, A * A, A, 1.0},
        {Filter::kHighShelf, 6.0, 1.0, A, A * A},
        {Filter::kAllPass, 0.0, 1.0, 1.0, 1.0},
        {Filter::kOff, 0.0, 1.0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        const Filter f = designed(c.type, f0, q, c.gain);
        EXPECT_NEAR(f.calcA(0.0), c.dc, 1e-9) << c.type;
        EXPECT_NEAR(f.calcA(w0), c.atCutoff, 1e-9) << c.type;
        if (!std::isnan(c.nyquist)) {
            EXPECT_NEAR(f.calcA(kPi), c.nyquist, 1e-9) << c.type;
        }
    }
    // The one-pole low-pass: |H|^2 = (1 + a1)^2 / (1 + 2 a1 + a1^2) at Nyquist.
    const Filter onePole = designed(Filter::kLowPass1, f0, q, 0.0);
    const double a1 = onePole.dest.a1;
    // At Nyquist z is -1, which turns the denominator 1 + a1 / z into 1 - a1 and leaves this
    // quotient as the amplitude.
    EXPECT_NEAR(onePole.calcA(kPi), (1.0 + a1) / (1.0 - a1), 1e-12);
    // Switched off, every type is the identity.
    Filter off = designed(Filter::kPeak, f0, q, 6.0);
    off.setStatus(0);
    EXPECT_NEAR(off.calcA(w0), 1.0, 1e-15);
}

TEST(PoleZeroFilter, TheRebuiltCoefficientsRunTheDesign)
{
    const double w = 2.0 * kPi * 3000.0 / kRate;
    for (int type : {Filter::kLowPass, Filter::kPeak, Filter::kHighPass1, Filter::kAllPass,
                     Filter::kLowShelf}) {
        // The filter is built at 500 Hz and retuned after suspend(false), so the coefficients it
        // ends up with are the ones rebuilt from gliding zeros, poles and gain.
        Filter f(kRate, type, 500.0, 0.7, 0.0);
        f.suspend(false);
        f.setFreqQGainTypeStatus(2500.0, 1.4, 4.0, type, 1);  // glides from the resting state
        EXPECT_NEAR(measuredGain(f, w), f.calcA(w), 1e-3 * f.calcA(w)) << type;
        // The static path runs the same design.
        Filter s = f;
        // The copy is taken after the glide has ended, so both filters start from the same history
        // and must agree sample by sample.
        for (int i = 0; i < 64; ++i) {
            const double x = std::sin(0.3 * i);
            ASSERT_NEAR(s.processIIStatic(x), f.processSampleNoSat(x), 1e-12) << type;
        }
    }
}

TEST(PoleZeroFilter, ANewSettingGlidesForFiftyMilliseconds)
{
    for (double rate : {44100.0, 48000.0, 96000.0}) {
        Filter f(rate, Filter::kLowPass, 1000.0, 0.7, 0.0);
        f.setStatus(1);
        f.suspend(false);
        // The length is cut to whole samples: 2205, 2400 and 4800 for the three rates.
        const uint64_t length = uint64_t(rate * 0.05);
        ASSERT_EQ(f.glideLength, length) << rate;

        f.setFreqQ(6000.0, 2.0);
        ASSERT_EQ(f.glideCount, length);
        double start[Filter::kGlideValues];
        // Processing moves current towards destination, so the start values have to be saved
        // before the first sample.
        std::copy(f.current, f.current + Filter::kGlideValues, start);
        for (uint64_t i = 0; i < length / 2; ++i) f.processSample(0.1);
        for (int k = 0; k < Filter::kGlideValues; ++k) {
            // The glide is linear in these values, not in the coefficients. At 44.1 kHz the halved
            // count is 1102, so the expected share is 1102 / 2205 rather than exactly one half.
            const double expected =
                start[k] + (f.destination[k] - start[k]) * double(length / 2) / length;
            EXPECT_NEAR(f.current[k], expected, 1e-9) << rate << " " << k;
        }
        // The loop stops one sample short of the end: the count must stand at 1 with the pole
        // still off its destination, so that the last step is a real one.
        for (uint64_t i = length / 2; i + 1 < length; ++i) f.processSample(0.1);
        EXPECT_EQ(f.glideCount, 1u);
        EXPECT_GT(std::fabs(f.current[Filter::kPole1Re] - f.destination[Filter::kPole1Re]), 1e-6);
        f.processSample(0.1);
        EXPECT_EQ(f.glideCount, 0u);
        // On the sample that ends the glide the coefficients still come from summed increments and
        // carry rounding. It takes one more sample before they equal the design exactly.
        EXPECT_NEAR(f.working.a1, f.dest.a1, 1e-9);
        EXPECT_NEAR(f.working.b2, f.dest.b2, 1e-9);
        f.processSample(0.1);
        EXPECT_EQ(f.working.a1, f.dest.a1);  // from now on the exact design
    }

    // Without suspend(false) there is no glide: the new frequency is in force at once.
    Filter immediate(kRate, Filter::kLowPass, 1000.0, 0.7, 0.0);
    immediate.setStatus(1);
    immediate.setFreq(3000.0);
    EXPECT_EQ(immediate.glideCount, 0u);
    EXPECT_EQ(immediate.current[Filter::kPole1Im], immediate.destination[Filter::kPole1Im]);
}

TEST(PoleZeroFilter, SwitchingOffGlidesToTheIdentityOrJumpsThere)
{
    Filter f = designed(Filter::kLowPass, 800.0, 0.7, 0.0);
    f.suspend(false);
    for (int i = 0; i < 100; ++i) f.processSample(std::sin(0.2 * i));
    // Switching off through the combined setter glides like any other change. The output must
    // therefore still differ from the input at first, and equal it exactly once the count has run
    // out.
    f.setFreqQGainTypeStatus(800.0, 0.7, 0.0, Filter::kLowPass, 0);
    ASSERT_EQ(f.glideCount, f.glideLength);
    const double x = 0.5;
    EXPECT_NE(f.processSample(x), x);  // still filtering while it glides
    while (f.glideCount > 0) f.processSample(x);
    EXPECT_EQ(f.processSample(0.25), 0.25);
    // The history ends up cleared too, so no old samples remain in it for a later switch-on.
    EXPECT_EQ(f.x1 + f.x2 + f.y1 + f.y2, 0.0);

    Filter g = designed(Filter::kLowPass, 800.0, 0.7, 0.0);
    g.suspend(false);
    g.setFreq(3000.0);
    // setStatus(0) does not glide. It even drops the glide that setFreq has just started, and the
    // next sample passes unchanged.
    g.setStatus(0);
    EXPECT_EQ(g.glideCount, 0u);
    EXPECT_EQ(g.processSample(0.25), 0.25);
}

TEST(PoleZeroFilter, SettersKeepRatesAndValuesInTheirRanges)
{
    Filter f(44100.0, Filter::kPeak, 1000.0, 0.7, 0.0);
    const struct {
        double rate, stored;
    } rates[] = {{10000.0, 44100.0},     {19999.0, 44100.0},   {20000.0, 20000.0},
                 {96000.0, 96000.0},     {400000.0, 400000.0}, {500000.0, 44100.0},
                 {std::nan(""), 44100.0}};
    for (const auto& r : rates) {
        // A rate out of range falls back to 44100 instead of being clamped to the nearest limit:
        // 19999 and 500000 both end there, as does NaN. The glide length follows the stored rate,
        // not the one passed in.
        f.setSampleRate(r.rate);
        EXPECT_EQ(f.sampleRate, r.stored) << r.rate;
        EXPECT_EQ(f.glideLength, uint64_t(r.stored * 0.05)) << r.rate;
    }
    f.setSampleRate(44100.0);
    f.setFreq(0.0);
    EXPECT_EQ(f.freq, 0.001);
    f.setFreq(30000.0);
    // The upper limit depends on the sample rate, which is why the rate is set first: 0.499 *
    // 44100 = 22005.9.
    EXPECT_NEAR(f.freq, 22005.9, 1e-9);
    f.setFreqQ(-5.0, 0.0);
    EXPECT_EQ(f.freq, 0.001);
    EXPECT_EQ(f.Q, 0.0001);
    f.setQ(5000.0);
    EXPECT_EQ(f.Q, 1000.0);
    f.setGain(2000.0);
    EXPECT_EQ(f.gain, 1000.0);
    f.setGain(-2000.0);
    EXPECT_EQ(f.gain, -1000.0);
    f.setCharacter(1.0);
    EXPECT_EQ(f.character, 0.25);
    f.setCharacter(-1.0);
    EXPECT_EQ(f.character, -0.25);
    f.setFreqQGainTypeStatus(100.0, 0.5, 0.0, 11, 1);
    // Type numbers off either end of the list select kOff instead of being clamped to a neighbour.
    EXPECT_EQ(f.type, Filter::kOff);
    f.setFreqQGainTypeStatus(100.0, 0.5, 0.0, -1, 1);
    EXPECT_EQ(f.type, Filter::kOff);
}

TEST(PoleZeroFilter, DegenerateSettingsKeepEveryValueFinite)
{
    const struct {
        double rate;
        int type;
        double freq, q, gain;
    } cases[] = {
        {kRate, Filter::kLowPass, 0.0, 0.7, 0.0},
        {kRate, Filter::kBandPass, 0.0, 0.7, 0.0},
        {kRate, Filter::kHighPass, 0.5 * kRate, 0.7, 0.0},
        {kRate, Filter::kHighPass1, 0.5 * kRate, 0.7, 0.0},
        {kRate, Filter::kLowPass1, 0.0, 0.7, 0.0},
        {1e9, Filter::kLowPass, 0.0, 0.7, 0.0},  // a cutoff of 0 to machine precision
        {1e9, Filter::kBandPass, 0.0, 0.7, 0.0},
        {kRate, Filter::kLowPass, 1000.0, 0.0, 0.0},
        {kRate, Filter::kPeak, 1000.0, 0.0, 12.0},
        {kRate, Filter::kAllPass, 1000.0, 0.0, 0.0},
        {kRate, Filter::kHighShelf, 3e6, 0.7, 1e6},
        {kRate, Filter::kLowShelf, std::nan(""), std::nan(""), std::nan("")},
        {10.0, Filter::kPeak, 2.0, 0.7, 6.0},  // below 20 Hz a glide would last 0 samples
        {0.0, Filter::kLowPass, 1000.0, 0.7, 0.0},
    };
    for (const auto& c : cases) {
        Filter f(c.rate, c.type, c.freq, c.q, c.gain);
        f.suspend(false);
        f.setFreqQGainTypeStatus(c.freq, c.q, c.gain, c.type, 1);
        f.setSaturation(0.5);
        // 10 Hz times 0.05 s is half a sample and would be cut to 0. The length has to be at least
        // 1 because the increments spread a distance over it.
        EXPECT_GE(f.glideLength, 1u);
        // The drive has the cutoff in its divisor, as the formula in the saturation test shows, so
        // a cutoff of 0 is the case that could make it infinite.
        EXPECT_TRUE(std::isfinite(f.clipDrive)) << c.type;
        for (double v : f.destination) ASSERT_TRUE(std::isfinite(v)) << c.type << " " << c.freq;
        for (double v : f.increment) ASSERT_TRUE(std::isfinite(v)) << c.type << " " << c.freq;
        // At 48 kHz this covers the 2400 samples of the glide and 3600 of the settled filter. The
        // bound on the size catches output that grows while it is still finite.
        for (int i = 0; i < 6000; ++i) {
            const double y = f.processSample(std::sin(0.01 * i));
            ASSERT_TRUE(std::isfinite(y)) << c.type << " " << c.freq << " " << i;
            ASSERT_LT(std::fabs(y), 1e6) << c.type << " " << c.freq << " " << i;
        }
    }
}

TEST(PoleZeroFilter, SaturationBendsTheFedBackOutputOnly)
{
    Filter f = designed(Filter::kLowPass, 5000.0, 0.7, 0.0);
    f.setSaturation(2.0);
    ASSERT_EQ(f.clipOn, 1);
    // The factor 44100 / kRate scales the drive with the sample rate. For these settings the
    // divisor is 275.625 and the drive about 2.78.
    EXPECT_NEAR(f.clipDrive,
                1000.0 * std::pow(0.7, 0.75) / ((44100.0 / kRate) * 2.0 * 3.0 * 5000.0 * 0.01),
                1e-9);
    // Both copies are made before any sample runs, so the three filters share settings and history
    // and differ just in the processing call.
    Filter linear = f, frame = f;
    std::vector<double> buffer(256);
    for (int i = 0; i < 256; ++i) buffer[i] = 50.0 * std::sin(0.05 * i);
    // processFrame overwrites its buffer, so the input is kept for the two runs that go sample by
    // sample.
    std::vector<double> in = buffer;
    frame.processFrame(buffer.data(), 256);
    double bent = 0.0, straight = 0.0;
    for (int i = 0; i < 256; ++i) {
        // The returned value is already saturated. The curve leaves small values almost unchanged
        // and levels off towards 1 / clipAmount for large ones. The comparison below is exact, so
        // the order of operations in it matters.
        const double y = f.processSample(in[i]);
        bent = std::max(bent, std::fabs(y));
        straight = std::max(straight, std::fabs(linear.processSampleNoSat(in[i])));
        // The frame gets each output before its saturation; the history after it.
        ASSERT_EQ(buffer[i] / (std::fabs(f.character + buffer[i]) * f.clipAmount + 1.0), y) << i;
    }
    EXPECT_LT(bent, 0.9 * straight);
    // The last stored output matches as well, so the frame's history holds the saturated value
    // even though its buffer does not.
    EXPECT_EQ(frame.y1, f.y1);
    f.setSaturation(0.0);
    EXPECT_EQ(f.clipOn, 0);
    // With the saturation off the drive rests at 1000 and the amount at its reciprocal, so both
    // stay finite and non-zero.
    EXPECT_EQ(f.clipDrive, 1000.0);
    EXPECT_EQ(f.clipAmount, 0.001);
}
