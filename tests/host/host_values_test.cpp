// Values a host sets: what it hears is what it reads back, whatever it sends,
// and every index reaches the controller.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Korventon;

namespace {

// Compares what setParameter does with what getParameter reports. One test runs two plug-ins side
// by side, sends a bad value to the first and the first's read-back to the second, and expects
// identical samples. The other uses an index beyond the processor's, which must change the
// controller's MIDI channel and leave pendingParamChanges empty. render keeps the sine's phase in
// the caller's variable, so the input goes on without a jump from one call to the next.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A 220 Hz sine of amplitude 0.5 through the plug-in, both channels.
std::vector<float> render(Plugin& p, int frames, int& phase)
{
    std::vector<float> out;
    const int block = 256;
    std::vector<float> l(block), r(block);
    // Works in whole blocks, so frames is rounded up to a multiple of 256; 1024 and 4096 make 4
    // and 16 blocks.
    for (int pos = 0; pos < frames; pos += block) {
        for (int i = 0; i < block; ++i, ++phase)
            l[i] = r[i] =
                float(0.5 * std::sin(2.0 * 3.14159265358979323846 * 220.0 * phase / 48000.0));
        // Input and output share the buffers, so each block's sine is written anew before
        // processing.
        float* io[2] = {l.data(), r.data()};
        p.effect->processReplacing(io, io, block);
        // Blocks of left and right alternate, so an index in the result is not a frame number: 256
        // is the first right sample.
        out.insert(out.end(), l.begin(), l.end());
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

// The first sample where two renders part, or -1.
long firstDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    // Compares exactly, without tolerance. A NaN differs even from another NaN.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return long(i);
    // When one render is the start of the other, they part at the shorter one's length.
    return a.size() == b.size() ? -1 : long(std::min(a.size(), b.size()));
}

}  // namespace

TEST(HostValues, ABadValueSoundsAsTheValueTheHostReadsBack)
{
    const struct {
        const char* name;
        VstInt32 id;
        float start;
    } params[] = {{"InGain", Korventon::kInGainId, 0.3f},
                  {"OutGain", Korventon::kOutGainId, 0.3f},
                  {"VibrLPF", Korventon::kVibratoLpfId, 0.3f},
                  {"Bypass", Korventon::kBypassId, 1.0f},
                  {"Stop", Korventon::kStopId, 0.0f}};
    const float bad[] = {kNaN, kInf, -kInf, 3.5f, -0.75f};
    for (const auto& param : params) {
        for (float value : bad) {
            // Two plug-ins alike; one is sent the bad value, the other the
            // value the first then reports.
            Plugin sent, reported;
            int phaseSent = 0, phaseReported = 0;
            for (Plugin* p : {&sent, &reported}) {
                p->effect->setParameter(Korventon::kVibratoModeId, 0.4f);  // V2
                p->effect->setParameter(param.id, param.start);
            }
            // Both run on the starting value first, so the value under test arrives in the middle
            // of a sound with equal history.
            render(sent, 1024, phaseSent);
            render(reported, 1024, phaseReported);
            sent.effect->setParameter(param.id, value);
            const float readBack = sent.effect->getParameter(param.id);
            // A NaN read back fails this too, because comparisons with NaN are false.
            EXPECT_GE(readBack, 0.0f) << param.name << " " << value;
            EXPECT_LE(readBack, 1.0f) << param.name << " " << value;
            reported.effect->setParameter(param.id, readBack);
            const std::vector<float> a = render(sent, 4096, phaseSent);
            const std::vector<float> b = render(reported, 4096, phaseReported);
            ASSERT_TRUE(allFinite(a)) << param.name << " " << value;
            EXPECT_EQ(firstDifference(a, b), -1)
                << param.name << " " << value << " read back as " << readBack;
        }
    }
}

TEST(HostValues, IndicesAboveTheProcessorsReachTheControllerOnly)
{
    Plugin p;
    p.block();
    // Throws away what is still queued, so the hasPending checks below see only this test's
    // writes.
    p.effect->pendingParamChanges.drain([](long, float) {});
    const VstInt32 channel = VstInt32(Korventon::kMidiChannelParamId);
    // The channel reads back as the middle of one of 18 steps: 17 gives 17.5 / 18 and 4 gives 4.5
    // / 18 = 0.25.
    EXPECT_FLOAT_EQ(p.effect->getParameter(channel), 17.5f / 18.0f);  // OMNI

    p.effect->setParameter(channel, float(Korventon::channelToNormalized(4)));
    EXPECT_FALSE(p.effect->pendingParamChanges.hasPending());
    EXPECT_EQ(p.effect->midiMap()->midiChannel, 4);
    EXPECT_FLOAT_EQ(p.effect->getParameter(channel), 4.5f / 18.0f);
    p.effect->setParameter(channel, kNaN);  // refused like any other bad value
    EXPECT_EQ(p.effect->midiMap()->midiChannel, 4);
    // Too large is limited where NaN is refused: 7.0 lands on the top step, 17, while NaN left
    // channel 4 in place.
    p.effect->setParameter(channel, 7.0f);
    EXPECT_EQ(p.effect->midiMap()->midiChannel, 17);

    // Negative indices name no parameter: the write changes nothing checked here and the read
    // answers 0.
    for (VstInt32 index : {-1, -327, -100000}) {
        p.effect->setParameter(index, 0.5f);
        EXPECT_EQ(p.effect->getParameter(index), 0.0f) << index;
    }
    EXPECT_FALSE(p.effect->pendingParamChanges.hasPending());
    EXPECT_EQ(p.effect->midiMap()->midiChannel, 17);
}
