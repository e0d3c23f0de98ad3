/*
 * Turns the physical settings into what one channel's line runs by: line model, rate wrapper,
 * filter coefficients, gains, and targets for the running values to move to. vibrato_set_speed
 * writes the targets for speed, spread and lock, vibrato_setup those for levels and depth, and
 * both share the channel record. A reset in vibrato_setup copies speed, spread and lock targets it
 * does not compute, so vibrato_set_speed has to have run first. Both take the line rate, as
 * vibrato_line_rate gives it, while hostRate only picks the rate band and the anti-alias design.
 */
#include "vibrato_records.h"

#include "anti_alias.h"
#include "aplp.h"
#include "flush.h"
#include "line_cells.h"
#include "line_models.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>

namespace Korventon {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.28318530718;
constexpr double kHiResCutoffFactor = 1.189207115;  // 2^0.25
// How fast the difference between two line models fades after a change.
constexpr double kHandoverSeconds = 0.005;

const double kTremoloBases[kTremoloSlots] = {
    0.285,
    0.2718446602,
    0.20634920635,
    0.15492957747,
    0.09090909091,
    0.0625,
    0.2806148867330528,
    0.27622977346639044,
    0.25001284224975,
    0.22818102429977183,
    0.2328729659564338,
    0.19390127171313948,
    0.18920933005647747,
    0.1720694537631613,
    0.16786916786983214,
    0.12938912938987063,
    0.10328638497989674,
    0.05164319248994837,
    0.13358941528319979,
    0.11224925309655442,
    0.06060606060660606,
    0.03030303030330303,
    0.08143939393991856,
    0.07196969696992803,
    0.041666666666625,
    0.0208333333333125,
};

// The SMOOTH line's sections: cutoff (Hz) and gain of its five shelving
// stages at each unit of modulation depth.
struct SmoothSection {
    // Becomes the one-pole coefficient exp(-2 pi cutoff / rate) in vibrato_setup.
    double cutoff;
    double gain;
};

// The row number is the index into smoothCoef and smoothGain, so order matters. A row left out
// would still compile: it would be filled with zeros and give a coefficient of 1 and a gain of 0.
const SmoothSection kSmoothSectionTable[kSmoothSections] = {
    {20259, 1.0},
    {20259, 0.8989799381034803},
    {20090, 0.8044517485521323},
    {20090, 0.7169683755804199},
    {19100, 0.6389987373482768},
    {18765, 0.5695082241279306},
    {18270, 0.5075747390289016},
    {17820, 0.4500388435263085},
    {17290, 0.4010975414894484},
    {16700, 0.35747856013560975},
    {16400, 0.31117163371060175},
    {16100, 0.26607250597988097},
    {15890, 0.22130947096056375},
    {15460, 0.19164610627353862},
    {15160, 0.14876473740795018},
    {14950, 0.11481536214968827},
    {14670, 0.08035261221856173},
    {14470, 0.01698243652461744},
    {14100, 0.001},
};

// Mode -1 is neither vibrato nor chorus; valueSetFor relies on that for its dry-only case.
bool isVibratoMode(int mode) { return mode == 0 || mode == 2 || mode == 4; }
bool isChorusMode(int mode) { return mode == 1 || mode == 3 || mode == 5; }

// The calendar time usually counts whole seconds, so two channels seeded within the same second
// start with the same seed.
uint32_t freshSeed(const vibrato_state* state)
{
    if (state->useFixedSeed) return state->fixedSeed;
    return static_cast<uint32_t>(std::time(nullptr));
}

// The filter and level values of the active value set (vibrato or chorus).
struct ValueSet {
    double cutoff[3];
    double mix[3];
    double drive;
    // shelfGain is a linear amplitude that vibrato_setup converts to decibels, whereas dryShelfDb
    // below is already converted.
    double shelfFreq, shelfQ, shelfGain;
    double lpFreq, lpQ;
    double wet, dry;
    double dryShelfDb;
};

// Every mode that is not a chorus mode, -1 included, takes its filter values from the vibrato set;
// only the wet and dry levels then tell them apart.
ValueSet valueSetFor(const vibrato_settings& s, double lpFactor)
{
    ValueSet v{};
    if (isChorusMode(s.mode)) {
        for (int k = 0; k < 3; ++k) {
            v.cutoff[k] = s.chorusCellCutoff[k];
            v.mix[k] = s.chorusCellMix[k];
        }
        v.drive = s.chorusDrive;
        v.shelfFreq = s.chorusHiEqFreq;
        v.shelfQ = s.chorusHiEqQ;
        v.shelfGain = s.chorusHiEqGain;
        v.lpFreq = lpFactor * s.chorusOutputLpFreq;
        v.lpQ = s.chorusOutputLpQ;
        // Sine and cosine keep wet² + dry² equal to chorusLevel² at any mix: a mix of 0.5 gives
        // both about 0.707 of the level.
        v.wet = std::sin(s.chorusMix * kHalfPi) * s.chorusLevel;
        v.dry = std::cos(s.chorusMix * kHalfPi) * s.chorusLevel;
        // The floor avoids the logarithm of zero and joins without a step, since 10 * log10(1e-6)
        // is -60.
        v.dryShelfDb = s.dryShelfGain < 1e-6f ? -60.0 : 10.0 * std::log10(s.dryShelfGain);
        return v;
    }
    for (int k = 0; k < 3; ++k) {
        v.cutoff[k] = s.vibratoCellCutoff[k];
        v.mix[k] = s.vibratoCellMix[k];
    }
    v.drive = s.vibratoDrive;
    v.shelfFreq = s.vibratoHiEqFreq;
    v.shelfQ = s.vibratoHiEqQ;
    v.shelfGain = s.vibratoHiEqGain;
    v.lpFreq = lpFactor * s.vibratoOutputLpFreq;
    v.lpQ = s.vibratoOutputLpQ;
    if (isVibratoMode(s.mode)) {
        v.wet = s.vibratoWetLevel;
        v.dry = 0.0;
    } else {  // before the first mode: the dry signal only
        v.wet = 0.0;
        v.dry = 1.0;
    }
    v.dryShelfDb = 0.0;
    return v;
}

// The b coefficients sum to 2 * b1, which equals 1 + a1 + a2, so the gain at 0 Hz is one whatever
// the cutoff and Q. The cutoff has to lie below half the rate.
biquad_coefs outputLowPass(double f, double q, double rate)
{
    // Lowers Q as the cutoff nears half the rate: at a quarter of the rate it loses about 0.4
    // percent, close to half the rate nearly all. The 0.50001 keeps qc just above zero at exactly
    // half, where alpha would otherwise divide by zero.
    const double qc = q * (1.0 - std::pow(f / (0.50001 * rate), 8.0));
    const double w = kTwoPi * f / rate;
    const double alpha = std::sin(w) / (2.0 * qc);
    const double a0 = 1.0 + alpha;
    const double b1 = (1.0 - std::cos(w)) / a0;
    return {flush(b1 / 2.0), flush(b1), flush(b1 / 2.0), flush(-2.0 * std::cos(w) / a0),
            flush((1.0 - alpha) / a0)};
}

void designShelf(biquad_state* shelf, double freq, double q, double gainDb, double rate)
{
    const biquad_params params{freq, q, gainDb, kBiquadHighShelf, 0.0};
    biquad_setup(params, shelf, 1, rate);
}

// How a host rate runs the line: the stereo function and its band, the line
// rate as a multiple of the host rate, and the down-sampling wrapper's mask
// and gain.
struct RateTableRow {
    StereoFunction function;
    RateBand band;
    double lineRatePerHostRate;
    bool downsamples;
    // Mask and gain count only where downsamples is true; vibrato_setup does not copy them for the
    // other bands.
    int32_t mask;
    double gain;
};

RateTableRow rateTableRowFor(double hostRate)
{
    // The limits are inclusive: 48000 runs the line at 96000, 96000 stays at 96000, and 192000 is
    // halved to 96000.
    if (hostRate <= 48000.0)
        return {vibrato_process_os2x_stereo, RateBand::Oversampled, 2.0, false, 0, 0.0};
    if (hostRate <= 96000.0)
        return {vibrato_process_noos_stereo, RateBand::Native, 1.0, false, 0, 0.0};
    if (hostRate <= 192000.0)
        return {vibrato_process_dsmp_stereo, RateBand::Downsampled, 0.5, true, 1, 1.0};
    // There is no further division above this, so a host rate of 384000 gives a line rate of 96000
    // and 768000 gives 192000.
    return {vibrato_process_dsmp_stereo, RateBand::Downsampled, 0.25, true, 3, 2.0};
}

void clearStatorWeights(vibrato_state* state) { state->statorWeights = stator_weights{}; }

}  // namespace

