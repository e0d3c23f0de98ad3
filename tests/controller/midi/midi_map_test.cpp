// The MIDI controller map, its id encodings, learn and forget, and the MIDI
// controller parameters a VST 3 host routes control changes through.
#include "midi/midi_cc_map.h"
#include "param_tag_table.h"
#include "recording_controller.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

namespace {

// Drives a started controller through its parameters, as a host would, and checks the MIDI map
// that results. Setting parameter 44 + p assigns a controller number to user parameter p, and
// parameters from 88 on stand for the incoming controllers themselves. The map is looked up in
// both directions, and the two can disagree until duplicates are removed. gtest builds a new
// fixture for each test, so no assignment or learn state carries over; the tests of a controller
// just started or not started at all create their own.
class MidiMap : public testing::Test
{
protected:
    const MidiCCMap& map() { return *controller->midiMap(); }
    void assign(int p, int cc) { controller->setParamNormalized(44 + p, (cc + 0.5) / 129.0); }

    IPtr<RecordingController> controller = startedController();
};

}  // namespace

TEST_F(MidiMap, StartsUnassignedOnEveryChannel)
{
    for (int p = 0; p < 44; ++p) {
        EXPECT_EQ(controller->getMidiCC(p), kMidiUnassigned);
        EXPECT_EQ(controller->getParamNormalized(44 + p), kUnassignedCCNorm);
    }
    for (int c = 0; c < 128; ++c) EXPECT_EQ(map().paramOfCC[c], kMidiUnassigned);
    // The unassigned value lies far outside 0 to 1, so the controller must hand it back as stored,
    // without limiting it.
    EXPECT_EQ(controller->getParamNormalized(44), 7.748062f);
    // 17.5 / 18 is the middle of step 17, the last of 18, which accepts every channel.
    EXPECT_DOUBLE_EQ(controller->getParamNormalized(kMidiChannelParamId), 17.5 / 18.0);
    EXPECT_EQ(controller->midiLearn.lastCC, 128);
    EXPECT_EQ(controller->midiLearn.learnParam, 999);
}

TEST_F(MidiMap, AssignmentValuesDecodeToControllerNumbers)
{
    assign(5, 74);
    EXPECT_EQ(controller->getMidiCC(5), 74);
    EXPECT_EQ(controller->getMidiParam(74), 5);
    EXPECT_FLOAT_EQ(controller->getParamNormalized(49), 74.5f / 129.0f);
    // 128 is no controller number; the old entry stays until duplicates go.
    controller->setParamNormalized(49, 0.995);
    EXPECT_EQ(controller->getMidiCC(5), kMidiUnassigned);
    // getMidiParam does not simply return the table entry, which still says 5 in the next line:
    // parameter 5 no longer has controller 74, so the entry does not count.
    EXPECT_EQ(controller->getMidiParam(74), kMidiUnassigned);
    EXPECT_EQ(map().paramOfCC[74], 5);
    // Every controller number survives the round trip through float32.
    for (int cc = 0; cc < 128; ++cc) {
        // The added 0.5 puts the value in the middle of its step, so rounding to float cannot move
        // it into a neighbouring one.
        controller->setParamNormalized(50, static_cast<float>((cc + 0.5) / 129.0));
        ASSERT_EQ(controller->getMidiCC(6), cc);
    }
    // 1.0 gives 129, already past the last controller. 1e300 does not fit an integer at all, so
    // the range has to be checked before any conversion.
    for (double unusable : {-0.5, 1.0, 7.748062, 1e300}) {
        controller->setParamNormalized(50, unusable);
        EXPECT_EQ(controller->getMidiCC(6), kMidiUnassigned) << unusable;
    }
}

TEST_F(MidiMap, ReceiveChannelAndWhatAHostRoutes)
{
    const struct {
        double value;
        int64 channel;
    } channels[] = {{0.0, 0}, {1.0, 17}, {3.5 / 18.0, 3}, {-4.0, 0}, {9.0, 17}};
    for (const auto& c : channels) {
        controller->setParamNormalized(kMidiChannelParamId, c.value);
        EXPECT_EQ(map().midiChannel, c.channel) << c.value;
    }
    // The stored channel is one higher than the host's, which counts from 0: 5.5 / 18 gives 5 and
    // matches event channel 4, while 4.5 / 18 gives 4 and does not. Step 0 routes nothing, step 17
    // every channel. Another bus or controller 128 is turned down even then.
    const struct {
        double channel;
        int32 bus;
        int16 eventChannel;
        int16 cc;
        bool routed;
    } routes[] = {
        {5.5 / 18, 0, 4, 10, true},  {1.0, 0, 4, 10, true},  {4.5 / 18, 0, 4, 10, false},
        {0.0, 0, 4, 10, false},      {1.0, 1, 4, 10, false}, {1.0, 0, 4, 128, false},
        {16.5 / 18, 0, 15, 0, true}, {1.0, 0, 0, 127, true},
    };
    for (const auto& r : routes) {
        controller->setParamNormalized(kMidiChannelParamId, r.channel);
        ParamID id = 0;
        tresult result = controller->getMidiControllerAssignment(r.bus, r.eventChannel, r.cc, id);
        EXPECT_EQ(result == kResultOk, r.routed) << r.channel << " " << r.eventChannel;
        if (r.routed) {
            EXPECT_EQ(id, 88u + r.cc);
        }
    }
}

