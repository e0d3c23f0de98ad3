// How each id's value reaches the processor and its two channels, and what the processor
// reports back.
#include "template_processor.h"

#include "flush.h"
#include "note_steps.h"
#include "parameter_curves.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

namespace {

using Settings = vibrato_settings;

constexpr double kPi = 3.14159265358979323846;
// A scanner cell's three sections, each with its own cutoff and mix.
constexpr int kCellSections = 3;

static_assert(kStatorCount == kNumStatorWeights, "one reported weight per stator");

// The rise form gives exactly 0 at v = 0, so the lowest setting counts as a standing scanner
// against the 0.001 limit in applyLever.
double speedOf(double x) { return kSpeedCurve.rise(x); }
double timeOf(double x) { return kTimeCurve.plain(x); }
double ratioOf(double x) { return kRatioCurve.plain(x); }
// The left and right factors of a pair's base for a deviation d.
double up(double d) { return std::sqrt(ratioOf(1.0 - d)); }
// The product of up(d) and dn(d) is 1 for every d, so the base stays the geometric mean of the
// pair. At d = 0.5 both are 1; at d = 0 up gives 1.414 and dn 0.707, a ratio of 2 between the
// channels.
double dn(double d) { return std::sqrt(ratioOf(d)); }

double levelOf(double v) { return kGainCurve.rise(v); }
double cellMixOf(double v) { return kCellMixCurve.rise(v); }
// 500 Hz .. 40 kHz; the base is the ratio of the two ends, as in the two frequency curves below.
double cellCutoffOf(double v) { return 500.0 * std::pow(80.0, v); }
double outputLpFreqOf(double v) { return 2000.0 * std::pow(20.0, v); }
double shelfFreqOf(double v) { return 200.0 * std::pow(200.0, v); }
// 0.2 .. 1.6, so a normalized value never gives a Q of 0.
double qOf(double v) { return 1.4 * v + 0.2; }
double driveOf(double d) { return 1.99 * d + 0.01; }
double tremoloOf(double v) { return 4.0 * v - 2.0; }
double tremoloShapeOf(double v) { return 0.5 * std::exp(1.38629 * v); }
double vibratoHiEqGainOf(double e1)
{
    // 0.178 .. 5.62, with unity gain at the middle: 0.17783 * e^1.72694 = 1.
    return 0.1778279410038923 * std::exp(3.4538776394910684 * e1);
}
// 0 .. 63.1 and again 1 at the middle, so the upper half of the range boosts far more than that of
// the vibrato gain.
double chorusHiEqGainOf(double v) { return 0.0163678 * (std::exp(8.25735 * v) - 1.0); }
double dryShelfGainOf(double e2)
{
    // 0.126 .. 12.6; the added constant sets the lower end and still leaves 1 at the middle.
    return 0.07130689610443933 * std::exp(5.169260519826127 * e2) + 0.05458564507497739;
}
// 0.08 .. 1.5, in seconds, since applyLever multiplies it by the sample rate. It never reaches 0
// there, where it is a divisor.
double lockTimeOf(double v) { return 0.00382813 * std::exp(5.91873 * v) + 0.0761719; }

// HiEQ and Drive in the form of the calibration ids they set and report back.
double vibratoShelfOfHiEq(double h)
{
    // Both branches meet at 0.5 (1.4 - 2.025 * 0.4444 = 0.5) and the upper one ends at 1. It bends
    // upwards first: 0.75 becomes 0.8. Changing one constant alone makes a step at the middle.
    return h < 0.5 ? h : 1.4 - 2.025 * std::exp(-1.6218604324326575 * h);
}
// The same shape with a stronger bend: 0.5 and 1 stay where they are, but 0.75 becomes about 0.88.
double dryShelfOfHiEq(double h) { return h < 0.5 ? h : 1.05839 - 5.33993 * std::exp(-4.51582 * h); }
double calibratedDrive(double v)
{
    // Maps 0 to 0 and 1 to 1 with a slow start: 0.5 becomes 0.246, which driveOf then turns into a
    // drive of about 0.5.
    return 0.11970220820189274 * (std::exp(2.2358109832055773 * v) - 1.0);
}

// Even modes take the vibrato set and odd ones the chorus set; applyVibratoMode yields 0 .. 5, so
// one of the two tests holds for each mode it sets.
bool vibratoTest(int mode) { return mode == 0 || mode == 2 || mode == 4; }
bool chorusTest(int mode) { return mode == 1 || mode == 3 || mode == 5; }

bool isCalibration(long id)
{
    return id >= kFirstCalibrationParamId && id <= kLastCalibrationParamId;
}

// Applies an id again with its stored value.
void reapply(TemplateProcessor& p, int id) { p.setParameterKVT(id, p.paramValues[id]); }

// The calibration values: each sets one value of both channels' settings through its curve.
// Which modes' set of values holds it decides whether a new value asks the next block for a
// new design; a restart also clears the scanner lines.
enum class ValueSet { Every, Vibrato, Chorus };
enum class Redesign {
    Restart,
    Always,
    // The values the processor reports back come again after every block: only a real
    // change asks for a new design.
    WhenChanged,
};

// Exactly one of field and sections is set, which the builders value() and sections() see to. in()
// relies on it to choose between them.
struct CalibrationRow {
    int firstId;
    int count;                                   // 1, or one id per section from firstId on
    float Settings::*field;                      // the one value, or
    float (Settings::*sections)[kCellSections];  // the sections' values
    double (*curve)(double);
    ValueSet set;
    Redesign redesign;

