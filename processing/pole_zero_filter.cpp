/*
 * Runs a second-order filter whose parameters can change without a jump in the sound. The setters
 * store a value and call design(), which computes the exact coefficients in dest; factor() turns
 * these into zeros, poles and gain, and either takes them over at once or starts a glide of 50 ms.
 * While a glide runs, filterStep() rebuilds the coefficients from the moving roots for every
 * sample, and afterwards it uses dest directly. The processing functions share one history of two
 * inputs and two outputs, so switching between them in mid-signal continues from the same state.
 */
#include "pole_zero_filter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Korventon {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDefaultRate = 44100.0;

// v limited to [lo, hi], NaN becoming lo; hi wins if the two cross.
double limit(double v, double lo, double hi)
{
    if (!(v >= lo)) v = lo;
    return v > hi ? hi : v;
}

// Adding and subtracting g loses anything far smaller than g: 1e-320 becomes 0, while 1.0 stays as
// it is. This keeps denormal numbers out of the recursion. It depends on strict floating-point
// evaluation; an option that reorders sums would remove it.
double guard(double v, double g)
{
    v += g;
    v -= g;
    return v;
}

// Roots of z^2 + (p / lead) z + (q / lead) as (re1, im1, re2, im2).
struct Roots {
    double re1, im1, re2, im2;
};

// A lead of 0 divides by zero, which factor() catches through finite(). For a complex pair the
// negative imaginary part comes first: 1, -1.8, 0.9 gives d = -0.36 and the roots 0.9 - 0.3i and
// 0.9 + 0.3i.
Roots quadraticRoots(double lead, double p, double q)
{
    const double d = p * p - 4.0 * lead * q;
    const double twice = 2.0 * lead;
    if (d >= 0.0) {
        const double r = std::sqrt(d);
        return {(-p - r) / twice, 0.0, (r - p) / twice, 0.0};
    }
    const double r = std::sqrt(-d);
    return {-p / twice, -r / twice, -p / twice, r / twice};
}

bool finite(const Roots& r)
{
    return std::isfinite(r.re1) && std::isfinite(r.im1) && std::isfinite(r.re2) &&
           std::isfinite(r.im2);
}

}  // namespace

// Frequency, Q and gain are stored unchecked, since design() limits them itself. The filter starts
// disabled, without saturation and with glides off, and no design is made until a setter asks for
// one.
Filter::Filter(double rate, int t, double f, double q, double g)
    : sampleRate(rate), type(t), freq(f), Q(q), gain(g),
      enabled(0), dest{1.0, 0.0, 0.0, 1.0, 0.0, 0.0}, working{1.0, 0.0, 0.0, 1.0, 0.0, 0.0}, x(0.0),
      x1(0.0), x2(0.0), y(0.0), y1(0.0), y2(0.0), current{}, destination{}, increment{},
      glideCount(0), glideLength(0), saturation(-1.0), clipDrive(1000.0), clipAmount(0.001),
      clipOn(0), character(0.0), immediate(1)
{
    // Every design divides by the rate.
    if (!(sampleRate > 0.0) || !std::isfinite(sampleRate)) sampleRate = kDefaultRate;
    updateGlideLength();
    startFromRest();
}

void Filter::updateGlideLength()
{
    // At least one sample, so that a glide never divides by zero.
    const double samples = std::floor(sampleRate * 50.0 / 1000.0);
    // 44100 Hz gives 2205 samples.
    glideLength = samples >= 1.0 ? uint64_t(samples) : 1;
}

void Filter::startFromRest()
{
    std::fill(std::begin(current), std::end(current), 0.0);
    std::fill(std::begin(destination), std::end(destination), 0.0);
    std::fill(std::begin(increment), std::end(increment), 0.0);
    current[kZero1Re] = destination[kZero1Re] = 1.0;
    current[kGain] = destination[kGain] = 1.0;
    glideCount = 0;
}

