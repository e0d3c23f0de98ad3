// The traffic inside the plug-in object: the mailbox, the controller's edits
// reaching the host, the block cycle with time information and reported
// values, and MIDI control changes.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Korventon;
using Korventon::KVTEffectWrapper;

namespace {

// The low half of the status byte is the channel counted from zero, so 0xB3 is a control change on
// channel 4.
VstMidiEvent controlChange(unsigned status, unsigned controller, unsigned value)
{
    VstMidiEvent e{};
    e.type = kVstMidiType;
    e.byteSize = sizeof e;
    e.midiData[0] = char(status);
    e.midiData[1] = char(controller);
    e.midiData[2] = char(value);
    return e;
}

// Takes the event by value because the list holds a plain pointer to it, which stays good for the
// length of the call.
void send(KVTEffectWrapper& effect, VstMidiEvent event)
{
    VstEvents events{};
    events.numEvents = 1;
    events.events[0] = reinterpret_cast<VstEvent*>(&event);
    EXPECT_EQ(effect.processEvents(&events), 1);
}

}  // namespace

TEST(Mailbox, OnlyTheLastValueOfAnIdReachesTheProcessorAndBadIdsNone)
{
    Plugin p;
    p.block();
    p.effect->setParameter(Korventon::kOutGainId, 0.2f);
    p.effect->setParameter(Korventon::kOutGainId, 0.7f);
    // Bad ids are sent after the good value, so one that strayed into its slot would show as 0.5.
    for (VstInt32 bad : {-1, -100000, 315, 400, 1 << 30}) p.effect->setParameter(bad, 0.5f);
    EXPECT_FLOAT_EQ(p.effect->getParameter(Korventon::kOutGainId), 0.7f);
    EXPECT_EQ(p.effect->getParameter(-1), 0.0f);
    p.block();
    EXPECT_FLOAT_EQ(p.effect->paramValues[Korventon::kOutGainId], 0.7f);
}

TEST(Edits, TheControllersEditsReachTheHostAndTheMailbox)
{
    Plugin p;
    p.block();
    p.host.events.clear();
    p.effect->setParamAuto(5, 0.3);
    const auto begins = p.host.of(audioMasterBeginEdit), automates = p.host.of(audioMasterAutomate),
               ends = p.host.of(audioMasterEndEdit);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].index, 5);
    ASSERT_EQ(automates.size(), 1u);
    EXPECT_EQ(automates[0].index, 5);
    EXPECT_FLOAT_EQ(automates[0].value, 0.3f);
    ASSERT_EQ(ends.size(), 1u);

    p.host.events.clear();
    p.effect->performEdit(500, 0.5);
    EXPECT_TRUE(p.host.events.empty());
    // Id 100 is accepted where 500 was not, yet it goes to the mailbox without an automation call
    // to the host.
    p.effect->performEdit(100, 0.5);
    EXPECT_TRUE(p.host.of(audioMasterAutomate).empty());
    EXPECT_TRUE(p.effect->pendingParamChanges.hasPending());
    p.block();

    // A block leaves its reported values pending, so the mailbox is emptied by hand; otherwise the
    // check below could not tell whether id 317 had posted anything.
    p.effect->pendingParamChanges.drain([](long, float) {});
    p.effect->setParamNormalized(317, 0.0);  // a preset-bar notification
    EXPECT_FALSE(p.effect->pendingParamChanges.hasPending());

    p.host.events.clear();
    p.effect->setPresetNo(3);
    const auto presetBegins = p.host.of(audioMasterBeginEdit);
    ASSERT_FALSE(presetBegins.empty());
    EXPECT_EQ(presetBegins.back().index, 0);
    EXPECT_EQ(p.host.of(audioMasterEndEdit).back().index, 0);
}

TEST(BlockCycle, ReportedValuesComeBackThroughTheMailboxEveryBlock)
{
    Plugin p;
    p.block();
    // Values reported in one block wait in the mailbox and are taken up by the next, which is why
    // the tempo is looked for after the second block.
    EXPECT_TRUE(p.effect->pendingParamChanges.hasPending());
    EXPECT_EQ(p.effect->blockProcessed, 0);
    p.block();
    EXPECT_DOUBLE_EQ(p.effect->paramValues[Korventon::kTempoOutParamId], 120.0);
}

