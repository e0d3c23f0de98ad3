// Two line models that nothing selects, so that the shipped plug-in does not
// link them: a SMOOTH line whose modulation is an all-pass chain, and a High
// Resolution line with an S-shaped blend.
#include "fasttanh.h"
#include "line_common.h"
#include "line_hires.h"
#include "line_models.h"
#include "line_smooth.h"

#include <cmath>

namespace Korventon {

namespace {

// Input shelf and one-pole without touching the history ring.
KVT_INLINE double line_input_without_ring(vibrato_state* s, double x)
{
    const double h = biquad_process_simple(s->inputShelf, x);
    const double tap0 = flush(s->inputOnePole + (h - s->inputOnePole) * s->inputOnePoleCoef);
    s->inputOnePole = tap0;
    return tap0;
}

// The two positions around the scanner weighted by an S-curve of the
// fraction instead of linearly.
struct SCurveBlend {
    static KVT_INLINE double input(vibrato_state* s, double x)
    {
        return line_input_without_ring(s, x);
    }
    static KVT_INLINE double curve(double y)
    {
        return (std::tanh(6.28318530718 * (y - 0.5)) + 0.99627207622075) * 0.50187093659;
    }
    static KVT_INLINE void weights(double frac, double* lower, double* upper)
    {
        *lower = curve(1.0 - frac);
        *upper = curve(frac);
    }
};

constexpr int kAllpassCells = 17;
constexpr double kPassedCoef = -0.227;
constexpr double kParkedCoef = 0.9;

// Three lattice all-pass sections with one coefficient; the first reads its
// state and its new value through the saturating curve.
KVT_INLINE double allpass_cell(const vibrato_state* s, double* state, double a, double x)
{
    const double drive = s->drive, invDrive = s->invDrive;
    double& s1 = state[0];
    const double read = FASTTANH(drive * s1) * invDrive;
    const double w1 = x - a * read;
    double y = a * (FASTTANH(drive * w1) * invDrive) + read;
    s1 = w1;
    for (int k = 1; k < 3; ++k) {
        double& sk = state[kCellStride * k];
        const double w = y - a * sk;
        y = a * w + sk;
        sk = w;
    }
    return y;
}

}  // namespace

// The coefficients of the all-pass variant's cells at a depth: the cells the
// scanner has passed delay, the cell under it blends from parked to passed,
// and the cells beyond it are parked (nearly transparent), the value the cell
// under the scanner starts from, so that the list changes continuously.
void apf_cell_coefficients(double depth, double coefs[kSmoothSections])
{
    int j = truncToInt(depth);
    if (j < 0) j = 0;
    if (j > kSmoothSections - 1) j = kSmoothSections - 1;
    const double phi = depth - j;
    for (int c = 0; c < kSmoothSections; ++c)
        coefs[c] = c < j ? kPassedCoef : c == j ? kParkedCoef - 1.117 * phi : kParkedCoef;
}

KVT_HOT_PATH void vibrato_process_mono_soft_new_apf(vibrato_state* s, const double* in, double* out)
{
    line_crossfade(s);
    const double x = flush(*in);
    const double y0 = line_input_without_ring(s, x);
    line_inertia_and_spread(s);

    const double u = line_position(s);
    const double t = smooth_triangle(u);
    const double depth =
        t * (8.0 * s->modeWeight[0] + 12.0 * s->modeWeight[1] + 18.0 * s->modeWeight[2]);
    // Its own coefficient list: the history ring belongs to the SMOOTH line.
    double coefs[kSmoothSections];
    apf_cell_coefficients(depth, coefs);

    double a = y0;
    for (int c = 0; c < kAllpassCells; ++c)
        a = allpass_cell(s, s->cellInputs + kCellStride * 3 * c, coefs[c], a);
    for (int n = 1; n <= kSmoothStageCount; ++n) s->smoothStages[n] = a;

    *out = smooth_finish(s, u, a, x);
}

KVT_HOT_PATH void vibrato_process_mono_soft_old(vibrato_state* s, const double* in, double* out)
{
    hires_line<SCurveBlend>(s, in, out);
}

}  // namespace Korventon
