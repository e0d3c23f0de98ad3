#pragma once

// Both channels' running values side by side, left and right as the two
// lanes of a vector: what the block stages work on, laid out so that a block
// of any length reads and writes them as whole vectors instead of gathering
// them from the two channel records, and finds the designs it reads in the
// same form. While the engine runs these are the
// channels' values; the records are brought up to date (vibrato_pair_publish)
// only for whoever reads them between blocks, and the lanes take them over
// again (vibrato_pair_adopt) once they have changed.
//
// The records stay the home of what lives in memory anyway and is read per
// channel: the history rings, the stator weights, the sample counters, the
// tables of the SMOOTH line.

#include "line_cells.h"
#include "vibrato_records.h"

namespace Korventon {

struct vibrato_pair;

// Both channels, a block of host frames, in place, as the stereo function
// does frame by frame; writes the scanners' phase distance after each frame
// (0 in phase .. 1 half a cycle apart) into distance unless it is nullptr.
typedef void (*PairBlockFunction)(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                                  double* xLeft, double* xRight, double* distance, int frames);
// Finishes what a block left for the next one (a line sample halfway through
// its cells), so that the records can be brought up to date.
typedef void (*PairSettleFunction)(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right);

struct pair_biquad_coefs {
    v2d b0, b1, b2, a1, a2;
};

struct pair_biquad_history {
    v2d x1, x2, y1, y2;
};

// How each channel's random exponent blends the two smoothed sequences
// (m and 1 - m), and its depth, at the lever position.
struct RandomBlends {
    v2d m, oneMinusM, depth;
};

// The designs the block reads, as the channel records hold them.
struct pair_designs {
    v2d antiAliasA[kAntiAliasOrder];
    v2d antiAliasB[kAntiAliasOrder + 1];
    v2d modeWeightTarget[3], wetGainTarget, dryGainTarget, crossfadeCoef;
    pair_biquad_coefs inputShelf, outputLp, dryShelf;
    v2d inputOnePoleCoef, outputOnePoleCoef;
    v2d incrementTarget, accelCoef, decelCoef, oneMinusAccelCoef, oneMinusDecelCoef, accelGlide,
        decelGlide, spreadTarget, handoverDecay;
    v2d tremoloFactors[kTremoloSlots + 1];
    v2d drive, invDrive;
    StreamCoefs cells;
    RandomBlends blends;
    // The left channel's values serve both.
    double rndSmoothTarget, rndBaseTarget;
    v2d lockStrengthTarget, brakeCoef;
};

// The running values of the line that every model shares.
struct pair_line {
    v2d modeWeight[3], wetGain, dryGain;
    pair_biquad_history inputShelf, outputLp, dryShelf;
    v2d inputOnePole, outputOnePole;
    v2d increment, incrementGlide, glideWeight, spread, phase, effectiveIncrement, rndFactor;
    v2d handoverOffset;
};

// The random speed modulation and the phase lock; the random generator, the
// smoothing coefficient and the base are the left channel's and serve both.
struct pair_control {
    uint32_t randomSeed;
    v2d randomValue;
    double rndSmooth, rndBase, rndLogBase, rndLogBaseOf;
    v2d rndStage1, rndStage2, lockStrengthNow;
};

// Where the scanner of a line sample reads, worked out with its control
// step; the plates are read once its cells are done.
struct ScanPoint {
    v2d modeWeight[3];
    int index[2];
    double frac[2];
};

// What the output of a line sample whose last cells wait for the next block
// still needs.
struct WaitingScan {
    ScanPoint point;
    v2d dry, wetGain;
};

struct vibrato_pair {
    pair_designs designs;
    PairBlockFunction block;
    PairSettleFunction settle;

    v2d upHistory[kAntiAliasOrder];
    v2d downHistory[kAntiAliasOrder];
    pair_control control;
    pair_line line;
    v2d smoothStages[kSmoothStageCount + 1];
    CellWavefront cells;
    // The line inputs and taps of the sample that runs its last cells and of
    // the one that starts beside it, by turns; frontNow is the one that
    // started last, the one in flight between blocks.
    CellFront fronts[2];
    int32_t frontNow;
    WaitingScan waiting;
};

// The lanes take over both records' values and designs, with no sample in flight.
void vibrato_pair_adopt(vibrato_pair* lanes, const vibrato_state* left, const vibrato_state* right);
// Finishes the sample in flight and brings both records up to date.
void vibrato_pair_publish(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right);

// A block of host frames through the lanes, in the rate band and with the
// line model they took over.
inline void vibrato_process_block(vibrato_pair* lanes, vibrato_state* left, vibrato_state* right,
                                  double* xLeft, double* xRight, double* distance, int frames)
{
    lanes->block(lanes, left, right, xLeft, xRight, distance, frames);
}

}  // namespace Korventon
