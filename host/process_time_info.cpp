/*
 * Translates the host's VST 2 time record into a VST 3 context, with the VST 2 flag word deciding
 * for most fields whether the host's value or a neutral default is used. SMPTE rates go through a
 * table, and a rate without an entry withdraws the SMPTE bit from the copied state.
 */
#include "process_time_info.h"

#include <cmath>
#include <cstdint>

namespace Korventon {

namespace {

using Steinberg::Vst::FrameRate;
using Steinberg::Vst::ProcessContext;

// Both interfaces give the playing, cycle and recording bits and bits 8..15
// (system time, musical time, tempo, bar, cycle, time signature, SMPTE,
// clock) the same meaning.
constexpr uint32_t kSharedStateBits = 0xFF0E;

int64_t truncated(double v)
{
    // Casting a double outside the int64_t range is undefined, so the limit sits just inside 2^63,
    // about 9.223e18. Written as a negated range, the test also catches NaN, for which both
    // comparisons are false.
    if (!(v > -9.2e18 && v < 9.2e18)) return 0;  // NaN or out of range
    return static_cast<int64_t>(v);
}

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

struct SmpteRate {
    int32_t code;
    uint32_t framesPerSecond;
    uint32_t flags;
};

const SmpteRate kSmpteRates[] = {
    {kVstSmpte24fps, 24, 0},
    {kVstSmpte25fps, 25, 0},
    {kVstSmpte2997fps, 30, FrameRate::kPullDownRate},
    {kVstSmpte30fps, 30, 0},
    {kVstSmpte2997dfps, 30, FrameRate::kPullDownRate | FrameRate::kDropRate},
    {kVstSmpte30dfps, 30, FrameRate::kDropRate},
    {kVstSmpte239fps, 24, FrameRate::kPullDownRate},
    {kVstSmpte249fps, 25, FrameRate::kPullDownRate},
    {kVstSmpte599fps, 60, FrameRate::kPullDownRate},
    {kVstSmpte60fps, 60, 0},
};

const SmpteRate* smpteRateOf(int32_t code)
{
    for (const SmpteRate& r : kSmpteRates)
        if (r.code == code) return &r;
    return nullptr;
}

}  // namespace

void fillProcessContext(const VstTimeInfo* info, ProcessContext* context)
{
    if (!info || !context) return;
    const uint32_t f = uint32_t(info->flags);
    ProcessContext& c = *context;
    // Flags of 0x2603 become 0x2602: bit 0 lies outside the mask and is dropped.
    c.state = f & kSharedStateBits;
    c.sampleRate = info->sampleRate;
    c.projectTimeSamples = truncated(info->samplePos);
    c.systemTime = (f & kVstNanosValid) ? truncated(info->nanoSeconds) : 0;
    c.projectTimeMusic = (f & kVstPpqPosValid) ? info->ppqPos : 0.0;
    c.barPositionMusic = (f & kVstBarsValid) ? info->barStartPos : 0.0;
    c.cycleStartMusic = (f & kVstCyclePosValid) ? info->cycleStartPos : 0.0;
    c.cycleEndMusic = (f & kVstCyclePosValid) ? info->cycleEndPos : 0.0;
    c.tempo = (f & kVstTempoValid) ? finiteOr(info->tempo, 120.0) : 120.0;
    c.timeSigNumerator = (f & kVstTimeSigValid) ? info->timeSigNumerator : 4;
    c.timeSigDenominator = (f & kVstTimeSigValid) ? info->timeSigDenominator : 4;
    // Cleared before the branch, so that neither a missing nor an unknown rate leaves an earlier
    // block's pull-down or drop flag behind.
    c.frameRate.flags = 0;
    if (f & kVstSmpteValid) {
        c.smpteOffsetSubframes = info->smpteOffset;
        if (const SmpteRate* rate = smpteRateOf(info->smpteFrameRate)) {
            c.frameRate.framesPerSecond = rate->framesPerSecond;
            c.frameRate.flags = rate->flags;
        } else {
            // Film rates and unknown codes have no VST 3 form.
            c.state &= ~uint32_t(ProcessContext::kSmpteValid);
        }
    } else {
        c.smpteOffsetSubframes = 0;
        c.frameRate.framesPerSecond = 0;
    }
    c.samplesToNextClock = (c.state & ProcessContext::kClockValid) ? info->samplesToNextClock : 0;
}

}  // namespace Korventon
