#include "template_processor.h"

#include "b3_settings.h"
#include "flush.h"
#include "vibrato_pair.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace Korventon {

namespace {

// The id indexes paramValues without a check, so it must stay below kProcessorParamSlots.
struct DefaultValue {
    int id;
    float value;
};

// Normalized start values of the user parameters; every other one starts at 0.
// clang-format off
const DefaultValue kUserDefaults[] = {
    {kTremoloId, float(kTremoloB3)}, {kHiEqId, float(kHiEqB3)}, {kChorusMixId, float(kChorusMixB3)},
    {kVibratoModeId, 1.0f}, {kLeverId, 1.0f}, {kVibratoLpfId, 1.0f},
    {kInGainId, 0.5f}, {kInWidthId, 0.5f}, {kDriveId, 0.5f},
    {kOutWidthId, 0.5f}, {kOutGainId, 0.5f},
    {kFastLeftBaseId, 0.5f}, {kFastRightDeviationId, 0.5f}, {kFastSpreadId, 0.5f},
    {kAccelLeftBaseId, 0.5f}, {kAccelRightDeviationId, 0.5f},
    {kDecelLeftBaseId, 0.5f}, {kDecelRightDeviationId, 0.5f}, {kSlowSpreadId, 0.5f},
    {kSlowLeftBaseId, 0.0963980033993721f}, {kSlowRightDeviationId, 0.0963980033993721f},
};
// clang-format on

// The calibration values in id order from kFirstCalibrationParamId on, the ones that act on
// nothing included.
// clang-format off
constexpr float kCalibrationDefaults[] = {
    // a spare; the vibrato cells' section cutoffs, three spares, their mixes
    0.0f, 0.847f, 0.8465f, 0.847196f, 0.5f, 0.5f, 0.5f, 0.079969f, 0.114916f, 0.135684f,
    // a spare; the chorus cells' section cutoffs, three spares, their mixes
    0.5f, 0.842857f, 0.848571f, 0.842143f, 0.5f, 0.5f, 0.5f, 0.095714f, 0.114132f, 0.135714f,
    // a spare; tremolo amount and shape; three spares
    0.5f, 0.389286f, 0.5f, 0.5f, 0.0f, 0.0f,
    // the output low-passes: vibrato frequency and Q, chorus frequency and Q
    0.403541f, 0.360714f, 0.435f, 0.214286f,
    // vibrato shelf frequency, Q, gain; chorus shelf frequency, Q, gain; dry shelf likewise
    0.642261f, 0.285714f, 0.8f, 0.561306f, 0.217857f, 0.50001f, 0.609286f, 0.139286f, 0.877823f,
    // vibrato wet and chorus levels, vibrato and chorus drives
    0.569892f, 0.536239f, 0.2465820014476776f, 0.2465820014476776f,
    // three spares; the lock enables at SLOW and FAST, the lock time, the rest brake
    0.0f, 0.605265f, 0.605265f, 1.0f, 1.0f, 0.5f, 1.0f,
};
// clang-format on
static_assert(std::size(kCalibrationDefaults) ==
              kLastCalibrationParamId - kFirstCalibrationParamId + 1);

// The cell pointers are borrowed: the channel owns its two shelves but not the histories, which
// deleteChannelState therefore leaves alone.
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
double* newCellHistories() { return new double[kCellStride * kLineSections](); }

// 0 is a real mode and configuration (V1 and B3), so both start at -1, outside the numbered
// choices.
void prepareSettings(vibrato_settings& s)
{
    s.mode = -1;
    s.configuration = -1;
    s.stop = -1;
    s.slowSpread = 0.0f;
    s.fastSpread = 0.0f;
}

// Host frames per pass of the block's stages (input, scanner, output): the
// pass's five buffers of one value per frame stay in the first-level cache.
constexpr int kBlockStageFrames = 128;

// How long Bypass takes to fade the scanner out or in.
constexpr double kBypassFadeSeconds = 0.03;

// Keeps denormal arithmetic out of the block by setting flush-to-zero and
// denormals-are-zero, and restores the host's mode afterwards.
class DenormalGuard
{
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
    for (const DefaultValue& d : kUserDefaults) paramValues[d.id] = d.value;
    std::copy(std::begin(kCalibrationDefaults), std::end(kCalibrationDefaults),
              paramValues + kFirstCalibrationParamId);

