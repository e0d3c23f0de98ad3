#pragma once

#include "fasttanh.h"

namespace Korventon {

// One cell of the scanner line: three first-order all-pass sections, each
// blended with its own input; the first reads its stored values through a
// saturating curve.
struct aplp_cell {
    double in1, ap1, in2, ap2, in3, ap3;
    double c1, m1, c2, m2, c3, m3;
    double drive;
    double invDrive;
};

void aplp_init(aplp_cell* cell);
void aplp_setup(const double cutoff[3], const double mix[3], double drive, aplp_cell* cell,
                double rate);

// The per-section step shared by the cell and the lines that carry it inline:
// returns the section output and updates its two stored values.
inline double aplp_section(double x, double c, double m, double& in, double& ap, double readIn,
                           double readAp)
{
    const double a = c * (readAp - x) + readIn;
    in = x;
    ap = a;
    return m * x + (1.0 - m) * a;
}

inline void aplp_process_three(aplp_cell* cell, double x, double out[3])
{
    const double t1 = FASTTANH(cell->drive * cell->in1) * cell->invDrive;
    const double t2 = FASTTANH(cell->drive * cell->ap1) * cell->invDrive;
    const double s1 = aplp_section(x, cell->c1, cell->m1, cell->in1, cell->ap1, t1, t2);
    const double s2 =
        aplp_section(s1, cell->c2, cell->m2, cell->in2, cell->ap2, cell->in2, cell->ap2);
    const double s3 =
        aplp_section(s2, cell->c3, cell->m3, cell->in3, cell->ap3, cell->in3, cell->ap3);
    out[0] = s1;
    out[1] = s2;
    out[2] = s3;
}

inline double aplp_process(aplp_cell* cell, double x)
{
    double out[3];
    aplp_process_three(cell, x, out);
    return out[2];
}

}  // namespace Korventon