double vibrato_line_rate(double hostRate)
{
    return hostRate * rateTableRowFor(hostRate).lineRatePerHostRate;
}

// Reads useFixedSeed and hands on both shelf pointers, so these have to be set beforehand. The
// line model, the phase and the lock values are left as they are.
void vibrato_init(vibrato_state* state)
{
    state->inputOnePole = 0.0;
    state->outputOnePole = 0.0;
    state->increment = 0.0;
    state->incrementTarget = 0.0;
    state->incrementGlide = 0.0;
    state->randomSeed = freshSeed(state);
    state->sampleCounter = 0;
    cell_chain_clear(state);
    biquad_init(state->dryShelf);
    biquad_init(state->inputShelf);
    state->spread = 0.0;
    state->spreadTarget = 0.0;
    state->rndStage1 = 0.0;
    state->rndStage2 = 0.0;
    std::fill(std::begin(state->modeWeight), std::end(state->modeWeight), 0.0);
    std::fill(std::begin(state->modeWeightTarget), std::end(state->modeWeightTarget), 0.0);
    state->outputLpCoefs = biquad_coefs{};
    state->outputLpHistory = biquad_history{};
    state->wetGain = 0.0;
    state->dryGain = 0.0;
    state->crossfadeCoef = 0.0;
    std::fill(std::begin(state->upFilterState), std::end(state->upFilterState), 0.0);
    std::fill(std::begin(state->downFilterState), std::end(state->downFilterState), 0.0);
    clearStatorWeights(state);
    std::fill(std::begin(state->historyRing), std::end(state->historyRing), 0.0);
    state->historyIndex = 0;
    state->handoverOffset = 0.0;
}

