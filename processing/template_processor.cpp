#include "template_processor.h"

#include "flush.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace Korventon {

namespace {

struct DefaultValue {
    int id;
    float value;
};

// Normalized start values; every other slot starts at 0.
const DefaultValue kDefaults[] = {
    {5, 0.4252859950065613f}, {6, 0.75f}, {7, 0.36f}, {8, 1.0f}, {9, 1.0f}, {16, 1.0f},
    {12, 0.5f}, {13, 0.5f}, {14, 0.5f}, {17, 0.5f}, {18, 0.5f}, {20, 0.5f}, {21, 0.5f},
    {25, 0.5f}, {26, 0.5f}, {27, 0.5f}, {28, 0.5f}, {29, 0.5f}, {35, 0.5f},
    {30, 0.0963980033993721f}, {31, 0.0963980033993721f},
    {217, 0.847f}, {218, 0.8465f}, {219, 0.847196f},
    {220, 0.5f}, {221, 0.5f}, {222, 0.5f}, {226, 0.5f},
    {223, 0.079969f}, {224, 0.114916f}, {225, 0.135684f},
    {227, 0.842857f}, {228, 0.848571f}, {229, 0.842143f},
    {230, 0.5f}, {231, 0.5f}, {232, 0.5f}, {236, 0.5f},
    {233, 0.095714f}, {234, 0.114132f}, {235, 0.135714f},
    {237, 0.389286f}, {238, 0.5f}, {239, 0.5f},
    {242, 0.403541f}, {243, 0.360714f}, {244, 0.435f}, {245, 0.214286f},
    {246, 0.642261f}, {247, 0.285714f}, {248, 0.8f},
    {249, 0.561306f}, {250, 0.217857f}, {251, 0.50001f},
    {252, 0.609286f}, {253, 0.139286f}, {254, 0.877823f},
    {255, 0.569892f}, {256, 0.536239f},
    {257, 0.2465820014476776f}, {258, 0.2465820014476776f},
    {260, 0.605265f}, {261, 0.605265f},
    {262, 1.0f}, {263, 1.0f}, {265, 1.0f}, {264, 0.5f},
};

vibrato_state* newChannelState(double* cellInputs, double* cellAllpassOutputs)
{
    vibrato_state* s = new vibrato_state{};
    s->cellInputs = cellInputs;
    s->cellAllpassOutputs = cellAllpassOutputs;
    s->dryShelf = new biquad_state{};
    s->inputShelf = new biquad_state{};
    return s;
}

void deleteChannelState(vibrato_state* s)
{
    delete s->inputShelf;
    delete s->dryShelf;
    delete s;
}

// Both channels' cell histories in one block, interleaved left and right.
double* newCellHistories()
{
    return new double[kCellStride * kLineSections]();
}

void prepareSettings(vibrato_settings& s)
{
    s.mode = -1;
    s.configuration = -1;
    s.stop = -1;
    s.slowSpread = 0.0f;
    s.fastSpread = 0.0f;
}

// Frames per pass of the block's stages.
constexpr int kStageFrames = 128;

// How long Bypass takes to fade the scanner out or in.
constexpr double kBypassFadeSeconds = 0.03;

// Keeps denormal arithmetic out of the block by setting flush-to-zero and
// denormals-are-zero, and restores the host's mode afterwards.
class DenormalGuard {
public:
#if defined(__SSE__)
    // Writing the control register is slow: only when the host's mode lacks
    // the two flags.
    DenormalGuard() : saved_(_mm_getcsr())
    {
        if ((saved_ & kFlags) != kFlags) _mm_setcsr(saved_ | kFlags);
    }
    ~DenormalGuard()
    {
        if ((saved_ & kFlags) != kFlags) _mm_setcsr(saved_);
    }

private:
    static constexpr unsigned kFlags = 0x8040u;
    unsigned saved_;
#endif
};

}  // namespace

TemplateProcessor::TemplateProcessor()
{
    for (const DefaultValue& d : kDefaults) paramValues[d.id] = d.value;

    phaseMeterFilter = new biquad_state{};
    double* inputs = newCellHistories();
    double* outputs = newCellHistories();
    stateLeft = newChannelState(inputs, outputs);
    stateRight = newChannelState(inputs + 1, outputs + 1);
    prepareSettings(settingsLeft);
    prepareSettings(settingsRight);
    vibrato_init(stateLeft);
    vibrato_init(stateRight);

    for (int id = 0; id < kNumUserParams; ++id) setParameterKVT(id, paramValues[id]);
    for (int id = kFirstCalibrationParamId; id <= kLastCalibrationParamId; ++id)
        setParameterKVT(id, paramValues[id]);
    for (int id = 0; id < kNumUserParams; ++id) setParameterKVT(id, paramValues[id]);
}

TemplateProcessor::~TemplateProcessor()
{
    delete[] stateLeft->cellInputs;
    delete[] stateLeft->cellAllpassOutputs;
    deleteChannelState(stateLeft);
    deleteChannelState(stateRight);
    delete phaseMeterFilter;
}