    // For a section row the id must lie in firstId .. firstId + count - 1, as calibrationRow
    // guarantees; any other id would index outside the array.
    float& in(Settings& s, long id) const { return field ? s.*field : (s.*sections)[id - firstId]; }
};

constexpr CalibrationRow value(int id, float Settings::*field, double (*curve)(double),
                               ValueSet set, Redesign redesign)
{
    return {id, 1, field, nullptr, curve, set, redesign};
}

// Section rows always restart: a new cell cutoff or mix also clears the lines.
constexpr CalibrationRow sections(int firstId, float (Settings::*values)[kCellSections],
                                  double (*curve)(double), ValueSet set)
{
    return {firstId, kCellSections, nullptr, values, curve, set, Redesign::Restart};
}

using VS = ValueSet;
using RD = Redesign;

// Calibration ids without a row here are handled by the switch in applyCalibration. Ranges must
// not overlap, since the first matching row wins, and a section row claims three consecutive ids.
const CalibrationRow kCalibrationRows[] = {
    sections(kVibratoCellCutoffParamId, &Settings::vibratoCellCutoff, cellCutoffOf, VS::Vibrato),
    sections(kVibratoCellMixParamId, &Settings::vibratoCellMix, cellMixOf, VS::Vibrato),
    sections(kChorusCellCutoffParamId, &Settings::chorusCellCutoff, cellCutoffOf, VS::Chorus),
    sections(kChorusCellMixParamId, &Settings::chorusCellMix, cellMixOf, VS::Chorus),
    value(kTremoloEchoParamId, &Settings::tremolo, tremoloOf, VS::Every, RD::WhenChanged),
    value(kTremoloShapeParamId, &Settings::tremoloShape, tremoloShapeOf, VS::Every, RD::Always),
    value(kVibratoOutputLpFreqParamId, &Settings::vibratoOutputLpFreq, outputLpFreqOf, VS::Vibrato,
          RD::Restart),
    value(kVibratoOutputLpQParamId, &Settings::vibratoOutputLpQ, qOf, VS::Vibrato, RD::Restart),
    value(kChorusOutputLpFreqParamId, &Settings::chorusOutputLpFreq, outputLpFreqOf, VS::Chorus,
          RD::Restart),
    value(kChorusOutputLpQParamId, &Settings::chorusOutputLpQ, qOf, VS::Chorus, RD::Restart),
    value(kVibratoHiEqFreqParamId, &Settings::vibratoHiEqFreq, shelfFreqOf, VS::Vibrato,
          RD::Restart),
    value(kVibratoHiEqQParamId, &Settings::vibratoHiEqQ, qOf, VS::Vibrato, RD::Restart),
    value(kVibratoHiEqEchoParamId, &Settings::vibratoHiEqGain, vibratoHiEqGainOf, VS::Vibrato,
          RD::WhenChanged),
    value(kChorusHiEqFreqParamId, &Settings::chorusHiEqFreq, shelfFreqOf, VS::Chorus, RD::Restart),
    value(kChorusHiEqQParamId, &Settings::chorusHiEqQ, qOf, VS::Chorus, RD::Restart),
    value(kChorusHiEqGainParamId, &Settings::chorusHiEqGain, chorusHiEqGainOf, VS::Chorus,
          RD::Restart),
    value(kDryShelfFreqParamId, &Settings::dryShelfFreq, shelfFreqOf, VS::Chorus, RD::Restart),
    value(kDryShelfQParamId, &Settings::dryShelfQ, qOf, VS::Chorus, RD::Restart),
    value(kDryShelfEchoParamId, &Settings::dryShelfGain, dryShelfGainOf, VS::Chorus,
          RD::WhenChanged),
    // The wet level serves every vibrato depth, so any vibrato mode re-designs.
    value(kVibratoWetLevelParamId, &Settings::vibratoWetLevel, levelOf, VS::Vibrato, RD::Always),
    value(kChorusLevelParamId, &Settings::chorusLevel, levelOf, VS::Chorus, RD::Always),
    value(kVibratoDriveEchoParamId, &Settings::vibratoDrive, driveOf, VS::Vibrato, RD::WhenChanged),
    value(kChorusDriveEchoParamId, &Settings::chorusDrive, driveOf, VS::Chorus, RD::WhenChanged),
};

// Null means that the id is no curve value, not that it is invalid.
const CalibrationRow* calibrationRow(long id)
{
    for (const CalibrationRow& row : kCalibrationRows) {
        if (id >= row.firstId && id < row.firstId + row.count) return &row;
    }
    return nullptr;
}

void applyCalibration(TemplateProcessor& p, long id, float v)
{
    if (const CalibrationRow* row = calibrationRow(id)) {
        // Rounded to float before the comparison: the fields are floats, and an unrounded double
        // would differ from its own stored copy and ask for a new design after every reported
        // value.
        const float x = float(row->curve(v));
        float& left = row->in(p.settingsLeft, id);
        float& right = row->in(p.settingsRight, id);
        // Taken before the assignment below, which would make the two sides equal.
        const bool changed = left != x || right != x;
        left = right = x;
        // The left channel's mode stands for both, since applyVibratoMode writes them together.
        const int mode = p.settingsLeft.mode;
        // A value outside the current mode's set is still stored above. It needs no design now,
        // because a change of mode asks for one itself.
        const bool inSet = row->set == VS::Every ||
                           (row->set == VS::Vibrato && vibratoTest(mode)) ||
                           (row->set == VS::Chorus && chorusTest(mode));
        // The flags are raised here and never lowered, so several changes before one block merge
        // into one design.
        if (inSet && (row->redesign != RD::WhenChanged || changed)) p.setupDirty = 1;
        if (inSet && row->redesign == RD::Restart) p.resetPending = 1;
        return;
    }
    switch (id) {
    case kSlowLockEnableParamId:
        // The enable is not used directly: applySpeedPair reads it back from paramValues, sets
        // lockAtSlow, and the row of the base id then applies the lever, which recomputes the lock
        // strength.
        reapply(p, kSlowLeftBaseId);
        break;
    case kFastLockEnableParamId:
        reapply(p, kFastLeftBaseId);
        break;
    case kLockTimeParamId:
        p.lockTime = lockTimeOf(v);
        // The lock weight is computed from lockTime in applyLever, so the new time has no effect
        // until the lever is applied again.
        reapply(p, kLeverId);
        break;
    case kRestBrakeParamId:
        p.settingsLeft.restBrake = p.settingsRight.restBrake = roundToInt(v);
        p.speedDirty = 1;
        break;
    default:
        break;
    }
}

// A synced value's note step as a speed or a time at the host's tempo.
int noteStepOf(float v) { return roundToInt(kLastNoteStep * double(v)); }
// The tempo is read at the time of the call. Speeds and times already derived keep the old tempo
// until their ids are applied again.
double noteSpeed(const TemplateProcessor& p, float v)
{
    return noteStepSpeed(noteStepOf(v), p.tempo);
}
double noteTime(const TemplateProcessor& p, float v)
{
    return noteStepTime(noteStepOf(v), p.tempo);
}

void deriveInputGain(TemplateProcessor& p)
{
    // Reads the raw Drive position, not the calibrated one. The factor runs from 0.95 to 1.15 and
    // is 1 at Drive 0.5, so with both controls at the middle the target is 1. Both are read from
    // the store because either one may have caused the call.
    const double drive = p.paramValues[kDriveId];
    p.inGainTarget = (0.95 + 0.2 * drive * drive) * levelOf(p.paramValues[kInGainId]);
}

// The FAST or the SLOW pair of speeds: the free-running speeds of both channels and whether
// they may lock.
struct SpeedPair {
    int leftBase;
    // In left/right mode this id holds the right channel's own speed instead of a deviation.
    int rightDeviation;
    int lockEnable;
    float Settings::*speed;
    // Points to the processor's flag, not to a channel's setting: the lock concerns both channels
    // at once.
    int32_t TemplateProcessor::*lockAt;
};

constexpr SpeedPair kFastPair{kFastLeftBaseId, kFastRightDeviationId, kFastLockEnableParamId,
                              &Settings::fastSpeed, &TemplateProcessor::lockAtFast};
constexpr SpeedPair kSlowPair{kSlowLeftBaseId, kSlowRightDeviationId, kSlowLockEnableParamId,
                              &Settings::slowSpeed, &TemplateProcessor::lockAtSlow};

// Derives the free-running speeds without regard to the tempo; under sync applyLever works out its
// own. With a base of 6.87 Hz and a deviation of 0 the left speed becomes 9.72 Hz and the right
// one 4.86 Hz.
void applySpeedPair(TemplateProcessor& p, const SpeedPair& pair)
{
    const double v = p.paramValues[pair.leftBase];
    const double other = p.paramValues[pair.rightDeviation];
    double left, right;
    if (p.leftRightMode) {
        left = speedOf(v);
        right = speedOf(other);
    } else {
        const double base = speedOf(v);
        left = base * up(other);
        right = base * dn(other);
    }
    // Two channels may lock only at practically the same speed, so with a deviation this needs a
    // value at the middle.
    const int32_t lock =
        (std::fabs(left - right) < 1e-6 && roundToInt(p.paramValues[pair.lockEnable]) != 0) ? 1 : 0;
    p.settingsLeft.*pair.speed = float(left);
    p.settingsRight.*pair.speed = float(right);
    p.*pair.lockAt = lock;
}

// The acceleration or the deceleration pair of times.
struct TimePair {
    int leftBase;
    int rightDeviation;
    float Settings::*time;
};

constexpr TimePair kAccelPair{kAccelLeftBaseId, kAccelRightDeviationId, &Settings::accelTime};
constexpr TimePair kDecelPair{kDecelLeftBaseId, kDecelRightDeviationId, &Settings::decelTime};

// Uses the factors crosswise to the speeds: the channel that a deviation makes faster also gets
// the shorter time. A base of 2 s with a deviation of 0 gives 1.41 s on the left and 2.83 s on the
// right.
void applyTimePair(TemplateProcessor& p, const TimePair& pair)
{
    const float v = p.paramValues[pair.leftBase];
    const float other = p.paramValues[pair.rightDeviation];
    auto timeFor = [&p](float x) { return p.tempoSync ? noteTime(p, x) : timeOf(x); };
    double left, right;
    if (p.leftRightMode) {
        left = timeFor(v);
        right = timeFor(other);
    } else {
        const double base = timeFor(v);
        left = base * dn(other);
        right = base * up(other);
    }
    p.settingsLeft.*pair.time = float(left);
    p.settingsRight.*pair.time = float(right);
}

// Reads nearly everything from the store and the settings, so the speed pairs, random values and
// lock flags must be up to date before it runs. That is why their rows apply the lever last.
void applyLever(TemplateProcessor& p, float v)
{
    const float* P = p.paramValues;
    Settings& L = p.settingsLeft;
    Settings& R = p.settingsRight;
    const bool stopOn = roundToInt(P[kStopId]) != 0;

    // 1. Lever position; the middle of the three-position lever stops the
    // scanner, and so does Stop in every lever mode.
    double x;
    if (p.leverMode == 2) {
        // With v = 0.7 the product rounds to 1, the middle, and x becomes 0; with v = 0.8 it
        // rounds to 2 and x becomes 1.
        const bool middle = roundToInt(2.0 * v) == 1;
        x = middle ? 0.0 : double(roundToInt(v));
        L.stop = R.stop = (middle || stopOn) ? 1 : 0;
    } else {
        x = (p.leverMode == 1) ? double(roundToInt(v)) : double(v);
        // Frees a scanner that the middle position had stopped. While Stop is on, the flags stay
        // as applyStop set them.
        if (!stopOn) L.stop = R.stop = 0;
    }
    L.lever = R.lever = float(x);

    // 2. Speeds at this lever position.
    double sL, sR;
    // In left/right mode both stay 1 and the lock flags alone decide.
    int slowOk = 1, fastOk = 1;
    if (p.leftRightMode) {
        if (p.tempoSync) {
            // Replaces the free-running speeds that applySpeedPair left in the same fields, so
            // that the blend below sees the synced ones.
            L.fastSpeed = float(noteSpeed(p, P[kFastLeftBaseId]));
            R.fastSpeed = float(noteSpeed(p, P[kFastRightDeviationId]));
            L.slowSpeed = float(noteSpeed(p, P[kSlowLeftBaseId]));
            R.slowSpeed = float(noteSpeed(p, P[kSlowRightDeviationId]));
        }
        sL = L.slowSpeed * (1.0 - x) + L.fastSpeed * x;
        sR = R.slowSpeed * (1.0 - x) + R.fastSpeed * x;
    } else {
        const double dS = P[kSlowRightDeviationId], dF = P[kFastRightDeviationId];
        auto speedAt = [&p](float base) {
            return p.tempoSync ? noteSpeed(p, base) : speedOf(base);
        };
        const double slow = speedAt(P[kSlowLeftBaseId]);
        const double fast = speedAt(P[kFastLeftBaseId]);
        const double base = (1.0 - x) * slow + x * fast;
        // The ratios are blended under the root, so that at either end this equals base * up(d)
        // and base * dn(d). Halfway between a slow deviation of 0.5 and a fast one of 0 the
        // factors are 1.22 on the left and 0.87 on the right.
        sL = base * std::sqrt((1.0 - x) * ratioOf(1.0 - dS) + x * ratioOf(1.0 - dF));
        sR = base * std::sqrt((1.0 - x) * ratioOf(dS) + x * ratioOf(dF));
        // Away from its own end a pair may lock only if its deviation is close to the middle:
        // 0.503 passes with a difference of 0.008, 0.505 fails with 0.014.
        slowOk = (x <= 0.0 || std::fabs(ratioOf(1.0 - dS) - ratioOf(dS)) <= 0.01) ? 1 : 0;
        fastOk = (x >= 1.0 || std::fabs(ratioOf(1.0 - dF) - ratioOf(dF)) <= 0.01) ? 1 : 0;
    }
    L.speed = float(sL);
    R.speed = float(sR);

    // 3. No lock while the random modulation differs between the channels at
    // the lever's end, nor while a scanner stands.
    double c =
        ((P[kSlowRandomDifferenceId] <= 1e-5f || P[kSlowRandomDepthId] <= 1e-4f || x >= 1.0) &&
         (P[kFastRandomDifferenceId] <= 1e-5f || x <= 0.0 || P[kFastRandomDepthId] <= 1e-4f))
            ? 1.0
            : 0.0;
    // A speed this low counts as standing, also without Stop.
    if (sL < 0.001 || sR < 0.001) c = 0.0;
    if (L.stop != 0) {
        x = 0.0;
        c = 0.0;
    }

    // 4. Lock weight, faded in towards the locked end of the lever.
    const double w = 1.0 - std::exp(-1.0 / (p.lockTime * p.internalSampleRate));
    // The two raised cosines add up to 1 at every x. With both locks in force the strength is
    // therefore w all along the lever; with the slow one alone it falls from w at x = 0 through
    // half of that at 0.5 to 0 at x = 1.
    p.lockStrength = (0.5 * std::cos(kPi * x) + 0.5) * slowOk * p.lockAtSlow * c * w +
                     (0.5 * std::cos(kPi * (1.0 - x)) + 0.5) * fastOk * p.lockAtFast * c * w;
    L.lockStrength = R.lockStrength = float(p.lockStrength);
    // Dividing by w takes out the lock time and the rate, which leaves a reported value of 0 .. 1.
    p.lockStrengthOut = p.lockStrength > 0.0 ? float(p.lockStrength / w) : 0.0f;

    // 5. Random modulation. The formula's smoothing pole would pass 1 between
    // about 25 and 33 Hz, where its rate term turns negative; it is held at 1
    // there (the modulation stands still) so the smoother can never grow.
    const double s = 0.8 * std::min(sL, sR) + 0.2 * std::max(sL, sR);
    // Free-running speeds end at 10 * 1.414 = 14.1 Hz, so only synced ones can reach the range
    // described above. At s = 30 this is -2.63 while the other factor is 0.1, and the negative
    // exponent is limited to 0.
    const double fr = 0.438171 * s * (1.0 - 0.04 * s);
    double smooth = 0.0;
    if (p.internalSampleRate > 0.0) {
        const double exponent = 6.28318530718 * 0.25 * (1.0 - 0.03 * s) * fr / p.internalSampleRate;
        smooth = flush(std::exp(-std::max(0.0, exponent)));
    }
    // Comes before the channel states are written, as in the two random-difference functions; keep
    // that order.
    p.releaseChannels();
    p.stateLeft->rndSmoothTarget = p.stateRight->rndSmoothTarget = smooth;
    // The maximum keeps a negative speed out of the fractional power, which would give NaN. 0.25
    // Hz gives about 489; from roughly 0.73 Hz upwards the result stays at 64.
    p.stateLeft->rndBaseTarget =
        std::clamp(1610.54 - 1700.0 * std::pow(std::max(s, 0.0), 0.3), 64.0, 1024.0);
}

// The effects of the user parameters that are more than a value in a field.

void applyBypass(TemplateProcessor& p, float v)
{
    const uint8_t b = roundToInt(v) != 0 ? 1 : 0;
    // A repeated value must not restart the sound, so the flags are raised only on a real change.
    if (b != p.bypassed) {
        p.bypassed = b;
        p.setupDirty = 1;
        p.resetPending = 1;
    }
}

void applySync(TemplateProcessor& p, float v)
{
    const int t = roundToInt(v);
    if (t != p.tempoSync) {
        p.tempoSync = t;
        p.tempoSyncOn = t != 0 ? 1 : 0;
    }
}

void applyLinkMode(TemplateProcessor& p, float v)
{
    // Left/right mode is on up to v = 0.75 and off above it: 0.5 gives 1.5 and so 1, 0.8 gives 0.9
    // and so 0. The minimum catches v = 0, which truncates to 2.
    p.leftRightMode = std::min(1, truncToInt(2.0 * (1.0 - v) + 0.5));
}

void applyQuality(TemplateProcessor& p, float v)
{
    // Three settings, 0 .. 2. The left channel speaks for both, as they are written together.
    const int c = roundToInt(2.0 * v);
    const bool changed = c != p.settingsLeft.configuration;
    p.settingsLeft.configuration = p.settingsRight.configuration = c;
    if (changed) p.setupDirty = 1;
}

void applyTremolo(TemplateProcessor& p, float v)
{
    p.tremoloValue = v;
    // The echo slot gets the value that getOutParamChangeKVT reports, so that its return after the
    // block finds nothing changed and causes no new design.
    p.paramValues[kTremoloEchoParamId] = v;
    applyCalibration(p, kTremoloEchoParamId, v);
}

void applyHiEq(TemplateProcessor& p, float v)
{
    p.hiEqValue = v;
    // One control drives two shelves, each with its own bend; the narrowed floats go to the store
    // as well as to the curves, so both hold the same number.
    const float e1 = float(vibratoShelfOfHiEq(v));
    const float e2 = float(dryShelfOfHiEq(v));
    p.paramValues[kVibratoHiEqEchoParamId] = e1;
    p.paramValues[kDryShelfEchoParamId] = e2;
    applyCalibration(p, kVibratoHiEqEchoParamId, e1);
    applyCalibration(p, kDryShelfEchoParamId, e2);
}

void applyChorusMix(TemplateProcessor& p, float v)
{
    p.settingsLeft.chorusMix = p.settingsRight.chorusMix = v;
}

void applyVibratoMode(TemplateProcessor& p, float v)
{
    const int m = roundToInt(5.0 * v);
    const bool changed = m != p.settingsLeft.mode;
    p.settingsLeft.mode = p.settingsRight.mode = m;
    // The new mode may use values that were stored without a design while the other set was
    // active; this design picks them up.
    if (changed) p.setupDirty = 1;
}

void applyStop(TemplateProcessor& p, float v)
{
    int s = roundToInt(v);
    // In the three-position lever mode the middle position stops the scanner by itself, so
    // switching Stop off there must not start it.
    if (p.leverMode == 2 && roundToInt(2.0 * p.paramValues[kLeverId]) == 1) s = 1;
    p.settingsLeft.stop = p.settingsRight.stop = s;
}

void applyInGain(TemplateProcessor& p, float) { deriveInputGain(p); }
void applyInWidth(TemplateProcessor& p, float v) { p.inWidthTarget = v; }

void applyDrive(TemplateProcessor& p, float v)
{
    const float d = float(calibratedDrive(v));
    p.paramValues[kVibratoDriveEchoParamId] = p.paramValues[kChorusDriveEchoParamId] = d;
    applyCalibration(p, kVibratoDriveEchoParamId, d);
    applyCalibration(p, kChorusDriveEchoParamId, d);
    // Drive also raises the input gain, so the target is derived again.
    deriveInputGain(p);
}

void applyVibratoLpf(TemplateProcessor& p, float v)
{
    // The middle gives 100 * sqrt(200) = 1414 Hz, and the doubled frequency below is then 2828 Hz.
    const double f = kVibratoLpfCurve.min * std::pow(kVibratoLpfCurve.base, double(v));
    p.settingsLeft.lpfFreq = p.settingsRight.lpfFreq = float(f);
    p.settingsLeft.lpfDoubleFreq = p.settingsRight.lpfDoubleFreq = float(2.0 * f);
}

void applyOutWidth(TemplateProcessor& p, float v) { p.outWidthTarget = v; }
void applyOutGain(TemplateProcessor& p, float v) { p.outGainTarget = levelOf(v); }
void applyFastSpeeds(TemplateProcessor& p, float) { applySpeedPair(p, kFastPair); }
void applySlowSpeeds(TemplateProcessor& p, float) { applySpeedPair(p, kSlowPair); }
void applyAccelTimes(TemplateProcessor& p, float) { applyTimePair(p, kAccelPair); }
void applyDecelTimes(TemplateProcessor& p, float) { applyTimePair(p, kDecelPair); }

void applyFastRandomDepth(TemplateProcessor& p, float v)
{
    p.settingsLeft.fastRndDepth = p.settingsRight.fastRndDepth = v;
}

void applyFastRandomDifference(TemplateProcessor& p, float v)
{
    p.releaseChannels();
    // The difference is carried by the right channel alone, so the left one stays the reference.
    p.stateLeft->rndDiffFast = 0.0;
    p.stateRight->rndDiffFast = v;
}

void applyFastSpread(TemplateProcessor& p, float v)
{
    // One channel at a time is moved, always by a positive amount: 0.7 gives 0.2 on the left, 0.3
    // gives 0.2 on the right, 0.5 nothing.
    p.settingsLeft.fastSpread = v > 0.5f ? v - 0.5f : 0.0f;
    p.settingsRight.fastSpread = v > 0.5f ? 0.0f : 0.5f - v;
}

void applySlowRandomDepth(TemplateProcessor& p, float v)
{
    p.settingsLeft.slowRndDepth = p.settingsRight.slowRndDepth = v;
}

void applySlowRandomDifference(TemplateProcessor& p, float v)
{
    p.releaseChannels();
    p.stateLeft->rndDiffSlow = 0.0;
    // Scaled up by half, unlike the fast difference; the lock test in applyLever uses the unscaled
    // stored value.
    p.stateRight->rndDiffSlow = 1.5 * v;
}

void applySlowSpread(TemplateProcessor& p, float v)
{
    // Splits the spread evenly with opposite signs: 0.7 gives +0.1 and -0.1. The distance between
    // the channels is v - 0.5, as for the fast spread.
    p.settingsLeft.slowSpread = 0.5f * (v - 0.5f);
    p.settingsRight.slowSpread = -0.5f * (v - 0.5f);
}

void applyLeverMode(TemplateProcessor& p, float v) { p.leverMode = roundToInt(2.0 * v); }

// What a user parameter does in the processor: its own effect, then the id it applies again
// with that id's stored value, then what the next block does anew. The ids without a row
// (the Speed button, Speed Mode and the reserved ids) are only stored.
enum class Next { Nothing, Design, Speeds };
constexpr int kNoId = -1;

struct UserRow {
    int id;
    void (*apply)(TemplateProcessor& p, float v);  // none: only the re-application
    int reapply;
    Next next;
};

// The chains must end: a right deviation applies its left base, that applies the lever, and the
// lever applies nothing further. A cycle would recurse without end. Rows with Nothing either raise
// a flag themselves when needed or leave it to the id they apply again.
const UserRow kUserRows[] = {
    {kBypassId, applyBypass, kNoId, Next::Nothing},
    {kSyncId, applySync, kNoId, Next::Nothing},
    {kLinkModeId, applyLinkMode, kNoId, Next::Nothing},
    {kQualityId, applyQuality, kNoId, Next::Nothing},
    {kTremoloId, applyTremolo, kNoId, Next::Nothing},
    {kHiEqId, applyHiEq, kNoId, Next::Nothing},
    {kChorusMixId, applyChorusMix, kNoId, Next::Design},
    {kVibratoModeId, applyVibratoMode, kNoId, Next::Nothing},
    {kLeverId, applyLever, kNoId, Next::Speeds},
    {kStopId, applyStop, kNoId, Next::Speeds},
    {kInGainId, applyInGain, kNoId, Next::Nothing},
    {kInWidthId, applyInWidth, kNoId, Next::Nothing},
    {kDriveId, applyDrive, kNoId, Next::Nothing},
    {kVibratoLpfId, applyVibratoLpf, kNoId, Next::Design},
    {kOutWidthId, applyOutWidth, kNoId, Next::Nothing},
    {kOutGainId, applyOutGain, kNoId, Next::Nothing},
    {kFastLeftBaseId, applyFastSpeeds, kLeverId, Next::Speeds},
    {kFastRightDeviationId, nullptr, kFastLeftBaseId, Next::Speeds},
    {kFastRandomDepthId, applyFastRandomDepth, kLeverId, Next::Speeds},
    {kFastRandomDifferenceId, applyFastRandomDifference, kLeverId, Next::Speeds},
    {kFastSpreadId, applyFastSpread, kNoId, Next::Speeds},
    {kAccelLeftBaseId, applyAccelTimes, kNoId, Next::Speeds},
    {kAccelRightDeviationId, nullptr, kAccelLeftBaseId, Next::Nothing},
    {kDecelLeftBaseId, applyDecelTimes, kNoId, Next::Speeds},
    {kDecelRightDeviationId, nullptr, kDecelLeftBaseId, Next::Nothing},
    {kSlowLeftBaseId, applySlowSpeeds, kLeverId, Next::Speeds},
    {kSlowRightDeviationId, nullptr, kSlowLeftBaseId, Next::Speeds},
    {kSlowRandomDepthId, applySlowRandomDepth, kLeverId, Next::Speeds},
    {kSlowRandomDifferenceId, applySlowRandomDifference, kLeverId, Next::Speeds},
    {kSlowSpreadId, applySlowSpread, kNoId, Next::Speeds},
    {kLeverModeId, applyLeverMode, kLeverId, Next::Nothing},
};

const UserRow* userRow(long id)
{
    for (const UserRow& row : kUserRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// The own effect must come before the re-application, because the lever reads the fields it
// writes. A new fast deviation, for example, runs applyFastSpeeds and then applyLever, each
// through setParameterKVT.
void applyUserParameter(TemplateProcessor& p, long id, float v)
{
    const UserRow* row = userRow(id);
    if (!row) return;
    if (row->apply) row->apply(p, v);
    if (row->reapply != kNoId) reapply(p, row->reapply);
    if (row->next == Next::Design) p.setupDirty = 1;
    if (row->next == Next::Speeds) p.speedDirty = 1;
}

}  // namespace

void TemplateProcessor::setParameterKVT(long id, float v)
{
    // Guards the index into paramValues; an id outside the slots is dropped without effect.
    if (id < 0 || id >= kProcessorParamSlots) return;
    // Nothing that is not a number may reach the engine, and the user
    // parameters are normalized by definition.
    if (!std::isfinite(v)) v = 0.0f;
    if (id < kNumUserParams) v = std::clamp(v, 0.0f, 1.0f);
    // The calibration values are normalized as well: their exponential
    // levels and frequencies and linear Q's give a finite design only over
    // the range they were made for. Limited before it is stored, since the
    // lock enables are read back from the store.
    if (isCalibration(id)) v = std::clamp(v, 0.0f, 1.0f);
    // Stored before it is applied: several of the functions called below ignore their argument and
    // read this slot. Ids that are neither user nor calibration values end here.
    paramValues[id] = v;

    if (id < kNumUserParams)
        applyUserParameter(*this, id, v);
    else if (isCalibration(id))
        applyCalibration(*this, id, v);
}

// The echoes are returned in normalized form, through the same formulas that the user controls
// apply. An id with nothing to report gets kNoParamChange.
double TemplateProcessor::getOutParamChangeKVT(long id) const
{
    switch (id) {
    case kTremoloEchoParamId:
        return tremoloValue;
    case kVibratoHiEqEchoParamId:
        return vibratoShelfOfHiEq(hiEqValue);
    case kDryShelfEchoParamId:
        return dryShelfOfHiEq(hiEqValue);
    case kVibratoDriveEchoParamId:
    case kChorusDriveEchoParamId:
        return calibratedDrive(paramValues[kDriveId]);
    case kPhaseLockOutParamId:
        return lockStrengthOut;
    case kPhaseDifferenceOutParamId:
        return 1.0 - phaseDifferenceSmoothed;
    case kTempoOutParamId:
        return tempo;
    default:
        break;
    }
    // An id below the first weight gives a negative index, so both ends must be tested before the
    // array is read.
    const long left = id - kStatorWeightsLeftOutParamId;
    if (left >= 0 && left < kNumStatorWeights) return stateLeft->statorWeights.weight[left];
    const long right = id - kStatorWeightsRightOutParamId;
    if (right >= 0 && right < kNumStatorWeights) return stateRight->statorWeights.weight[right];
    return kNoParamChange;
}

}  // namespace Korventon