TEST_F(MidiMap, TheControllerOffersTheMidiMappingInterface)
{
    void* mapping = nullptr;
    ASSERT_EQ(controller->queryInterface(IMidiMapping::iid, &mapping), kResultOk);
    ParamID id = 0;
    EXPECT_EQ(static_cast<IMidiMapping*>(mapping)->getMidiControllerAssignment(0, 0, 7, id),
              kResultOk);
    EXPECT_EQ(id, 95u);
    // queryInterface added a reference, which has to be given back here; the fixture's own pointer
    // keeps the controller alive.
    static_cast<IMidiMapping*>(mapping)->release();
    void* units = nullptr;
    ASSERT_EQ(controller->queryInterface(IUnitInfo::iid, &units), kResultOk);
    static_cast<IUnitInfo*>(units)->release();
}

TEST_F(MidiMap, DuplicatesStayWithTheLowestParameter)
{
    assign(3, 20);
    assign(9, 20);
    // Assigning does not resolve conflicts by itself: until this call parameters 3 and 9 both hold
    // controller 20. The loser's parameter value is reset too, not just its map entry.
    controller->removeDuplicateMidiParameters();
    EXPECT_EQ(controller->getMidiCC(3), 20);
    EXPECT_EQ(controller->getMidiCC(9), kMidiUnassigned);
    EXPECT_EQ(controller->getParamNormalized(44 + 9), kUnassignedCCNorm);
    EXPECT_EQ(controller->getMidiParam(20), 3);
}

TEST_F(MidiMap, LearnAndForgetPostTheirResults)
{
    // Learn with a parameter picked by automation but no controller moved.
    controller->beginLearn();
    controller->setParamNormalized(12, 0.3);
    EXPECT_EQ(controller->midiLearn.learnParam, 12);
    controller->endLearn();
    EXPECT_EQ(controller->midiLearn.learnMessage, kAttachedMessage);
    // -1 says that no controller was involved; the attach is still posted because a parameter had
    // been picked.
    EXPECT_EQ(controller->midiLearn.messageCC, -1);
    EXPECT_FALSE(controller->midiLearn.learning);

    // Forget detaches the next parameter moved and ends.
    assign(13, 40);
    // Has to come after the assignment, since the next parameter moved is the one that gets
    // detached. Starting to forget also clears the message left by the learn above.
    controller->beginCancel();
    EXPECT_EQ(controller->midiLearn.learnMessage, kNoLearnMessage);
    controller->setParamNormalized(13, 0.2);
    EXPECT_EQ(controller->getMidiCC(13), kMidiUnassigned);
    EXPECT_EQ(controller->getMidiParam(40), kMidiUnassigned);
    EXPECT_EQ(controller->midiLearn.learnMessage, kDetachedMessage);
    EXPECT_EQ(controller->midiLearn.messageCC, 40);
    EXPECT_EQ(controller->midiLearn.messageParam, 13);
    EXPECT_FALSE(controller->midiLearn.forgetting);

    // Learn with nothing picked posts nothing.
    controller->midiLearn.learnMessage = kNoLearnMessage;
    controller->beginLearn();
    controller->endLearn();
    EXPECT_EQ(controller->midiLearn.learnMessage, kNoLearnMessage);
}

TEST(MidiMapStart, ForgetStraightAfterStartPostsADetach)
{
    IPtr<RecordingController> controller = startedController();
    controller->beginCancel();
    // No parameter was moved, yet the detach is posted, whereas a learn that picked nothing stays
    // silent.
    controller->endCancel();
    EXPECT_EQ(controller->midiLearn.learnMessage, kDetachedMessage);
}

TEST(MidiMapStart, WithoutTablesTheMapDoesNothing)
{
    // Created directly instead of through startedController, so the map's tables do not exist. The
    // calls below must cope with that and report unassigned or kResultFalse.
    IPtr<RecordingController> controller(new RecordingController, false);
    controller->attachMidi(3, 20);
    controller->receivedCC(20, 1.0);
    EXPECT_EQ(controller->getMidiCC(3), kMidiUnassigned);
    EXPECT_EQ(controller->getMidiParam(20), kMidiUnassigned);
    EXPECT_EQ(controller->setParamNormalized(5, 0.5), kResultFalse);
    ParamID id = 0;
    EXPECT_EQ(controller->getMidiControllerAssignment(0, 0, 1, id), kResultFalse);
}

TEST_F(MidiMap, OneControllerParameterPerControllerNumber)
{
    // 172 is the 44 user parameters plus one for each of the 128 controllers.
    EXPECT_EQ(controller->getParameterCount(), 172);
    for (int cc = 0; cc < 128; ++cc) {
        Parameter* p = controller->parameter(88 + cc);
        ASSERT_NE(p, nullptr) << cc;
        const ParameterInfo& info = p->getInfo();
        EXPECT_EQ(narrow(info.title), "CC#" + std::to_string(cc));
        EXPECT_EQ(narrow(info.units), "");
        EXPECT_EQ(info.stepCount, 0);
        // The default and the starting value differ on purpose here: 1.0 is what a host resets to,
        // 0.5 is what a new controller reports.
        EXPECT_EQ(info.defaultNormalizedValue, 1.0);
        EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
        EXPECT_EQ(p->getNormalized(), 0.5);
        EXPECT_EQ(p->getPrecision(), 4);
        ParamValue v = 0.0;
        EXPECT_FALSE(p->fromString(u"0.3", v));
    }
    // A host's control change through one of them drives the mapped parameter.
    assign(13, 74);
    // Parameter 162 stands for controller 74, which the map leads to parameter 13. The value
    // arrives there as a float, hence the float comparison, and the host must be told of exactly
    // one edit.
    controller->setParamNormalized(88 + 74, 100.0 / 127.0);
    EXPECT_FLOAT_EQ(static_cast<float>(controller->getParamNormalized(13)), 100.0f / 127.0f);
    EXPECT_EQ(controller->midiLearn.lastCC, 74);
    EXPECT_TRUE(controller->midiLearn.ccActivity);
    EXPECT_EQ(controller->values("perform", 13).size(), 1u);
}