    phaseMeterFilter = new biquad_state{};
    lanes = new vibrato_pair();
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
    delete lanes;
}

void TemplateProcessor::releaseChannels()
{
    if (!lanesRunning) return;
    vibrato_pair_publish(lanes, stateLeft, stateRight);
    lanesRunning = 0;
}

void TemplateProcessor::setFixedRandomSeed(uint32_t seed)
{
    releaseChannels();
    for (vibrato_state* s : {stateLeft, stateRight}) {
        s->useFixedSeed = 1;
        s->fixedSeed = seed;
        s->randomSeed = seed;
    }
}

// Designed for the host rate, not the line rate, because the meter filter runs once per host
// frame.
void TemplateProcessor::designPhaseMeter()
{
    biquad_setup(biquad_params{5.0, 0.5, 0.0, kBiquadLowPass, 0.0}, phaseMeterFilter, 1,
                 hostSampleRate);
}

void TemplateProcessor::resumeKVT(double sampleRate)
{
    // Jumping to the targets avoids a ramp from stale values when playback starts. It happens even
    // if the rate is then refused.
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

    releaseChannels();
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
    designedLeft = settingsLeft;
    designedRight = settingsRight;
    designsCurrent = 1;
}

bool TemplateProcessor::designsChanged() const
{
    return !designsCurrent || std::memcmp(&designedLeft, &settingsLeft, sizeof settingsLeft) != 0 ||
           std::memcmp(&designedRight, &settingsRight, sizeof settingsRight) != 0;
}

void TemplateProcessor::updateChannels()
{
    if (!(internalSampleRate > 0.0)) return;
    if (speedDirty) {
        releaseChannels();
        vibrato_set_speed(&settingsLeft, stateLeft, resetPending, internalSampleRate);
        vibrato_set_speed(&settingsRight, stateRight, resetPending, internalSampleRate);
        speedDirty = 0;
    }
    if (setupDirty && (resetPending || designsChanged())) {
        releaseChannels();
        vibrato_setup(&settingsLeft, stateLeft, resetPending, internalSampleRate, hostSampleRate);
        vibrato_setup(&settingsRight, stateRight, resetPending, internalSampleRate, hostSampleRate);
        designPhaseMeter();
        designedLeft = settingsLeft;
        designedRight = settingsRight;
        designsCurrent = 1;
    }
    setupDirty = 0;
    resetPending = 0;
}

// The host's buffers of a block, and which of them the block reads and writes.
template <typename Sample>
struct TemplateProcessor::BlockPorts {
    const Sample* in0;
    const Sample* in1;  // in0 again unless the right input is read
    Sample* out0;
    Sample* out1;  // nullptr unless the right output is written
    bool readRight;
};

template <typename Sample>
void TemplateProcessor::processBlock(Sample** inputs, Sample** outputs, int frames)
{
    blockProcessed = 1;
    if (!inputs || !outputs || !inputs[0] || !outputs[0] || frames < 0) return;
    const bool readRight = stereoInput && stereoOutput && inputs[1];
    const bool writeRight = stereoOutput && outputs[1];
    const BlockPorts<Sample> ports = {inputs[0], readRight ? inputs[1] : inputs[0], outputs[0],
                                      writeRight ? outputs[1] : nullptr, readRight};

    // Bypassed, or not started yet (no rate, no channels set up): the input
    // passes unchanged.
    if (!(internalSampleRate > 0.0) || !engineRunsThisBlock()) {
        for (int i = 0; i < frames; ++i) {
            const Sample a = ports.in0[i], b = ports.in1[i];
            ports.out0[i] = a;
            if (ports.out1) ports.out1[i] = b;
        }
        return;
    }

    DenormalGuard guard;
    // Settings wait while the scanner fades out, as they wait while it rests.
    if (!engineFadingOut && (speedDirty | setupDirty | resetPending)) updateChannels();
    if (!lanesRunning) {
        vibrato_pair_adopt(lanes, stateLeft, stateRight);
        lanesRunning = 1;
    }

    // A host that splits its blocks at every automation point hands over
    // blocks of one frame: they get a stretch built for one frame, without
    // the loops and buffers of a long one.
    if (frames == 1) {
        processStretch<1>(ports, 0, 1);
        return;
    }
    for (int start = 0; start < frames; start += kBlockStageFrames)
        processStretch<kBlockStageFrames>(ports, start,
                                          std::min(kBlockStageFrames, frames - start));
}

template <int Capacity, typename Sample>
void TemplateProcessor::processStretch(const BlockPorts<Sample>& ports, int start, int n)
{
    const Sample* in0 = ports.in0;
    const Sample* in1 = ports.in1;
    Sample* out0 = ports.out0;
    Sample* out1 = ports.out1;
    const bool readRight = ports.readRight;
    const double c = smoothingCoeff;
    const double shareTarget = engineFadingOut ? 0.0 : 1.0;

    double l[Capacity], r[Capacity], distance[Capacity];
    double gains[Capacity], widths[Capacity];
    double smoothedInGain = inGain, smoothedInWidth = inWidth;
    double smoothedOutGain = outGain, smoothedOutWidth = outWidth;
    for (int k = 0; k < n; ++k) {
        const int i = start + k;
        smoothedInGain = flush(smoothedInGain + (inGainTarget - smoothedInGain) * c);
        smoothedInWidth = flush(smoothedInWidth + (inWidthTarget - smoothedInWidth) * c);
        smoothedOutGain = flush(smoothedOutGain + (outGainTarget - smoothedOutGain) * c);
        smoothedOutWidth = flush(smoothedOutWidth + (outWidthTarget - smoothedOutWidth) * c);
        gains[k] = smoothedOutGain;
        widths[k] = smoothedOutWidth;

        double a = double(in0[i]);
        double b = double(in1[i]);
        // A non-finite sample would poison every recursion of the line for good.
        if (!std::isfinite(a)) a = 0.0;
        if (!std::isfinite(b)) b = 0.0;
        a *= smoothedInGain;
        b = readRight ? b * smoothedInGain : a;

        const double mid = (a + b) * 0.5;
        const double side = (a - b) * smoothedInWidth;
        l[k] = mid + side;
        r[k] = mid - side;
    }

    inGain = smoothedInGain;
    inWidth = smoothedInWidth;
    outGain = smoothedOutGain;
    outWidth = smoothedOutWidth;

    vibrato_process_block(lanes, stateLeft, stateRight, l, r, distance, n);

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
    // Stored even while sync is off, so the current tempo is there when sync is switched on.
    tempo = t;
    if (tempoSyncOn) {
        // Sending the stored values again lets the synced settings follow the new tempo.
        setParameterKVT(kLeverId, paramValues[kLeverId]);
        setParameterKVT(kAccelLeftBaseId, paramValues[kAccelLeftBaseId]);
        setParameterKVT(kDecelLeftBaseId, paramValues[kDecelLeftBaseId]);
    }
}

}  // namespace Korventon
