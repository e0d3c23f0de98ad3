#pragma once

#include "biquad.h"

#include <cstdint>

namespace Korventon {

struct vibrato_state;

// One channel, one line sample.
typedef void (*LineModel)(vibrato_state* state, const double* in, double* out);
// Both channels' line samples in one pass: in and out hold left, right.
typedef void (*PairedLineModel)(vibrato_state* left, vibrato_state* right, const double* in,
                                double* out);
// Both channels, one host sample, in place, called on the left state: the
// frame-by-frame form of what the lanes' block function does (vibrato_pair.h).
typedef void (*StereoFunction)(vibrato_state* left, vibrato_state* right, double* xLeft,
                               double* xRight);

constexpr int kLineCells = 18;
constexpr int kLineSections = 3 * kLineCells;  // 54 taps after tap 0
// The cell histories of the two channels of a processor are interleaved
// (left, right, left, ...), so that the paired line reads both channels'
// value with one load: section i of a channel is at index kCellStride * i.
constexpr int kCellStride = 2;
constexpr int kStatorCount = 16;
constexpr int kTremoloSlots = 26;
constexpr int kSmoothSections = 19;
constexpr int kSmoothStageCount = 5;
constexpr int kSmoothAmplitudePoints = 16;
constexpr int kHistoryRingSize = 256;
constexpr int kAntiAliasOrder = 10;

// How the line rate relates to the host rate: twice it, the same, or a half
// or a quarter of it (downsampleMask tells which).
enum class RateBand : int32_t { Oversampled, Native, Downsampled };

// The physical values the processor derives from the parameters, one record
// per channel.
struct vibrato_settings {
    int32_t mode;           // 0..5 = V1, C1, V2, C2, V3, C3; -1 selects the bypass line
    int32_t configuration;  // 0 B3, 1 High Resolution, 2 SMOOTH
    int32_t stop;
    float lever;  // 0 SLOW .. 1 FAST
    float speed;  // Hz
    float slowSpeed;
    float fastSpeed;
    float accelTime;   // s
    float decelTime;   // s
    float slowSpread;  // cycles
    float fastSpread;  // cycles
    float chorusCellCutoff[3];
    float chorusCellMix[3];
    float chorusMix;
    float vibratoCellCutoff[3];
    float vibratoCellMix[3];
    float tremolo;       // -2..2
    float tremoloShape;  // 0.5..2
    float dryShelfFreq, dryShelfQ, dryShelfGain;
    float vibratoHiEqFreq, vibratoHiEqQ, vibratoHiEqGain;
    float vibratoOutputLpFreq, vibratoOutputLpQ;
    float vibratoWetLevel;
    float vibratoDrive;
    float chorusHiEqFreq, chorusHiEqQ, chorusHiEqGain;
    float chorusOutputLpFreq, chorusOutputLpQ;
    float chorusLevel;
    float chorusDrive;
    float slowRndDepth, fastRndDepth;
    int32_t restBrake;
    float lockStrength;
    float lpfDoubleFreq;
    float lpfFreq;
};

// The cell chain's per-sample constants, derived from cellCoef, cellMix and
// drive whenever vibrato_setup sets them (see line_cells.h).
struct cell_chain_constants {
    double k[3];  // each section's gain on its input
    double q[3];  // 1 - cellMix
    double k23, k123;
    double saturation[6];  // the saturation polynomials' coefficients for this drive
};

// The 16 stator smoothers: each position's smoothed weight and its two
// history values, kept position by position in three rows so that all
// sixteen advance together in vector registers.
struct stator_weights {
    double weight[kStatorCount];
    double h1[kStatorCount];
    double h2[kStatorCount];
};

// Everything a channel's per-sample code needs and keeps.
struct vibrato_state {
    LineModel lineFunction;
    StereoFunction stereoFunction;
    double phase;  // cycles, 0 <= phase < 1
    double spreadTarget;
    double spread;
    double incrementTarget;  // cycles per line sample
    double increment;
    double effectiveIncrement;
    double accelGlide;
    double decelGlide;
    double incrementGlide;
    double accelCoef;
    double decelCoef;
    double oneMinusAccelCoef;
    double oneMinusDecelCoef;
    uint32_t sampleCounter;
    double cellCoef[3];
    double cellMix[3];
    double invDrive;
    double drive;
    double* cellInputs;          // kLineSections values at kCellStride, owned by the processor
    double* cellAllpassOutputs;  // kLineSections values at kCellStride, owned by the processor
    double smoothDelayScale;
    double smoothGain[kSmoothSections];
    double smoothCoef[kSmoothSections];
    double historyRing[kHistoryRingSize];
    int32_t historyIndex;                        // next write position
    double smoothStages[kSmoothStageCount + 1];  // stages 1..5
    biquad_state* dryShelf;                      // owned by the processor
    biquad_state* inputShelf;                    // owned by the processor
    uint32_t randomSeed;
    double randomValue;
    double rndFactor;
    double fastRndDepth;
    double slowRndDepth;
    double rndBaseTarget;
    double rndBase;
    double rndDiffFast;
    double rndDiffSlow;
    double leverEffective;
    double rndSmoothTarget;
    double rndSmooth;
    double rndStage1;
    double rndStage2;
    double outputOnePole;
    double outputOnePoleCoef;
    double inputOnePole;
    double inputOnePoleCoef;
    biquad_history outputLpHistory;
    biquad_coefs outputLpCoefs;
    double modeWeightTarget[3];
    double modeWeight[3];
    double wetGainTarget;
    double dryGainTarget;
    double wetGain;
    double dryGain;
    double crossfadeCoef;
    double tremoloFactors[kTremoloSlots + 1];  // the last is 1: no tremolo
    double lockStrengthTarget;
    double lockStrengthNow;
    double glideWeight;
    double brakeCoef;
    double antiAliasA[kAntiAliasOrder];      // a1..a10
    double antiAliasB[kAntiAliasOrder + 1];  // b0..b10
    double upFilterState[kAntiAliasOrder];
    double downFilterState[kAntiAliasOrder];
    biquad_coefs statorSmootherCoefs;
    stator_weights statorWeights;
    uint32_t downsampleCounter;
    int32_t downsampleMask;
    double downsampleGain;
    // The paired form of lineFunction, used when both channels run the same model.
    PairedLineModel pairedLineFunction;
    // ln(rndBase) for the random speed factors, kept while rndBase holds still.
    double rndLogBase;
    double rndLogBaseOf;
    // Where the random generator is seeded from: the calendar time, unless a
    // fixed seed is set (deterministic renders and tests).
    uint8_t useFixedSeed;
    uint32_t fixedSeed;
    cell_chain_constants cellChain;
    // After a change of line model: the difference between the old model's
    // last scanned value and the new one's, added to the new model's values
    // and fading away, so that the output carries on from where it stood.
    double handoverOffset;
    double handoverDecay;
    // The SMOOTH line's amplitude curve, kept while the depth blend and the
    // tremolo factors it was made from hold still.
    double smoothAmplitude[kSmoothAmplitudePoints];
    double smoothAmplitudeWeights[3];
    uint8_t smoothAmplitudeValid;
    // The band of the host rate, selected together with stereoFunction: what
    // the block forms run by.
    RateBand rateBand;
};

// The rate at which the line runs for a host rate: what every design and
// speed of the line is worked out at.
double vibrato_line_rate(double hostRate);

void vibrato_init(vibrato_state* state);
void vibrato_setup(const vibrato_settings* settings, vibrato_state* state, int reset, double rate,
                   double hostRate);
void vibrato_set_speed(const vibrato_settings* settings, vibrato_state* state, int reset,
                       double rate);
void vibrato_resume(vibrato_state* state);

// Line models.
void vibrato_process_mono(vibrato_state* state, const double* in, double* out);
void vibrato_process_mono_bypass(vibrato_state* state, const double* in, double* out);

// Stereo rate wrappers.
void vibrato_process_os2x_stereo(vibrato_state* left, vibrato_state* right, double* xLeft,
                                 double* xRight);
void vibrato_process_noos_stereo(vibrato_state* left, vibrato_state* right, double* xLeft,
                                 double* xRight);
void vibrato_process_dsmp_stereo(vibrato_state* left, vibrato_state* right, double* xLeft,
                                 double* xRight);
// Mono form of the 2x wrapper, without random modulation or phase lock.
void vibrato_process_os2x(vibrato_state* state, double* x);

}  // namespace Korventon