void TemplateProcessor::setFixedRandomSeed(uint32_t seed)
{
    for (vibrato_state* s : {stateLeft, stateRight}) {
        s->useFixedSeed = 1;
        s->fixedSeed = seed;
        s->randomSeed = seed;
    }
}

void TemplateProcessor::designPhaseMeter()
{
    biquad_setup(biquad_params{5.0, 0.5, 0.0, kBiquadLowPass, 0.0}, phaseMeterFilter, 1,
                 hostSampleRate);
}

void TemplateProcessor::resumeKVT(double sampleRate)
{
    inGain = inGainTarget;
    inWidth = inWidthTarget;
    outGain = outGainTarget;
    outWidth = outWidthTarget;
    if (!startAtRate(sampleRate)) return;
    setParameterKVT(kLeverId, paramValues[kLeverId]);
    setUpChannels();
    vibrato_resume(stateLeft);
    vibrato_resume(stateRight);
}

void TemplateProcessor::prepareKVT(double sampleRate)
{
    if (!startAtRate(sampleRate)) return;
    for (int id = 0; id < kNumUserParams; ++id) setParameterKVT(id, paramValues[id]);
    setUpChannels();
}

bool TemplateProcessor::startAtRate(double sampleRate)
{
    if (!(sampleRate >= 1.0) || !std::isfinite(sampleRate)) return false;

    hostSampleRate = sampleRate;
    // The rate the line really runs at, also below 44.1 and above 384 kHz,
    // so that speeds, corners and delays are the same at every host rate.
    internalSampleRate = vibrato_line_rate(sampleRate);
    smoothingCoeff = 1.0 - std::exp(-1.0 / (0.02 * sampleRate));
    // A start is a restart: no fade.
    engineShare = bypassed ? 0.0 : 1.0;
    engineFadingOut = bypassed;
    engineShareStep = 1.0 / (kBypassFadeSeconds * sampleRate);

    biquad_init(phaseMeterFilter);
    vibrato_init(stateLeft);
    vibrato_init(stateRight);
    return true;
}

void TemplateProcessor::setUpChannels()
{
    vibrato_setup(&settingsLeft, stateLeft, 1, internalSampleRate, hostSampleRate);
    vibrato_setup(&settingsRight, stateRight, 1, internalSampleRate, hostSampleRate);
    vibrato_set_speed(&settingsLeft, stateLeft, 1, internalSampleRate);
    vibrato_set_speed(&settingsRight, stateRight, 1, internalSampleRate);
    designPhaseMeter();
}

void TemplateProcessor::updateChannels()
{
    if (!(internalSampleRate > 0.0)) return;
    if (speedDirty) {
        vibrato_set_speed(&settingsLeft, stateLeft, resetPending, internalSampleRate);
        vibrato_set_speed(&settingsRight, stateRight, resetPending, internalSampleRate);
        speedDirty = 0;
    }
    if (setupDirty) {
        vibrato_setup(&settingsLeft, stateLeft, resetPending, internalSampleRate, hostSampleRate);
        vibrato_setup(&settingsRight, stateRight, resetPending, internalSampleRate,
                      hostSampleRate);
        designPhaseMeter();
        setupDirty = 0;
    }
    resetPending = 0;
}

