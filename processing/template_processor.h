#pragma once

#include "param_tag_table.h"
#include "vibrato_records.h"

#include <cstdint>

namespace Steinberg {
namespace Vst {
struct ProcessContext;
}
}  // namespace Steinberg

namespace Korventon {

struct vibrato_pair;

// The audio processor: owns the two channels' scanner records, keeps the last
// value of every parameter id, runs the block chain (input gain and width,
// scanner, phase meter, output gain and width) and reports values back.
// A plain class without virtual functions; its fields are open to the
// wrappers that derive from it.
class TemplateProcessor
{
public:
    TemplateProcessor();
    ~TemplateProcessor();
    TemplateProcessor(const TemplateProcessor&) = delete;
    TemplateProcessor& operator=(const TemplateProcessor&) = delete;

    void setParameterKVT(long id, float value);
    void resumeKVT(double sampleRate);
    // Readies the channels and filters for a host rate as resumeKVT does, with
    // every user parameter applied again in place of the Lever alone; the
    // smoothed values stay where they are and the scanner is not restarted
    // (resumeKVT does both). Rates below 1 Hz change nothing.
    void prepareKVT(double sampleRate);
    void processReplacingKVT(float** inputs, float** outputs, int frames);
    void processDoubleReplacingKVT(double** inputs, double** outputs, int frames);
    void setSyncKVT(const Steinberg::Vst::ProcessContext* context);
    double getOutParamChangeKVT(long id) const;
    void finalizeParamChangeKVT() {}

    int getLatencySamplesKVT() const { return 0; }
    int getTailSamplesKVT() const { return 0; }
    bool canDoubleReplacingKVT() const { return true; }
    int processEventsKVT(void*) { return -1; }

    // Seeds the random speed modulation with a fixed value from now on
    // instead of the calendar time (deterministic renders).
    void setFixedRandomSeed(uint32_t seed);

    // While the engine runs, the channels' running values are kept side by
    // side in `lanes`, and stateLeft and stateRight fall behind. This brings
    // them up to date and hands them back: call it before reading or changing
    // them between blocks; the next block takes them over again.
    void releaseChannels();

    uint8_t stereoInput = 1;
    uint8_t stereoOutput = 1;
    uint8_t blockProcessed = 0;
    float paramValues[kProcessorParamSlots] = {};
    uint8_t bypassed = 0;
    uint8_t setupDirty = 0;
    uint8_t speedDirty = 0;
    uint8_t resetPending = 0;
    int32_t tempoSync = -1;
    double hostSampleRate = 0.0;
    double smoothingCoeff = 0.0;
    double inWidthTarget = 0.0, inWidth = 0.0;
    double outWidthTarget = 0.0, outWidth = 0.0;
    double outGainTarget = 0.0, outGain = 0.0;
    double inGainTarget = 0.0, inGain = 0.0;
    int32_t lockAtSlow = 0, lockAtFast = 0;
    double lockTime = 1.0;
    double lockStrength = 0.0;
    int32_t leftRightMode = 0;
    vibrato_state* stateLeft = nullptr;
    vibrato_state* stateRight = nullptr;
    vibrato_settings settingsLeft = {};
    vibrato_settings settingsRight = {};
    biquad_state* phaseMeterFilter = nullptr;
    float lockStrengthOut = 0.0f;
    double phaseDifference = 0.0;
    double phaseDifferenceSmoothed = 0.0;
    float hiEqValue = 0.0f;
    float tremoloValue = 0.0f;
    uint8_t tempoSyncOn = 0;
    int32_t leverMode = 0;
    double internalSampleRate = 0.0;
    double tempo = 120.0;
    // Bypass fades between the input and the scanner's output rather than
    // switching: the scanner's share of the output (0 while it rests, 1
    // while it runs alone), its change per frame, and whether it is on its
    // way out. Once faded out the scanner rests until Bypass is turned off
    // and it has arrived at 0; it then restarts and fades in.
    double engineShare = 1.0;
    double engineShareStep = 0.0;
    uint8_t engineFadingOut = 0;
    // Both channels' running values side by side (owned), and whether they,
    // not the channel records, hold the channels' values now.
    vibrato_pair* lanes = nullptr;
    uint8_t lanesRunning = 0;
    // The settings the channels were last designed with: a setup with the
    // same settings and no reset would change nothing, and a host hands the
    // reported values back before every block, each asking for one.
    vibrato_settings designedLeft = {};
    vibrato_settings designedRight = {};
    uint8_t designsCurrent = 0;

private:
    template <typename Sample>
    struct BlockPorts;
    template <typename Sample>
    void processBlock(Sample** inputs, Sample** outputs, int frames);
    // Frames start .. start + n of a block (n at most Capacity) through
    // input gain and width, the scanner, then the phase meter, output gain
    // and width and the bypass fade.
    template <int Capacity, typename Sample>
    void processStretch(const BlockPorts<Sample>& ports, int start, int n);
    // Where the bypass fade stands at the start of a block; false while the
    // scanner rests and the input passes unchanged.
    bool engineRunsThisBlock();
    void updateChannels();
    bool designsChanged() const;
    // The rates, the smoothing coefficient and freshly initialised channels
    // and phase meter; false (and nothing changed) for an unusable rate.
    bool startAtRate(double sampleRate);
    // Both channels set up and given their speeds, the phase meter designed.
    void setUpChannels();
    void designPhaseMeter();
};

}  // namespace Korventon