void vibrato_setup(const vibrato_settings* settings, vibrato_state* state, int reset, double rate,
                   double hostRate)
{
    const vibrato_settings& s = *settings;
    // Taken before lineFunction is overwritten, because the handover at the end needs both the old
    // and the new model.
    const LineModel previousModel = state->lineFunction;

    // A configuration without a model leaves the current one in place.
    if (LineModel model = lineModelForConfiguration(s.configuration)) state->lineFunction = model;
    const bool finerLine = s.configuration == 1 || s.configuration == 2;
    const double lpFactor = finerLine ? kHiResCutoffFactor : 1.0;

    if (s.mode >= 0 && s.mode <= 5) {
        // Integer division pairs the modes: 2 and 3 (V2 and C2) both give depth 1, hence weights
        // 0, 1, 0.
        const int depth = s.mode / 2;
        for (int k = 0; k < 3; ++k) state->modeWeightTarget[k] = (k == depth) ? 1.0 : 0.0;
    } else {
        // Replaces the model chosen above. The depth weights keep their previous targets.
        state->lineFunction = vibrato_process_mono_bypass;
    }
    // Has to follow both assignments of lineFunction, or the paired form would belong to another
    // model.
    state->pairedLineFunction = pairedLineModelFor(state->lineFunction);

    const ValueSet v = valueSetFor(s, lpFactor);

    for (int slot = 0; slot < kTremoloSlots; ++slot) {
        // With shape 1 and tremolo 1 the first slot becomes 1 - 0.285 = 0.715. With shape 0.5 and
        // tremolo 2 it would be about -0.07 and is held at 0. A negative tremolo gives factors
        // above 1.
        state->tremoloFactors[slot] =
            std::max(0.0, 1.0 - std::pow(kTremoloBases[slot], double(s.tremoloShape)) * s.tremolo);
    }
    state->tremoloFactors[kTremoloSlots] = 1.0;
    // The kept SMOOTH curve was made from the old tremolo factors and has to be worked out again.
    state->smoothAmplitudeValid = 0;

    state->outputLpCoefs = outputLowPass(v.lpFreq, v.lpQ, rate);
    state->wetGainTarget = v.wet;
    state->dryGainTarget = v.dry;

    // Stands after the level and depth targets because it copies them: the running values start at
    // their goals instead of gliding there.
    if (reset) {
        state->sampleCounter = 0;
        state->outputOnePole = 0.0;
        state->inputOnePole = 0.0;
        cell_chain_clear(state);
        state->increment = state->incrementGlide = state->incrementTarget;
        state->lockStrengthNow = state->lockStrengthTarget;
        state->rndBase = state->rndBaseTarget;
        state->rndSmooth = state->rndSmoothTarget;
        state->phase = 0.0;
        clearStatorWeights(state);
        state->spread = state->spreadTarget;
        state->outputLpHistory = biquad_history{};
        std::copy(std::begin(state->modeWeightTarget), std::end(state->modeWeightTarget),
                  state->modeWeight);
        state->wetGain = state->wetGainTarget;
        state->dryGain = state->dryGainTarget;
        state->handoverOffset = 0.0;
    }

    // The offset falls to 1/e in 5 ms, which is 480 line samples at a line rate of 96000.
    state->handoverDecay = std::exp(-1.0 / (kHandoverSeconds * rate));
    state->crossfadeCoef = 1.0 - std::exp(-1.0 / (0.05 * rate));
    state->outputOnePoleCoef = 1.0 - std::exp(-kTwoPi * s.lpfDoubleFreq / rate);
    state->inputOnePoleCoef = 1.0 - std::exp(-kTwoPi * s.lpfFreq / rate);

    // Converted here so that the SMOOTH line evaluates no exponential per sample.
    if (s.configuration == 2) {
        for (int i = 0; i < kSmoothSections; ++i) {
            state->smoothCoef[i] = std::exp(-kTwoPi * kSmoothSectionTable[i].cutoff / rate);
            // The fourth root, so that four such factors multiply back to the table's gain: 0.001
            // is stored as about 0.178.
            state->smoothGain[i] = std::pow(kSmoothSectionTable[i].gain, 0.25);
        }
    }

    // A drive of 0 or below would make the cells divide by zero.
    const double drive = v.drive > 0.01 ? v.drive : 0.01;
    double mix[3];
    // Keeps 1 - mix, which the cell constants use, from going below zero.
    for (int k = 0; k < 3; ++k) mix[k] = std::min(v.mix[k], 1.0);
    aplp_cell cell{};
    aplp_setup(v.cutoff, mix, drive, &cell, rate);
    state->cellCoef[0] = cell.c1;
    state->cellCoef[1] = cell.c2;
    state->cellCoef[2] = cell.c3;
    std::copy(mix, mix + 3, state->cellMix);
    state->drive = cell.drive;
    state->invDrive = cell.invDrive;
    // Works from cellCoef, cellMix and drive, so it has to come after all three are stored.
    cell_chain_derive(state);

    designShelf(state->dryShelf, s.dryShelfFreq, s.dryShelfQ, v.dryShelfDb, rate);
    // The floor joins without a step here too: 20 * log10(1e-6) is -120.
    const double shelfDb = v.shelfGain < 1e-6 ? -120.0 : 20.0 * std::log10(v.shelfGain);
    designShelf(state->inputShelf, v.shelfFreq, v.shelfQ, shelfDb, rate);

    const RateTableRow row = rateTableRowFor(hostRate);
    // Function and band come from the same row, so the frame-by-frame and block forms agree on the
    // rate.
    state->stereoFunction = row.function;
    state->rateBand = row.band;
    if (row.downsamples) {
        state->downsampleMask = row.mask;
        state->downsampleGain = row.gain;
    }
    anti_alias_design(anti_alias_design_rate(hostRate), state->antiAliasA, state->antiAliasB);

    // The display weights are updated every fourth line sample.
    biquad_state smoother{};
    biquad_setup(biquad_params{3.0, 0.5, 0.0, kBiquadLowPass, 0.0}, &smoother, 1, rate / 4.0);
    // Only the coefficients are kept from the local filter; the sixteen smoothers share them and
    // hold their own histories in statorWeights.
    state->statorSmootherCoefs = smoother.target;

    // A restart clears the lines; otherwise the new model's own state is
    // brought in so that it is heard without a click.
    if (!reset) line_model_handover(state, previousModel, state->lineFunction);
}

