// What an effect asks of its host goes out with the interface's opcodes and
// arguments, and nothing breaks without a host.
#include "recording_effect.h"

#include "vst2/host_text.h"
#include "vst2/vst_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Korventon::CallLog;
using Korventon::RecordingEffect;

// One request as the host received it. The pointer argument is left out, so these tests do not
// check it.
struct SentCall {
    AEffect* effect;
    VstInt32 opcode, index;
    VstIntPtr value;
    float opt;
};

// Global because the host callback is a plain function and has no object to carry state.
std::vector<SentCall> sent;
VstTimeInfo hostTime{};

VstIntPtr recordingHost(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void*,
                        float opt)
{
    // Logged before answering, so version queries are recorded too. Opcodes without a case of
    // their own get 1, which the effect's methods turn into true.
    sent.push_back({effect, opcode, index, value, opt});
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterGetTime) return reinterpret_cast<VstIntPtr>(&hostTime);
    return 1;
}

class HostServices : public ::testing::Test
{
protected:
    // The call list outlives each test; without the clear, the exact counts below would include
    // calls from earlier ones.
    void SetUp() override { sent.clear(); }

    CallLog log;
    bool deleted = false;
};

TEST_F(HostServices, RequestsGoOutWithTheirOpcodesAndArguments)
{
    RecordingEffect effect(recordingHost, log, deleted);
    AEffect* record = effect.getAeffect();
    EXPECT_TRUE(effect.beginEdit(3));
    effect.setParameterAutomated(3, 0.625f);
    EXPECT_TRUE(effect.endEdit(3));
    EXPECT_TRUE(effect.sizeWindow(448, 601));
    // Compares addresses: the effect must hand on the host's own record, not a copy.
    EXPECT_EQ(effect.getTimeInfo(kVstTempoValid), &hostTime);

    // Width travels as the index and height as the value; the time request puts its filter in the
    // value.
    const SentCall expected[] = {
        {record, audioMasterBeginEdit, 3, 0, 0.0f},
        {record, audioMasterAutomate, 3, 0, 0.625f},
        {record, audioMasterEndEdit, 3, 0, 0.0f},
        {record, audioMasterSizeWindow, 448, 601, 0.0f},
        {record, audioMasterGetTime, 0, kVstTempoValid, 0.0f},
    };
    // Stops the test on a mismatch, since the loop indexes both lists by the same count. Five
    // exactly also means that constructing the effect sent nothing.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].effect, expected[i].effect) << i;
        EXPECT_EQ(sent[i].opcode, expected[i].opcode) << i;
        EXPECT_EQ(sent[i].index, expected[i].index) << i;
        EXPECT_EQ(sent[i].value, expected[i].value) << i;
        EXPECT_EQ(sent[i].opt, expected[i].opt) << i;
    }
    // Automating tells the host and also sets the effect's own parameter.
    EXPECT_EQ(log.back(), Korventon::describe("setParameter", 3, 0.625));
}

TEST_F(HostServices, WithoutAHostNothingIsAnswered)
{
    RecordingEffect effect(nullptr, log, deleted);
    EXPECT_FALSE(effect.beginEdit(0));
    EXPECT_FALSE(effect.endEdit(0));
    EXPECT_FALSE(effect.sizeWindow(10, 10));
    EXPECT_EQ(effect.getTimeInfo(kVstTempoValid), nullptr);
    // There is nobody to notify here, yet the parameter must still be set locally.
    effect.setParameterAutomated(1, 0.5f);
    EXPECT_EQ(log.back(), Korventon::describe("setParameter", 1, 0.5));
    EXPECT_EQ(hostVstVersion(nullptr), 0);
    EXPECT_EQ(hostVstVersion(recordingHost), 2400);
    // Every earlier call had no host, so the one entry is the version query from the line above.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].effect, nullptr) << "the version is asked before any record exists";
}

TEST_F(HostServices, TheRecordDeclaresWhatTheEffectSets)
{
    RecordingEffect effect(recordingHost, log, deleted);
    AEffect* record = effect.getAeffect();
    EXPECT_EQ(record->magic, kEffectMagic);
    EXPECT_EQ(record->object, &effect);
    // Programs and parameters come from the counts RecordingEffect passes to its base class.
    EXPECT_EQ(record->numPrograms, 2);
    EXPECT_EQ(record->numParams, 4);
    EXPECT_EQ(record->ioRatio, 1.0f);
    EXPECT_EQ(record->flags, 0);
    effect.setUniqueID(vstFourCC('K', 'L', 'm', 'v'));
    effect.setNumInputs(2);
    effect.setNumOutputs(2);
    effect.setInitialDelay(0);
    effect.canProcessReplacing();
    effect.canDoubleReplacing();
    effect.programsAreChunks();
    effect.noTail();
    bool editorDeleted = false;
    auto* editor = new Korventon::RecordingEditor(&effect, log, editorDeleted);
    effect.setEditor(editor);
    // The first character lands in the highest byte: K is 4B, L 4C, m 6D and v 76.
    EXPECT_EQ(record->uniqueID, 0x4B4C6D76);
    EXPECT_EQ(record->numInputs, 2);
    EXPECT_EQ(record->numOutputs, 2);
    EXPECT_EQ(record->flags, 0x1231);
    effect.noTail(false);
    effect.setEditor(nullptr);
    // Clearing no-tail removes 0x200 and detaching the editor removes 0x001: 0x1231 - 0x201 =
    // 0x1030. The other flags must survive.
    EXPECT_EQ(record->flags, 0x1030);
    // The editor is detached by now, so the test deletes it itself and the effect keeps no pointer
    // to it.
    delete editor;
}

TEST(HostText, CopiesAtMostTheCapacityWithItsTerminator)
{
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // Capacity counts the terminator: 4 leaves room for three characters, and the byte after them
    // keeps its x.
    copyHostText(buffer, 4, "abcdef");
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], 'x');
    copyHostText(buffer, 8, nullptr);
    EXPECT_STREQ(buffer, "");
    // A capacity of 0 or a null target must write nothing, not even a terminator, so the buffer
    // stays empty from the call before.
    copyHostText(buffer, 0, "abc");
    copyHostText(nullptr, 8, "abc");
    EXPECT_STREQ(buffer, "");
}

}  // namespace
