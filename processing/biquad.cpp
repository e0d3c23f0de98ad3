/*
 * Designs second-order filter sections and runs them one sample at a time. Setup clamps the
 * parameters and computes a target coefficient set, and the process functions move the current set
 * toward it on each sample before filtering. The two-pass form sends the one-pass output through
 * the same coefficients again. A state that is initialised but not set up gives only zeros.
 */
#include "biquad.h"

#include "flush.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Q' = Q (1 - (f / (d rate))^p): narrows the resonance as the corner nears Nyquist.
double nyquistCorrectedQ(double q, double f, double rate, double d, double p)
{
    // The clamp to 0.499 rate in biquad_setup keeps this factor positive, since d is just above
    // 0.5. With p = 2.8 a corner at 0.25 rate keeps about 86 % of q, one at 0.499 rate about 0.6
    // %.
    return q * (1.0 - std::pow(f / (d * rate), p));
}

void flushCoefs(biquad_coefs& c)
{
    c.b0 = flush(c.b0);
    c.b1 = flush(c.b1);
    c.b2 = flush(c.b2);
    c.a1 = flush(c.a1);
    c.a2 = flush(c.a2);
}

biquad_coefs normalised(double a0, double b0, double b1, double b2, double a1, double a2)
{
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

biquad_coefs design(int type, double f, double q, double gainDb, double rate)
{
    const double w = kTwoPi * f / rate;
    const double cosw = std::cos(w);
    const double sinw = std::sin(w);
    // +12 dB gives A = 1.995; the peak's gain at its centre is A squared, 3.98.
    const double A = std::pow(10.0, gainDb / 40.0);
    const double d = (type == kBiquadLowPass) ? 0.50001 : 0.5001;
    auto alphaFor = [&](double p) { return sinw / (2.0 * nyquistCorrectedQ(q, f, rate, d, p)); };

    switch (type) {
    case kBiquadHighPass: {
        const double alpha = alphaFor(6.0);
        return normalised(1.0 + alpha, (1.0 + cosw) / 2.0, -(1.0 + cosw), (1.0 + cosw) / 2.0,
                          -2.0 * cosw, 1.0 - alpha);
    }
    case kBiquadHighPass1: {
        // Already in the a0 = 1 form; b0 and b1 cancel at 0 Hz, and the gain at Nyquist is 1.
        const double t = cosw / (1.0 + sinw);
        return {(1.0 + t) / 2.0, -(1.0 + t) / 2.0, 0.0, -t, 0.0};
    }
    case kBiquadLowShelf: {
        const double beta = std::sqrt(A) * sinw / nyquistCorrectedQ(q, f, rate, d, 3.5);
        return normalised((A + 1) + (A - 1) * cosw + beta, A * ((A + 1) - (A - 1) * cosw + beta),
                          2.0 * A * ((A - 1) - (A + 1) * cosw),
                          A * ((A + 1) - (A - 1) * cosw - beta), -2.0 * ((A - 1) + (A + 1) * cosw),
                          (A + 1) + (A - 1) * cosw - beta);
    }
    case kBiquadPeak: {
        const double alpha = alphaFor(2.8);
        return normalised(1.0 + alpha / A, 1.0 + alpha * A, -2.0 * cosw, 1.0 - alpha * A,
                          -2.0 * cosw, 1.0 - alpha / A);
    }
    case kBiquadBandPass: {
        const double alpha = alphaFor(2.8);
        return normalised(1.0 + alpha, alpha, 0.0, -alpha, -2.0 * cosw, 1.0 - alpha);
    }
    case kBiquadNotch: {
        const double alpha = alphaFor(2.8);
        return normalised(1.0 + alpha, 1.0, -2.0 * cosw, 1.0, -2.0 * cosw, 1.0 - alpha);
    }
    case kBiquadHighShelf: {
        const double beta = std::sqrt(A) * sinw / nyquistCorrectedQ(q, f, rate, d, 4.0);
        return normalised((A + 1) - (A - 1) * cosw + beta, A * ((A + 1) + (A - 1) * cosw + beta),
                          -2.0 * A * ((A - 1) + (A + 1) * cosw),
                          A * ((A + 1) + (A - 1) * cosw - beta), 2.0 * ((A - 1) - (A + 1) * cosw),
                          (A + 1) - (A - 1) * cosw - beta);
    }
    case kBiquadLowPass: {
        const double alpha = alphaFor(8.0);
        return normalised(1.0 + alpha, (1.0 - cosw) / 2.0, 1.0 - cosw, (1.0 - cosw) / 2.0,
                          -2.0 * cosw, 1.0 - alpha);
    }
    case kBiquadLowPass1: {
        // c is at least 1, so the root is real. At w = 90 degrees c = 2, k = -0.268 and b0 =
        // 0.732; the gain at 0 Hz is 1.
        const double c = 2.0 - cosw;
        const double k = std::sqrt(c * c - 1.0) - c;
        return {1.0 + k, 0.0, 0.0, k, 0.0};
    }
    case kBiquadAllPass: {
        // The numerator is the denominator mirrored, which keeps the gain at 1 for every
        // frequency.
        const double alpha = sinw / (2.0 * q);
        return normalised(1.0 + alpha, 1.0 - alpha, -2.0 * cosw, 1.0 + alpha, -2.0 * cosw,
                          1.0 - alpha);
    }
    default:
        return {1.0, 0.0, 0.0, 0.0, 0.0};
    }
}

}  // namespace

