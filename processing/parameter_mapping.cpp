#include "template_processor.h"

#include "flush.h"
#include "note_steps.h"

#include <algorithm>
#include <cmath>

namespace Korventon {

namespace {

constexpr double kPi = 3.14159265358979323846;

double speedOf(double x)
{
    return 12.619491978609625 * (1.0 - std::exp(-1.5722622033643923 * x));
}

double timeOf(double x)
{
    return 0.5918032786885246 * std::exp(2.8751753110148823 * x) - 0.4918032786885246;
}

double pow4(double x) { return std::exp(1.3862943611198906 * x); }
double up(double d) { return std::sqrt(0.5 * pow4(1.0 - d)); }
double dn(double d) { return std::sqrt(0.5 * pow4(d)); }

double levelOf(double v) { return 0.504777 * (std::exp(2.18457 * v) - 1.0); }
double cellMixOf(double v) { return 0.126794 * (std::exp(2.18457 * v) - 1.0); }
double cellCutoffOf(double v) { return 500.0 * std::pow(80.0, v); }
double outputLpFreqOf(double v) { return 2000.0 * std::pow(20.0, v); }
double shelfFreqOf(double v) { return 200.0 * std::pow(200.0, v); }
double qOf(double v) { return 1.4 * v + 0.2; }
double driveOf(double d) { return 1.99 * d + 0.01; }
double vibratoHiEqGainOf(double e1) { return 0.1778279410038923 * std::exp(3.4538776394910684 * e1); }
double dryShelfGainOf(double e2)
{
    return 0.07130689610443933 * std::exp(5.169260519826127 * e2) + 0.05458564507497739;
}

bool vibratoTest(int mode) { return mode == 0 || mode == 2 || mode == 4; }
bool chorusTest(int mode) { return mode == 1 || mode == 3 || mode == 5; }

// Stores a value into a settings field; true when it changed.
template <typename Field>
bool assign(Field& field, double value)
{
    const Field v = static_cast<Field>(value);
    if (field == v) return false;
    field = v;
    return true;
}

}  // namespace

double TemplateProcessor::noteSpeed(float v) const
{
    return noteStepRate(31 - roundToInt(31.0 * v)) * (tempo / 240.0);
}

double TemplateProcessor::noteTime(float v) const
{
    return 1.0 / ((tempo / 240.0) * noteStepRate(roundToInt(31.0 * v)));
}

void TemplateProcessor::restartIf(bool passes)
{
    if (passes) {
        setupDirty = 1;
        resetPending = 1;
    }
}

void TemplateProcessor::deriveInputGain()
{
    const double drive = paramValues[kDriveId];
    inGainTarget = (0.95 + 0.2 * drive * drive) * levelOf(paramValues[kInGainId]);
}

// The calibration echoes come back after every block with the same values:
// only a real change asks for a new setup.
void TemplateProcessor::setTremoloAmount(float v)
{
    bool changed = assign(settingsLeft.tremolo, 4.0 * v - 2.0);
    changed |= assign(settingsRight.tremolo, 4.0 * v - 2.0);
    if (changed) setupDirty = 1;
}

void TemplateProcessor::setVibratoHiEqGain(double e1)
{
    const double gain = vibratoHiEqGainOf(e1);
    bool changed = assign(settingsLeft.vibratoHiEqGain, gain);
    changed |= assign(settingsRight.vibratoHiEqGain, gain);
    if (changed && vibratoTest(settingsLeft.mode)) setupDirty = 1;
}

void TemplateProcessor::setDryShelfGain(double e2)
{
    const double gain = dryShelfGainOf(e2);
    bool changed = assign(settingsLeft.dryShelfGain, gain);
    changed |= assign(settingsRight.dryShelfGain, gain);
    if (changed && chorusTest(settingsLeft.mode)) setupDirty = 1;
}

void TemplateProcessor::setDrives(double d, bool vibrato, bool chorus)
{
    const double drive = driveOf(d);
    const int mode = settingsLeft.mode;
    if (vibrato) {
        bool changed = assign(settingsLeft.vibratoDrive, drive);
        changed |= assign(settingsRight.vibratoDrive, drive);
        if (changed && vibratoTest(mode)) setupDirty = 1;
    }
    if (chorus) {
        bool changed = assign(settingsLeft.chorusDrive, drive);
        changed |= assign(settingsRight.chorusDrive, drive);
        if (changed && chorusTest(mode)) setupDirty = 1;
    }
}

void TemplateProcessor::applySpeedPair(int baseId)
{
    const bool fast = baseId == kFastLeftBaseId;
    const double v = paramValues[baseId];
    const double other = paramValues[baseId + 1];
    double left, right;
    if (leftRightMode) {
        left = speedOf(v);
        right = speedOf(other);
    } else {
        const double base = speedOf(v);
        left = base * up(other);
        right = base * dn(other);
    }
    const int lockEnableId = fast ? kFastLockEnableParamId : kSlowLockEnableParamId;
    const int32_t lock =
        (std::fabs(left - right) < 1e-6 && roundToInt(paramValues[lockEnableId]) != 0) ? 1 : 0;
    if (fast) {
        settingsLeft.fastSpeed = float(left);
        settingsRight.fastSpeed = float(right);
        lockAtFast = lock;
    } else {
        settingsLeft.slowSpeed = float(left);
        settingsRight.slowSpeed = float(right);
        lockAtSlow = lock;
    }
}

void TemplateProcessor::applyTimePair(int baseId)
{
    const float v = paramValues[baseId];
    const float other = paramValues[baseId + 1];
    auto timeFor = [this](float x) { return tempoSync ? noteTime(x) : timeOf(x); };
    double left, right;
    if (leftRightMode) {
        left = timeFor(v);
        right = timeFor(other);
    } else {
        const double base = timeFor(v);
        left = base * dn(other);
        right = base * up(other);
    }
    if (baseId == kAccelLeftBaseId) {
        settingsLeft.accelTime = float(left);
        settingsRight.accelTime = float(right);
    } else {
        settingsLeft.decelTime = float(left);
        settingsRight.decelTime = float(right);
    }
    speedDirty = 1;
}

void TemplateProcessor::applyLever(float v)
{
    const float* P = paramValues;
    const bool stopOn = roundToInt(P[kStopId]) != 0;

    // 1. Lever position; the middle of the three-position lever stops the
    // scanner, and so does Stop in every lever mode.
    double x;
    if (leverMode == 2) {
        const bool middle = roundToInt(2.0 * v) == 1;
        x = middle ? 0.0 : double(roundToInt(v));
        settingsLeft.stop = settingsRight.stop = (middle || stopOn) ? 1 : 0;
    } else {
        x = (leverMode == 1) ? double(roundToInt(v)) : double(v);
        if (!stopOn) settingsLeft.stop = settingsRight.stop = 0;
    }
    settingsLeft.lever = settingsRight.lever = float(x);

    // 2. Speeds at this lever position.
    double sL, sR;
    int slowOk = 1, fastOk = 1;
    if (leftRightMode) {
        if (tempoSync) {
            settingsLeft.fastSpeed = float(noteSpeed(P[kFastLeftBaseId]));
            settingsRight.fastSpeed = float(noteSpeed(P[kFastRightDeviationId]));
            settingsLeft.slowSpeed = float(noteSpeed(P[kSlowLeftBaseId]));
            settingsRight.slowSpeed = float(noteSpeed(P[kSlowRightDeviationId]));
        }
        sL = settingsLeft.slowSpeed * (1.0 - x) + settingsLeft.fastSpeed * x;
        sR = settingsRight.slowSpeed * (1.0 - x) + settingsRight.fastSpeed * x;
    } else {
        const double dS = P[kSlowRightDeviationId], dF = P[kFastRightDeviationId];
        const double slow = tempoSync ? noteSpeed(P[kSlowLeftBaseId]) : speedOf(P[kSlowLeftBaseId]);
        const double fast = tempoSync ? noteSpeed(P[kFastLeftBaseId]) : speedOf(P[kFastLeftBaseId]);
        const double base = (1.0 - x) * slow + x * fast;
        sL = base * std::sqrt((1.0 - x) * 0.5 * pow4(1.0 - dS) + x * 0.5 * pow4(1.0 - dF));
        sR = base * std::sqrt((1.0 - x) * 0.5 * pow4(dS) + x * 0.5 * pow4(dF));
        slowOk = (x <= 0.0 || std::fabs(0.5 * pow4(1.0 - dS) - 0.5 * pow4(dS)) <= 0.01) ? 1 : 0;
        fastOk = (x >= 1.0 || std::fabs(0.5 * pow4(1.0 - dF) - 0.5 * pow4(dF)) <= 0.01) ? 1 : 0;
    }
    settingsLeft.speed = float(sL);
    settingsRight.speed = float(sR);

    // 3. No lock while the random modulation differs between the channels at
    // the lever's end, nor while a scanner stands.
    double c = ((P[kSlowRandomDifferenceId] <= 1e-5f || P[kSlowRandomDepthId] <= 1e-4f || x >= 1.0) &&
                (P[kFastRandomDifferenceId] <= 1e-5f || x <= 0.0 || P[kFastRandomDepthId] <= 1e-4f))
                   ? 1.0
                   : 0.0;
    if (sL < 0.001 || sR < 0.001) c = 0.0;
    if (settingsLeft.stop != 0) {
        x = 0.0;
        c = 0.0;
    }

    // 4. Lock weight, faded in towards the locked end of the lever.
    const double w = 1.0 - std::exp(-1.0 / (lockTime * internalSampleRate));
    lockStrength = (0.5 * std::cos(kPi * x) + 0.5) * slowOk * lockAtSlow * c * w +
                   (0.5 * std::cos(kPi * (1.0 - x)) + 0.5) * fastOk * lockAtFast * c * w;
    settingsLeft.lockStrength = settingsRight.lockStrength = float(lockStrength);
    lockStrengthOut = lockStrength > 0.0 ? float(lockStrength / w) : 0.0f;

    // 5. Random modulation. The formula's smoothing pole would pass 1 between
    // about 25 and 33 Hz, where its rate term turns negative; it is held at 1
    // there (the modulation stands still) so the smoother can never grow.
    const double s = 0.8 * std::min(sL, sR) + 0.2 * std::max(sL, sR);
    const double fr = 0.438171 * s * (1.0 - 0.04 * s);
    double smooth = 0.0;
    if (internalSampleRate > 0.0) {
        const double exponent = 6.28318530718 * 0.25 * (1.0 - 0.03 * s) * fr / internalSampleRate;
        smooth = flush(std::exp(-std::max(0.0, exponent)));
    }
    stateLeft->rndSmoothTarget = stateRight->rndSmoothTarget = smooth;
    stateLeft->rndBaseTarget = std::clamp(1610.54 - 1700.0 * std::pow(std::max(s, 0.0), 0.3), 64.0, 1024.0);
}

void TemplateProcessor::applyCalibration(long id, float v)
{
    const int mode = settingsLeft.mode;
    const bool V = vibratoTest(mode), C = chorusTest(mode);
    vibrato_settings* both[2] = {&settingsLeft, &settingsRight};
    auto setBoth = [&](float vibrato_settings::*field, double value) {
        for (vibrato_settings* s : both) s->*field = float(value);
    };

    switch (id) {
    case 217: case 218: case 219:
        for (vibrato_settings* s : both) s->vibratoCellCutoff[id - 217] = float(cellCutoffOf(v));
        restartIf(V);
        break;
    case 223: case 224: case 225:
        for (vibrato_settings* s : both) s->vibratoCellMix[id - 223] = float(cellMixOf(v));
        restartIf(V);
        break;
    case 227: case 228: case 229:
        for (vibrato_settings* s : both) s->chorusCellCutoff[id - 227] = float(cellCutoffOf(v));
        restartIf(C);
        break;
    case 233: case 234: case 235:
        for (vibrato_settings* s : both) s->chorusCellMix[id - 233] = float(cellMixOf(v));
        restartIf(C);
        break;
    case 237: setTremoloAmount(v); break;
    case 238: setBoth(&vibrato_settings::tremoloShape, 0.5 * std::exp(1.38629 * v)); setupDirty = 1; break;
    case 242: setBoth(&vibrato_settings::vibratoOutputLpFreq, outputLpFreqOf(v)); restartIf(V); break;
    case 243: setBoth(&vibrato_settings::vibratoOutputLpQ, qOf(v)); restartIf(V); break;
    case 244: setBoth(&vibrato_settings::chorusOutputLpFreq, outputLpFreqOf(v)); restartIf(C); break;
    case 245: setBoth(&vibrato_settings::chorusOutputLpQ, qOf(v)); restartIf(C); break;
    case 246: setBoth(&vibrato_settings::vibratoHiEqFreq, shelfFreqOf(v)); restartIf(V); break;
    case 247: setBoth(&vibrato_settings::vibratoHiEqQ, qOf(v)); restartIf(V); break;
    case 248: setVibratoHiEqGain(v); break;
    case 249: setBoth(&vibrato_settings::chorusHiEqFreq, shelfFreqOf(v)); restartIf(C); break;
    case 250: setBoth(&vibrato_settings::chorusHiEqQ, qOf(v)); restartIf(C); break;
    case 251:
        setBoth(&vibrato_settings::chorusHiEqGain, 0.0163678 * (std::exp(8.25735 * v) - 1.0));
        restartIf(C);
        break;
    case 252: setBoth(&vibrato_settings::dryShelfFreq, shelfFreqOf(v)); restartIf(C); break;
    case 253: setBoth(&vibrato_settings::dryShelfQ, qOf(v)); restartIf(C); break;
    case 254: setDryShelfGain(v); break;
    case 255:
        // The wet level serves every vibrato depth, so any vibrato mode re-designs.
        setBoth(&vibrato_settings::vibratoWetLevel, levelOf(v));
        if (V) setupDirty = 1;
        break;
    case 256: setBoth(&vibrato_settings::chorusLevel, levelOf(v)); if (C) setupDirty = 1; break;
    case 257: setDrives(v, true, false); break;
    case 258: setDrives(v, false, true); break;
    case 262: setParameterKVT(kSlowLeftBaseId, paramValues[kSlowLeftBaseId]); break;
    case 263: setParameterKVT(kFastLeftBaseId, paramValues[kFastLeftBaseId]); break;
    case 264:
        lockTime = 0.00382813 * std::exp(5.91873 * v) + 0.0761719;
        setParameterKVT(kLeverId, paramValues[kLeverId]);
        break;
    case 265:
        settingsLeft.restBrake = settingsRight.restBrake = roundToInt(v);
        speedDirty = 1;
        break;
    default:
        break;
    }
}

void TemplateProcessor::setParameterKVT(long id, float v)
{
    if (id < 0 || id >= kProcessorParamSlots) return;
    // Nothing that is not a number may reach the engine, and the user
    // parameters are normalized by definition.
    if (!std::isfinite(v)) v = 0.0f;
    if (id < kNumUserParams) v = std::clamp(v, 0.0f, 1.0f);
    // The calibration values are normalized as well: their exponential
    // levels and frequencies and linear Q's give a finite design only over
    // the range they were made for. Limited before it is stored, since the
    // lock enables are read back from the store.
    if (id >= kFirstCalibrationParamId && id <= kLastCalibrationParamId) v = std::clamp(v, 0.0f, 1.0f);
    paramValues[id] = v;

    const float* P = paramValues;
    switch (id) {
    case kBypassId: {
        const uint8_t b = roundToInt(v) != 0 ? 1 : 0;
        if (b != bypassed) {
            bypassed = b;
            setupDirty = 1;
            resetPending = 1;
        }
        break;
    }
    case kSyncId: {
        const int t = roundToInt(v);
        if (t != tempoSync) {
            tempoSync = t;
            tempoSyncOn = t != 0 ? 1 : 0;
        }
        break;
    }
    case kLinkModeId:
        leftRightMode = std::min(1, truncToInt(2.0 * (1.0 - v) + 0.5));
        break;
    case kQualityId: {
        const int c = roundToInt(2.0 * v);
        const bool changed = c != settingsLeft.configuration;
        settingsLeft.configuration = settingsRight.configuration = c;
        if (changed) setupDirty = 1;
        break;
    }
    case kTremoloId:
        tremoloValue = v;
        paramValues[kTremoloEchoParamId] = v;
        setTremoloAmount(v);
        break;
    case kHiEqId: {
        hiEqValue = v;
        double e1 = v, e2 = v;
        if (v >= 0.5f) {
            e1 = float(1.4 - 2.025 * std::exp(-1.6218604324326575 * v));
            e2 = float(1.05839 - 5.33993 * std::exp(-4.51582 * v));
        }
        paramValues[kVibratoHiEqEchoParamId] = float(e1);
        paramValues[kDryShelfEchoParamId] = float(e2);
        setVibratoHiEqGain(e1);
        setDryShelfGain(e2);
        break;
    }
    case kChorusMixId:
        settingsLeft.chorusMix = settingsRight.chorusMix = v;
        setupDirty = 1;
        break;
    case kVibratoModeId: {
        const int m = roundToInt(5.0 * v);
        const bool changed = m != settingsLeft.mode;
        settingsLeft.mode = settingsRight.mode = m;
        if (changed) setupDirty = 1;
        break;
    }
    case kLeverId:
        applyLever(v);
        speedDirty = 1;
        break;
    case kStopId: {
        int s = roundToInt(v);
        if (leverMode == 2 && roundToInt(2.0 * P[kLeverId]) == 1) s = 1;
        settingsLeft.stop = settingsRight.stop = s;
        speedDirty = 1;
        break;
    }
    case kInGainId:
        deriveInputGain();
        break;
    case kInWidthId:
        inWidthTarget = v;
        break;
    case kDriveId: {
        const double d = float(0.11970220820189274 * (std::exp(2.2358109832055773 * v) - 1.0));
        paramValues[kVibratoDriveEchoParamId] = paramValues[kChorusDriveEchoParamId] = float(d);
        setDrives(d, true, true);
        deriveInputGain();
        break;
    }
    case kVibratoLpfId: {
        const double f = 100.0 * std::pow(200.0, double(v));
        settingsLeft.lpfFreq = settingsRight.lpfFreq = float(f);
        settingsLeft.lpfDoubleFreq = settingsRight.lpfDoubleFreq = float(2.0 * f);
        setupDirty = 1;
        break;
    }
    case kOutWidthId:
        outWidthTarget = v;
        break;
    case kOutGainId:
        outGainTarget = levelOf(v);
        break;
    case kFastLeftBaseId:
    case kSlowLeftBaseId:
        applySpeedPair(int(id));
        setParameterKVT(kLeverId, P[kLeverId]);
        speedDirty = 1;
        break;
    case kFastRightDeviationId:
    case kSlowRightDeviationId:
        setParameterKVT(id - 1, P[id - 1]);
        speedDirty = 1;
        break;
    case kFastRandomDepthId:
        settingsLeft.fastRndDepth = settingsRight.fastRndDepth = v;
        setParameterKVT(kLeverId, P[kLeverId]);
        speedDirty = 1;
        break;
    case kFastRandomDifferenceId:
        stateLeft->rndDiffFast = 0.0;
        stateRight->rndDiffFast = v;
        setParameterKVT(kLeverId, P[kLeverId]);
        speedDirty = 1;
        break;
    case kFastSpreadId:
        settingsLeft.fastSpread = v > 0.5f ? v - 0.5f : 0.0f;
        settingsRight.fastSpread = v > 0.5f ? 0.0f : 0.5f - v;
        speedDirty = 1;
        break;
    case kAccelLeftBaseId:
    case kDecelLeftBaseId:
        applyTimePair(int(id));
        break;
    case kAccelRightDeviationId:
    case kDecelRightDeviationId:
        setParameterKVT(id - 1, P[id - 1]);
        break;
    case kSlowRandomDepthId:
        settingsLeft.slowRndDepth = settingsRight.slowRndDepth = v;
        setParameterKVT(kLeverId, P[kLeverId]);
        speedDirty = 1;
        break;
    case kSlowRandomDifferenceId:
        stateLeft->rndDiffSlow = 0.0;
        stateRight->rndDiffSlow = 1.5 * v;
        setParameterKVT(kLeverId, P[kLeverId]);
        speedDirty = 1;
        break;
    case kSlowSpreadId:
        settingsLeft.slowSpread = 0.5f * (v - 0.5f);
        settingsRight.slowSpread = -0.5f * (v - 0.5f);
        speedDirty = 1;
        break;
    case kLeverModeId:
        leverMode = roundToInt(2.0 * v);
        setParameterKVT(kLeverId, P[kLeverId]);
        break;
    default:
        if (id >= kFirstCalibrationParamId && id <= kLastCalibrationParamId) applyCalibration(id, v);
        break;
    }
}

}  // namespace Korventon
