/*
 * Resets a three-section all-pass cell and turns its cutoffs in Hz into one-pole coefficients; the
 * stored signal survives a new setup.
 */
#include "aplp.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

void aplp_init(aplp_cell* cell) { *cell = aplp_cell{}; }

void aplp_setup(const double cutoff[3], const double mix[3], double drive, aplp_cell* cell,
                double rate)
{
    // 1000 Hz at 48000 gives exp(-0.1309), about 0.877.
    auto coef = [rate](double f) {
        return std::exp(-6.28318530718 * std::clamp(f, 0.001, 0.499 * rate) / rate);
    };
    cell->c1 = coef(cutoff[0]);
    cell->c2 = coef(cutoff[1]);
    cell->c3 = coef(cutoff[2]);
    cell->m1 = mix[0];
    cell->m2 = mix[1];
    cell->m3 = mix[2];
    cell->drive = drive;
    // Needs a nonzero drive.
    cell->invDrive = 1.0 / drive;
}

}  // namespace Korventon