void Filter::setSampleRate(double rate)
{
    // A rate out of range, or NaN, falls back to 44100 Hz and not to the nearest limit.
    if (!(rate >= 20000.0 && rate <= 400000.0)) rate = kDefaultRate;
    sampleRate = rate;
    // Must come before design(), as factor() divides by the length. The saturation follows because
    // its drive depends on the rate too.
    updateGlideLength();
    design();
    setSaturation(saturation);
}

void Filter::setType(int t)
{
    type = t;
    design();
}

void Filter::setGain(double dB)
{
    gain = limit(dB, -1000.0, 1000.0);
    design();
}

void Filter::setFreq(double f)
{
    // The upper limit follows the current rate, 22005.9 Hz at 44100, so set the rate before the
    // frequency.
    freq = limit(f, 0.001, 0.499 * sampleRate);
    design();
}

void Filter::setFreqQ(double f, double q)
{
    freq = limit(f, 0.001, 0.499 * sampleRate);
    Q = limit(q, 0.0001, 1000.0);
    design();
}

void Filter::setQ(double q)
{
    Q = limit(q, 0.0001, 1000.0);
    design();
    setSaturation(saturation);
}

// Sets everything with a single design, so that no glide starts towards a half-updated filter. The
// numbers are limited in design(), and an unknown type becomes kOff, which passes the input
// through.
void Filter::setFreqQGainTypeStatus(double f, double q, double g, int t, int e)
{
    freq = f;
    Q = q;
    gain = g;
    type = (t >= 0 && t <= 10) ? t : kOff;
    enabled = e;
    design();
}

void Filter::setStatus(int e)
{
    // An unchanged status must not cut short a running glide.
    if (e == enabled) return;
    enabled = e;
    design();
    // Ends the glide that design() may have started: switching on or off takes effect at once.
    makeCurrDest();
}

// With true, later designs are taken over at once. With false, a running glide is finished first
// and later designs glide.
void Filter::suspend(bool immediateOn)
{
    immediate = immediateOn ? 1 : 0;
    if (!immediateOn) makeCurrDest();
}

void Filter::makeCoeffsDest() { makeCurrDest(); }

void Filter::makeCurrDest()
{
    std::copy(std::begin(destination), std::end(destination), current);
    std::fill(std::begin(increment), std::end(increment), 0.0);
    glideCount = 0;
}

// Zero, a negative number or NaN turns the clipping off. An s of 1 with 1000 Hz, Q 1 and 44100 Hz
// gives a drive of 1000 / 30 = 33.3, so clipAmount is 0.03.
void Filter::setSaturation(double s)
{
    saturation = s;
    if (s > 0.0) {
        // The values the setters allow, so that a frequency stored unchecked
        // as 0 cannot divide by zero.
        const double f = limit(freq, 0.001, 0.499 * sampleRate);
        const double q = limit(Q, 0.0001, 1000.0);
        clipDrive = 1000.0 * std::pow(q, 0.75) / ((44100.0 / sampleRate) * s * 3.0 * f * 0.01);
        clipAmount = 1.0 / clipDrive;
        clipOn = 1;
    } else {
        clipDrive = 1000.0;
        clipAmount = 0.001;
        clipOn = 0;
    }
}

void Filter::setCharacter(double c) { character = limit(c, -0.25, 0.25); }

// Clears the history and the glide and turns saturation off, so that has to be set again. Type,
// status and the coefficients in dest stay, and the filter goes on with the same design.
void Filter::reset()
{
    setSaturation(-1.0);
    startFromRest();
    x = x1 = x2 = y = y1 = y2 = 0.0;
}