template <typename Sample>
void TemplateProcessor::processBlock(Sample** inputs, Sample** outputs, int frames)
{
    blockProcessed = 1;
    if (!inputs || !outputs || !inputs[0] || !outputs[0] || frames < 0) return;
    const bool readRight = stereoInput && stereoOutput && inputs[1];
    const bool writeRight = stereoOutput && outputs[1];
    const Sample* in0 = inputs[0];
    const Sample* in1 = readRight ? inputs[1] : inputs[0];
    Sample* out0 = outputs[0];
    Sample* out1 = writeRight ? outputs[1] : nullptr;

    // Bypassed, or not started yet: the input passes unchanged.
    const bool started = stateLeft->stereoFunction != nullptr && internalSampleRate > 0.0;
    if (!started || !engineRunsThisBlock()) {
        for (int i = 0; i < frames; ++i) {
            const Sample a = in0[i], b = in1[i];
            out0[i] = a;
            if (out1) out1[i] = b;
        }
        return;
    }

    DenormalGuard guard;
    // Settings wait while the scanner fades out, as they wait while it rests.
    if (!engineFadingOut) updateChannels();

    // The block runs in stages over stretches of frames: input gain and
    // width, the scanner, then the phase meter, output gain and width.
    const double c = smoothingCoeff;
    const double shareTarget = engineFadingOut ? 0.0 : 1.0;
    for (int start = 0; start < frames; start += kStageFrames) {
        const int n = std::min(kStageFrames, frames - start);
        double l[kStageFrames], r[kStageFrames], distance[kStageFrames];
        double gains[kStageFrames], widths[kStageFrames];
        // The four smoothers side by side: input gain, input width, output
        // gain, output width.
        typedef double v4 __attribute__((vector_size(32)));
        v4 smoothed = {inGain, inWidth, outGain, outWidth};
        const v4 targets = {inGainTarget, inWidthTarget, outGainTarget, outWidthTarget};
        for (int k = 0; k < n; ++k) {
            const int i = start + k;
            smoothed = flush(smoothed + (targets - smoothed) * c);
            const double gainIn = smoothed[0], widthIn = smoothed[1];
            gains[k] = smoothed[2];
            widths[k] = smoothed[3];

            double a = double(in0[i]);
            double b = double(in1[i]);
            // A non-finite sample would poison every recursion of the line for good.
            if (!std::isfinite(a)) a = 0.0;
            if (!std::isfinite(b)) b = 0.0;
            a *= gainIn;
            b = readRight ? b * gainIn : a;

            const double mid = (a + b) * 0.5;
            const double side = (a - b) * widthIn;
            l[k] = mid + side;
            r[k] = mid - side;
        }

        inGain = smoothed[0];
        inWidth = smoothed[1];
        outGain = smoothed[2];
        outWidth = smoothed[3];

        vibrato_process_block(stateLeft, stateRight, l, r, distance, n);

        for (int k = 0; k < n; ++k) {
            const int i = start + k;
            phaseDifferenceSmoothed = biquad_process_simple(phaseMeterFilter, distance[k]);

            const double lo = l[k] * gains[k], ro = r[k] * gains[k];
            const double mid = (lo + ro) * 0.5;
            const double side = (lo - ro) * widths[k];
            double y0, y1;
            if (out1) {
                y0 = mid + side;
                y1 = mid - side;
            } else {
                y0 = 0.5 * (mid + side) + 0.5 * (mid - side);
                y1 = 0.0;
            }
            if (engineShare != shareTarget) {
                engineShare = shareTarget > engineShare ? std::min(1.0, engineShare + engineShareStep)
                                                        : std::max(0.0, engineShare - engineShareStep);
            }
            if (engineShare < 1.0) {
                const double dryA = double(in0[i]), dryB = double(in1[i]);
                y0 = engineShare > 0.0 ? dryA + (y0 - dryA) * engineShare : dryA;
                y1 = engineShare > 0.0 ? dryB + (y1 - dryB) * engineShare : dryB;
            }
            out0[i] = Sample(y0);
            if (out1) out1[i] = Sample(y1);
        }
        if (n > 0) phaseDifference = distance[n - 1];
    }
}

bool TemplateProcessor::engineRunsThisBlock()
{
    if (bypassed) {
        engineFadingOut = 1;
        return engineShare > 0.0;
    }
    // Arrived at rest with Bypass off: restart (the pending reset clears the
    // lines, which hold what they held when they stopped) and fade in.
    if (engineShare <= 0.0) engineFadingOut = 0;
    return true;
}

void TemplateProcessor::processReplacingKVT(float** inputs, float** outputs, int frames)
{
    processBlock(inputs, outputs, frames);
}

void TemplateProcessor::processDoubleReplacingKVT(double** inputs, double** outputs, int frames)
{
    processBlock(inputs, outputs, frames);
}

void TemplateProcessor::setSyncKVT(const Steinberg::Vst::ProcessContext* context)
{
    using Steinberg::Vst::ProcessContext;
    if (!context) return;
    if (!(context->state & (ProcessContext::kProjectTimeMusicValid | ProcessContext::kTempoValid)))
        return;
    const double t = context->tempo;
    // A tempo of 0 or below (or no number at all) would stop or reverse the
    // synced speeds: keep the last valid tempo.
    if (!(t > 0.0) || !std::isfinite(t) || t == tempo) return;
    tempo = t;
    if (tempoSyncOn) {
        setParameterKVT(kLeverId, paramValues[kLeverId]);
        setParameterKVT(kAccelLeftBaseId, paramValues[kAccelLeftBaseId]);
        setParameterKVT(kDecelLeftBaseId, paramValues[kDecelLeftBaseId]);
    }
}

double TemplateProcessor::getOutParamChangeKVT(long id) const
{
    const double h = hiEqValue;
    switch (id) {
    case kTremoloEchoParamId:
        return tremoloValue;
    case kVibratoHiEqEchoParamId:
        return h < 0.5 ? h : 1.4 - 2.025 * std::exp(-1.6218604324326575 * h);
    case kDryShelfEchoParamId:
        return h < 0.5 ? h : 1.05839 - 5.33993 * std::exp(-4.51582 * h);
    case kVibratoDriveEchoParamId:
    case kChorusDriveEchoParamId:
        return 0.11970220820189274 * (std::exp(2.2358109832055773 * paramValues[kDriveId]) - 1.0);
    case kPhaseLockOutParamId:
        return lockStrengthOut;
    case kPhaseDifferenceOutParamId:
        return 1.0 - phaseDifferenceSmoothed;
    case kTempoOutParamId:
        return tempo;
    default:
        break;
    }
    if (id >= kStatorWeightsLeftOutParamId && id < kStatorWeightsLeftOutParamId + kStatorCount)
        return stateLeft->statorWeights.weight[id - kStatorWeightsLeftOutParamId];
    if (id >= kStatorWeightsRightOutParamId && id < kStatorWeightsRightOutParamId + kStatorCount)
        return stateRight->statorWeights.weight[id - kStatorWeightsRightOutParamId];
    return kNoParamChange;
}

}  // namespace Korventon