TEST(BlockCycle, TheHostsTimeInformationReachesTheProcessor)
{
    Plugin p;
    p.host.time.tempo = 140.0;
    p.host.time.flags = kVstTempoValid | kVstPpqPosValid | kVstTransportPlaying;
    p.host.time.ppqPos = 8.5;
    p.block();
    EXPECT_DOUBLE_EQ(p.effect->processContext->tempo, 140.0);
    EXPECT_DOUBLE_EQ(p.effect->processContext->projectTimeMusic, 8.5);
    EXPECT_DOUBLE_EQ(p.effect->tempo, 140.0);

    p.host.giveTime = false;  // no time information: the record stays
    p.block();
    EXPECT_DOUBLE_EQ(p.effect->processContext->tempo, 140.0);

    p.host.giveTime = true;
    // The tempo field still holds 140, but its valid flag is gone, so the processor gets 120 and
    // 4/4 instead.
    p.host.time.flags = kVstSmpteValid;
    p.host.time.smpteFrameRate = kVstSmpteFilm35mm;
    p.block();
    EXPECT_DOUBLE_EQ(p.effect->processContext->tempo, 120.0);
    EXPECT_EQ(p.effect->processContext->timeSigNumerator, 4);
    EXPECT_EQ(p.effect->processContext->timeSigDenominator, 4);
    // The 35 mm film rate is not passed on: the valid bit is cleared despite the host's flag.
    EXPECT_EQ(p.effect->processContext->state & Steinberg::Vst::ProcessContext::kSmpteValid, 0u);
    p.host.time.smpteFrameRate = kVstSmpte2997dfps;
    p.block();
    EXPECT_EQ(p.effect->processContext->frameRate.framesPerSecond, 30u);
    // 29.97 drop-frame counts as 30 frames with the pull-down bit (1) and the drop bit (2) set.
    EXPECT_EQ(p.effect->processContext->frameRate.flags, 3u);
}

TEST(Midi, ControlChangesOnTheReceiveChannelDriveTheirParameter)
{
    Plugin p;
    p.effect->attachMidi(Korventon::kOutGainId, 20);
    // Setting 4 picks channel 4; further down, 17 takes any channel and 0 turns receiving off.
    p.effect->setParamNormalized(Korventon::kMidiChannelParamId, Korventon::channelToNormalized(4));
    auto outGain = [&] { return p.effect->getParamNormalized(Korventon::kOutGainId); };

    send(*p.effect, controlChange(0xB3, 20, 127));
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    // From here each message to be ignored carries 0, so a gain still at 1.0 proves it had no
    // effect.
    send(*p.effect, controlChange(0xB4, 20, 0));  // channel 5: not ours
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    send(*p.effect, controlChange(0x93, 20, 0));  // a note-on is never a controller
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    // 0x94 is 148; cut to seven bits it would become 20, the attached controller.
    send(*p.effect, controlChange(0xB3, 0x94, 0));  // no such controller number
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    send(*p.effect, controlChange(0xB3, 20, 0));
    EXPECT_DOUBLE_EQ(outGain(), 0.0);
    EXPECT_EQ(int(p.effect->midiLearn.lastCC), 20);

    p.effect->setParamNormalized(Korventon::kMidiChannelParamId,
                                 Korventon::channelToNormalized(17));
    send(*p.effect, controlChange(0xBF, 20, 127));  // any channel
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    p.effect->setParamNormalized(Korventon::kMidiChannelParamId, Korventon::channelToNormalized(0));
    send(*p.effect, controlChange(0xB3, 20, 0));  // receiving off
    EXPECT_DOUBLE_EQ(outGain(), 1.0);
    EXPECT_EQ(p.effect->processEvents(nullptr), 1);
}

TEST(BlockCycle, SingleAndDoublePrecisionAgree)
{
    // Two instances, since each carries its own processing state through the eight blocks of 256
    // samples; input and output share a buffer, so the input is overwritten.
    Plugin a, b;
    const int n = 2048;
    std::vector<float> fl(n), fr(n);
    std::vector<double> dl(n), dr(n);
    // The double is assigned first and then narrowed, so both runs start from the same sine to
    // within float rounding.
    for (int i = 0; i < n; ++i) fl[i] = fr[i] = float(dl[i] = dr[i] = 0.4 * std::sin(0.03 * i));
    for (int pos = 0; pos < n; pos += 256) {
        float* f[2] = {fl.data() + pos, fr.data() + pos};
        double* d[2] = {dl.data() + pos, dr.data() + pos};
        a.effect->processReplacing(f, f, 256);
        b.effect->processDoubleReplacing(d, d, 256);
    }
    for (int i = 0; i < n; ++i) ASSERT_NEAR(fl[i], dl[i], 1e-5) << i;
}