void vibrato_set_speed(const vibrato_settings* settings, vibrato_state* state, int reset,
                       double rate)
{
    const vibrato_settings& s = *settings;
    // A stop counts as the slow end of the lever, so the spread goes to slowSpread while the speed
    // target goes to 0.
    const double lever = s.stop ? 0.0 : double(s.lever);
    // Hz over line rate gives cycles per line sample: 6 Hz at 96000 is 0.0000625.
    state->incrementTarget = flush((s.stop ? 0.0 : double(s.speed)) / rate);

    // As a decay per line sample, this leaves a ninth of the distance after accelTime seconds, as
    // exp(-1 / 0.4551) is about 0.111. A time of 0 gives a factor of 0, an immediate jump.
    state->accelGlide = std::exp(-1.0 / (s.accelTime * rate * 0.45511961331));
    state->decelGlide = std::exp(-1.0 / (s.decelTime * rate * 0.45511961331));
    // Per line sample, deliberately not scaled by the rate.
    state->accelCoef = 1.0 / (1.0 + s.accelTime * 0.364095690648 * 44100.0);
    // One second gives about 0.000062 at every line rate, so doubling the rate halves the time
    // this part takes. A time of 0 gives 1.
    state->decelCoef = 1.0 / (1.0 + s.decelTime * 0.364095690648 * 44100.0);
    state->oneMinusAccelCoef = 1.0 - state->accelCoef;
    state->oneMinusDecelCoef = 1.0 - state->decelCoef;

    // Uses decelGlide from above, so the brake works with the deceleration's time constant; it is
    // 0 unless the stop and the rest brake are both on.
    state->brakeCoef = (s.restBrake && s.stop) ? 1.0 - state->decelGlide : 0.0;
    // With a lever of 0.25, a slow spread of 0.1 and a fast one of 0.5, the target is 0.075 +
    // 0.125 = 0.2 cycles.
    state->spreadTarget = (1.0 - lever) * s.slowSpread + lever * s.fastSpread;
    state->fastRndDepth = s.fastRndDepth;
    state->slowRndDepth = s.slowRndDepth;
    state->leverEffective = lever;

    if (reset) {
        // Read from the settings because lockStrengthTarget is not written until further down. A
        // strength of 0 or below is cleared there as well.
        state->lockStrengthNow = s.lockStrength;
        state->rndBase = state->rndBaseTarget;
        state->rndSmooth = state->rndSmoothTarget;
        state->incrementGlide = state->increment = state->incrementTarget;
        state->randomValue = 0.0;
        // The reset in vibrato_setup touches neither the seed, randomValue nor downsampleCounter,
        // so a full restart needs this one too.
        state->randomSeed = freshSeed(state);
        state->sampleCounter = 0;
        state->downsampleCounter = 0;
    }

    // A positive strength moves only the target, leaving the running value to follow, while
    // switching the lock off takes effect at once.
    if (s.lockStrength > 0.0f) {
        state->lockStrengthTarget = s.lockStrength;
    } else {
        state->lockStrengthTarget = 0.0;
        state->lockStrengthNow = 0.0;
    }

    // Proportional to the line rate: 5 at 96000, about 4.59 at 88200.
    state->smoothDelayScale = rate * 5.0 / 96000.0;
}

