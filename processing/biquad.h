#pragma once

#include "hot_path.h"

namespace Korventon {

enum BiquadType {
    kBiquadHighPass = 1,
    kBiquadHighPass1 = 2,
    kBiquadLowShelf = 3,
    kBiquadPeak = 4,
    kBiquadBandPass = 5,
    kBiquadNotch = 6,
    kBiquadHighShelf = 7,
    kBiquadLowPass = 8,
    kBiquadLowPass1 = 9,
    kBiquadAllPass = 10,
};

struct biquad_params {
    double frequency;   // Hz
    double Q;           // quality factor, shelf slope for the shelves
    double gain;        // dB (peak and shelves)
    int type;           // BiquadType; anything else designs a pass-through
    double saturation;  // <= 0: no soft clip
};

// One pass's history.
struct biquad_history {
    double x1, x2, y1, y2;
};

// Coefficients in the normalised form y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct biquad_coefs {
    double b0, b1, b2, a1, a2;
};

struct biquad_state {
    biquad_history first;
    biquad_history second;
    biquad_coefs target;
    biquad_coefs current;
    double clipEnable;  // 0.0 or 1.0
    double clipOffset;  // always 0
    double clipAmount;
    double glide;  // per-sample coefficient glide
};

void biquad_init(biquad_state* state);
void biquad_setup(const biquad_params& params, biquad_state* state, int reset, double rate);

// Two passes with glide and soft clip on the first; returns the second pass's output.
double biquad_process(biquad_state* state, double x);
// One pass with glide and soft clip.
double biquad_process_2pole(biquad_state* state, double x);

// One pass with the target coefficients, no glide, no clip: the form the
// engine's lines and the phase meter use. The coefficients, the history and
// the value may also hold both channels as vector lanes.
template <typename Coefs, typename History, typename V>
KVT_INLINE V biquad_step(const Coefs& c, History& h, V x)
{
    V y = c.b0 * x + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    y += 1e-12;
    y -= 1e-12;
    h.x2 = h.x1;
    h.x1 = x;
    h.y2 = h.y1;
    h.y1 = y;
    return y;
}

// The same with the input flushed first.
template <typename Coefs, typename History, typename V>
KVT_INLINE V biquad_simple(const Coefs& c, History& h, V x)
{
    x += 1e-12;
    x -= 1e-12;
    return biquad_step(c, h, x);
}

KVT_INLINE double biquad_process_simple(biquad_state* state, double x)
{
    return biquad_simple(state->target, state->first, x);
}

}  // namespace Korventon