void biquad_init(biquad_state* state) { *state = biquad_state{}; }

void biquad_setup(const biquad_params& params, biquad_state* state, int reset, double rate)
{
    const double f = std::clamp(params.frequency, 0.001, 0.499 * rate);
    const double q = std::clamp(params.Q, 0.0001, 1000.0);
    const double gain = std::clamp(params.gain, -1000.0, 1000.0);

    if (params.saturation > 0.0) {
        // Saturation 1 at 44100 Hz with f = 1000 and q = 1 gives 0.03, so a sample of 1.0 comes
        // out as 1 / 1.03 = 0.971.
        state->clipAmount =
            params.saturation * (44100.0 / rate) * 3.0 * 0.01 * f / (std::pow(q, 0.75) * 1000.0);
        state->clipEnable = 1.0;
    } else {
        state->clipAmount = 0.001;
        state->clipEnable = 0.0;
    }

    state->target = design(params.type, f, q, gain, rate);
    flushCoefs(state->target);
    // After 0.2 s the distance to the target has shrunk to exp(-2.2), about 11 %, at any rate.
    state->glide = std::exp(-2.2 / (0.2 * rate));
    // Without reset the current set glides on from where it was; the signal history is kept either
    // way.
    if (reset) state->current = state->target;
}

double biquad_process_2pole(biquad_state* state, double x)
{
    biquad_coefs& c = state->current;
    const biquad_coefs& t = state->target;
    const double g = state->glide;
    c.b0 = (c.b0 - t.b0) * g + t.b0;
    c.b1 = (c.b1 - t.b1) * g + t.b1;
    c.b2 = (c.b2 - t.b2) * g + t.b2;
    c.a1 = (c.a1 - t.a1) * g + t.a1;
    c.a2 = (c.a2 - t.a2) * g + t.a2;

    x = flush(x);
    biquad_history& h = state->first;
    double y = flush(c.b0 * x + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2);
    const double e = state->clipEnable;
    // e selects the clipped or the plain value without a branch. The result is stored as y1, so
    // the clip acts inside the recursion.
    y = flush(e * y / (1.0 + std::fabs(y) * state->clipAmount) + (1.0 - e) * y);
    h.x2 = h.x1;
    h.x1 = x;
    h.y2 = h.y1;
    h.y1 = y;
    return y;
}

double biquad_process(biquad_state* state, double x)
{
    // This call has already moved the coefficients for this sample, so the second pass takes them
    // as they are; gliding again would double the speed.
    const double y = biquad_process_2pole(state, x);
    const biquad_coefs& c = state->current;
    biquad_history& h = state->second;
    const double z = c.b0 * y + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    h.x2 = h.x1;
    h.x1 = y;
    h.y2 = h.y1;
    h.y1 = z;
    return z;
}

}  // namespace Korventon