// Restarts from silence with the coefficients and targets already in the record, so setup and
// speed must have been applied before. Unlike the reset in vibrato_setup, it also clears the
// history ring and the SMOOTH stages.
void vibrato_resume(vibrato_state* state)
{
    std::fill(std::begin(state->historyRing), std::end(state->historyRing), 0.0);
    state->historyIndex = 0;
    state->phase = 0.0;
    state->spread = state->spreadTarget;
    state->wetGain = state->wetGainTarget;
    state->dryGain = state->dryGainTarget;
    std::copy(std::begin(state->modeWeightTarget), std::end(state->modeWeightTarget),
              state->modeWeight);
    state->incrementGlide = state->increment = state->incrementTarget;
    state->lockStrengthNow = state->lockStrengthTarget;
    state->rndBase = state->rndBaseTarget;
    state->rndSmooth = state->rndSmoothTarget;
    state->sampleCounter = 0;
    state->outputOnePole = 0.0;
    state->inputOnePole = 0.0;
    cell_chain_clear(state);
    std::fill(std::begin(state->smoothStages), std::end(state->smoothStages), 0.0);
    state->outputLpHistory = biquad_history{};
    clearStatorWeights(state);
    // A remaining offset refers to values scanned before the clearing and would otherwise be added
    // to the silent line.
    state->handoverOffset = 0.0;
}

}  // namespace Korventon