void Filter::design()
{
    // Values stored unchecked are designed within the limits of the setters,
    // so that no design divides by zero or loses its stability: a frequency
    // beyond half the rate would make the warped Q zero or negative, a Q of 0
    // an infinite bandwidth, and 0 Hz puts both poles on the unit circle.
    const double f = limit(freq, 0.001, 0.499 * sampleRate);
    const double q0 = limit(Q, 0.0001, 1000.0);
    const double g = limit(gain, -1000.0, 1000.0);
    const double w = kTwoPi * f / sampleRate;
    const double s = std::sin(w), c = std::cos(w);
    // The square root of the linear gain: 12 dB gives 1.995, and the peak and shelf designs reach
    // its square, 3.98. At 0 dB A is 1, numerator and denominator coincide, and those types are
    // flat.
    const double A = std::pow(10.0, g / 40.0);
    // Lowers the Q as the frequency nears half the rate: at a quarter of the rate with an exponent
    // of 2.8, about 0.86 of it is left. The divisor d lies just above the highest ratio allowed,
    // 0.499, so the result stays positive.
    auto warped = [&](double p, double d) {
        return q0 * (1.0 - std::pow(f / (d * sampleRate), p));
    };

    double a0 = 1.0, a1 = 0.0, a2 = 0.0, b0 = 1.0, b1 = 0.0, b2 = 0.0;
    // A disabled filter, like an unknown type, keeps the identity set above, so a filter switched
    // off with glides on moves smoothly towards its input.
    if (enabled) {
        switch (type) {
        case kHighPass: {
            const double alpha = s / (2.0 * warped(6.0, 0.5001));
            a0 = 1.0 + alpha, a1 = -2.0 * c, a2 = 1.0 - alpha;
            b0 = (1.0 + c) / 2.0, b1 = -(1.0 + c), b2 = (1.0 + c) / 2.0;
            break;
        }
        case kHighPass1: {
            // Written with 1 + s below the line, which stays at 1 or more, so a quarter of the
            // rate, where c is 0, gives k = 0 without trouble.
            const double k = c / (1.0 + s);
            a1 = -k;
            b0 = (1.0 + k) / 2.0, b1 = -(1.0 + k) / 2.0;
            break;
        }
        case kLowShelf: {
            const double beta = std::sqrt(A) * s / warped(3.5, 0.5001);
            a0 = (A + 1.0) + (A - 1.0) * c + beta;
            a1 = -2.0 * ((A - 1.0) + (A + 1.0) * c);
            a2 = (A + 1.0) + (A - 1.0) * c - beta;
            b0 = A * ((A + 1.0) - (A - 1.0) * c + beta);
            b1 = 2.0 * A * ((A - 1.0) - (A + 1.0) * c);
            b2 = A * ((A + 1.0) - (A - 1.0) * c - beta);
            break;
        }
        case kPeak: {
            const double alpha = s / (2.0 * warped(2.8, 0.5001));
            a0 = 1.0 + alpha / A, a1 = -2.0 * c, a2 = 1.0 - alpha / A;
            b0 = 1.0 + alpha * A, b1 = -2.0 * c, b2 = 1.0 - alpha * A;
            break;
        }
        case kBandPass: {
            const double alpha = s / (2.0 * warped(2.8, 0.5001));
            a0 = 1.0 + alpha, a1 = -2.0 * c, a2 = 1.0 - alpha;
            b0 = alpha, b1 = 0.0, b2 = -alpha;
            break;
        }
        case kNotch: {
            const double alpha = s / (2.0 * warped(2.8, 0.5001));
            a0 = 1.0 + alpha, a1 = -2.0 * c, a2 = 1.0 - alpha;
            b0 = 1.0, b1 = -2.0 * c, b2 = 1.0;
            break;
        }
        case kHighShelf: {
            const double beta = std::sqrt(A) * s / warped(4.0, 0.5001);
            a0 = (A + 1.0) - (A - 1.0) * c + beta;
            a1 = 2.0 * ((A - 1.0) - (A + 1.0) * c);
            a2 = (A + 1.0) - (A - 1.0) * c - beta;
            b0 = A * ((A + 1.0) + (A - 1.0) * c + beta);
            b1 = -2.0 * A * ((A - 1.0) + (A + 1.0) * c);
            b2 = A * ((A + 1.0) + (A - 1.0) * c - beta);
            break;
        }
        case kLowPass: {
            const double alpha = s / (2.0 * warped(8.0, 0.50001));
            a0 = 1.0 + alpha, a1 = -2.0 * c, a2 = 1.0 - alpha;
            b0 = (1.0 - c) / 2.0, b1 = 1.0 - c, b2 = (1.0 - c) / 2.0;
            break;
        }
        case kLowPass1: {
            // d is at least 1, so the root is real. With b0 = 1 + a1 the gain at 0 Hz is 1 for
            // every cutoff: at a quarter of the rate a1 is -0.268 and b0 is 0.732.
            const double d = 2.0 - c;
            a1 = std::sqrt(d * d - 1.0) - d;
            b0 = 1.0 + a1;
            break;
        }
        case kAllPass: {
            // The numerator mirrors the denominator, so the magnitude is 1 everywhere; the Q is
            // used unwarped.
            const double alpha = s / (2.0 * q0);
            a0 = 1.0 + alpha, a1 = -2.0 * c, a2 = 1.0 - alpha;
            b0 = 1.0 - alpha, b1 = -2.0 * c, b2 = 1.0 + alpha;
            break;
        }
        default:
            break;
        }
    }
    // Everything is divided by a0 except a0 itself, so dest.a0 is not 1. Code that reads dest has
    // to take the leading coefficient as 1, as calcA and filterStep do.
    const Coefs d{a0, a1 / a0, a2 / a0, b0 / a0, b1 / a0, b2 / a0};
    const bool usable = std::isfinite(d.a0) && std::isfinite(d.a1) && std::isfinite(d.a2) &&
                        std::isfinite(d.b0) && std::isfinite(d.b1) && std::isfinite(d.b2);
    dest = usable ? d : Coefs{1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    factor();
}

void Filter::factor()
{
    destination[kGain] = dest.b0;
    // With a leading coefficient of 0 (a low-pass or band-pass whose cutoff
    // is 0 to machine precision, as at a very high rate) the zeros are not
    // finite and the gain is 0: the zeros stay where they are and only the
    // gain glides; the exact design takes over when the glide ends.
    const Roots zeros = quadraticRoots(dest.b0, dest.b1, dest.b2);
    if (dest.b0 != 0.0 && finite(zeros)) {
        destination[kZero1Re] = zeros.re1;
        destination[kZero1Im] = zeros.im1;
        destination[kZero2Re] = zeros.re2;
        destination[kZero2Im] = zeros.im2;
    } else {
        for (int k = kZero1Re; k <= kZero2Im; ++k) destination[k] = current[k];
    }
    const Roots poles = quadraticRoots(1.0, dest.a1, dest.a2);
    destination[kPole1Re] = poles.re1;
    destination[kPole1Im] = poles.im1;
    destination[kPole2Re] = poles.re2;
    destination[kPole2Im] = poles.im2;

    // The jump still goes through destination, so current stays right as the starting point of a
    // later glide.
    if (immediate) {
        makeCurrDest();
        return;
    }
    // Starts from current, so a design in the middle of a glide bends the path instead of jumping,
    // and the full length begins again. Each pole moves on a straight line, which stays inside the
    // unit circle when both ends are inside.
    for (int k = 0; k < kGlideValues; ++k)
        increment[k] = guard((destination[k] - current[k]) / double(glideLength), 1e-30);
    glideCount = glideLength;
}

// The magnitude at w radians per sample, taken from dest: it shows where a glide will end and
// leaves the clipping out.
double Filter::calcA(double w) const
{
    const double c1 = std::cos(w), s1 = -std::sin(w);
    const double c2 = std::cos(2.0 * w), s2 = -std::sin(2.0 * w);
    const double nr = dest.b0 + dest.b1 * c1 + dest.b2 * c2, ni = dest.b1 * s1 + dest.b2 * s2;
    const double dr = 1.0 + dest.a1 * c1 + dest.a2 * c2, di = dest.a1 * s1 + dest.a2 * s2;
    const double num = std::hypot(nr, ni), den = std::hypot(dr, di);
    // On a pole: infinite, unless a zero sits there too.
    if (den == 0.0) return num == 0.0 ? 0.0 : HUGE_VAL;
    return num / den;
}

double Filter::filterStep(double in)
{
    if (glideCount > 0) {
        --glideCount;
        // The last step leaves a small rounding error in current; the next sample uses dest and so
        // removes it.
        for (int k = 0; k < kGlideValues; ++k) current[k] += increment[k];
        const double g = current[kGain];
        working.b0 = g;
        working.b1 = -(current[kZero1Re] + current[kZero2Re]) * g;
        working.b2 =
            (current[kZero1Re] * current[kZero2Re] - current[kZero1Im] * current[kZero2Im]) * g;
        working.a1 = -(current[kPole1Re] + current[kPole2Re]);
        // For a conjugate pair the imaginary parts have opposite signs, so the subtraction adds
        // their square: 0.9 and 0.3 give 0.81 + 0.09 = 0.9.
        working.a2 = current[kPole1Re] * current[kPole2Re] - current[kPole1Im] * current[kPole2Im];
    } else if (enabled) {
        working = Coefs{1.0, dest.a1, dest.a2, dest.b0, dest.b1, dest.b2};
    }
    const double out =
        working.b0 * in + working.b1 * x1 + working.b2 * x2 - working.a1 * y1 - working.a2 * y2;
    return guard(out, 1e-30);
}

// The divisor is at least 1. With an amount of 0.03 and no character, 10 becomes 7.69 and large
// values approach 33.3, which is clipDrive. The character moves the point of least damping and
// makes the curve uneven.
double Filter::clip(double v) const { return v / (std::fabs(character + v) * clipAmount + 1.0); }

// Call it after the output is computed. The older values must move before the newer ones overwrite
// them.
void Filter::shift(double in, double out)
{
    x = in;
    y = out;
    y2 = y1;
    y1 = out;
    x2 = x1;
    x1 = in;
}

double Filter::processSample(double in)
{
    if (type == kOff) return in;
    // A disabled filter still runs until its glide has ended. After that the history is cleared,
    // so that it starts from silence when switched on again.
    if (!enabled && glideCount == 0) {
        x1 = x2 = y1 = y2 = 0.0;
        return in;
    }
    double out = filterStep(in);
    // The clipped value is returned and also enters the history, so the saturation acts inside the
    // feedback.
    if (clipOn) out = clip(out);
    shift(in, out);
    return out;
}

double Filter::processSampleNoSat(double in)
{
    if (type == kOff) return in;
    if (!enabled && glideCount == 0) {
        x1 = x2 = y1 = y2 = 0.0;
        return in;
    }
    const double out = filterStep(in);
    shift(in, out);
    return out;
}

void Filter::processFrame(double* buffer, int n)
{
    for (int i = 0; i < n; ++i) {
        const double in = buffer[i];
        if (type == kOff) continue;
        if (!enabled && glideCount == 0) {
            x1 = x2 = y1 = y2 = 0.0;
            continue;
        }
        // The buffer gets the linear output; only the history is saturated.
        const double out = filterStep(in);
        buffer[i] = out;
        shift(in, clipOn ? clip(out) : out);
    }
}

// Works from dest alone: it ignores a glide and tests neither type nor status. A disabled design
// is the identity, so the input still passes.
double Filter::processIIStatic(double in)
{
    in = guard(in, 1e-17);
    const double out =
        guard(dest.b0 * in + dest.b1 * x1 + dest.b2 * x2 - dest.a1 * y1 - dest.a2 * y2, 1e-17);
    shift(in, out);
    return out;
}

double Filter::processIIStaticSaturated(double in)
{
    in = guard(in, 1e-17);
    double out =
        guard(dest.b0 * in + dest.b1 * x1 + dest.b2 * x2 - dest.a1 * y1 - dest.a2 * y2, 1e-17);
    // Clipped before shift(), so the recursion sees the saturated output, as in processSample.
    if (clipOn) out = clip(out);
    shift(in, out);
    return out;
}

}  // namespace Korventon
