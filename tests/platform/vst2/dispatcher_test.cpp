// The dispatcher as the host drives it: each opcode reaches the right
// operation with the right arguments, texts never pass the host's buffers,
// absent host pointers are never followed, and effClose deletes the effect.
#include "recording_effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using Korventon::CallLog;
using Korventon::describe;
using Korventon::RecordingEditor;
using Korventon::RecordingEffect;

// An effect with its record, driven only through the dispatcher as a host would. The effect writes
// to the log and the deletion flags, which live here so that they can still be read once effClose
// has deleted it.
struct Plugin {
    CallLog log;
    bool effectDeleted = false;
    bool editorDeleted = false;
    RecordingEffect* effect = nullptr;  // deleted by effClose
    AEffect* record = nullptr;

    // The editor is handed over to the effect, which deletes it along with itself; nothing here
    // may delete either of them.
    explicit Plugin(bool withEditor = true, audioMasterCallback host = nullptr)
    {
        effect = new RecordingEffect(host, log, effectDeleted);
        if (withEditor) effect->setEditor(new RecordingEditor(effect, log, editorDeleted));
        record = effect->getAeffect();
    }
    ~Plugin()
    {
        // A test may have sent effClose itself. The record is gone by then, so a second call would
        // read freed memory.
        if (!effectDeleted) call(effClose);
    }
    // The defaults are zero and null, so a test names only the arguments it is about, and leaving
    // out ptr is how it plays a host that passes no pointer.
    VstIntPtr call(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.0f)
    {
        return record->dispatcher(record, opcode, index, value, ptr, opt);
    }
    // Calling back() on an empty log would be undefined, hence the empty text.
    std::string lastCall() const { return log.empty() ? "" : log.back(); }
};

struct OpcodeCase {
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
    const char* expectedCall;  // as describe() writes it
    // Arguments for describe(). When both are negative the bare name is expected; the wheel case,
    // with -1 and 0, still goes through describe().
    double a, b;
    VstIntPtr expectedAnswer;
};

TEST(Dispatcher, EachOpcodeReachesItsOperationWithItsArguments)
{
    // The key cases fold value and opt into one number, value * 1000 + opt: 7 and 2.0 give 7002,
    // 130 and 0 give 130000. The vendor opcode appears twice because the wheel's index and value
    // take it to the editor, while 9 and 10 reach the effect's own vendorSpecific.
    const OpcodeCase cases[] = {
        {effOpen, 0, 0, 0, "open", -1, -1, 0},
        {effSetSampleRate, 0, 0, 48000.0f, "setSampleRate", 48000, 0, 0},
        {effSetBlockSize, 0, 256, 0, "setBlockSize", 256, 0, 0},
        {effMainsChanged, 0, 1, 0, "resume", -1, -1, 0},
        {effMainsChanged, 0, 0, 0, "suspend", -1, -1, 0},
        {effSetProgram, 0, 1, 0, "setProgram", 1, 0, 0},
        {effGetChunk, 1, 0, 0, "getChunk", 1, 0, 5},
        {effProcessEvents, 0, 0, 0, "processEvents", 0, 0, 1},
        {effGetInputProperties, 1, 0, 0, "getInputProperties", 1, 0, 1},
        {effGetOutputProperties, 0, 0, 0, "getOutputProperties", 0, 0, 1},
        {effGetParameterProperties, 3, 0, 0, "getParameterProperties", 3, 0, 1},
        {effSetBypass, 0, 1, 0, "setBypass", 1, 0, 1},
        {effSetProcessPrecision, 0, kVstProcessPrecision64, 0, "setProcessPrecision", 1, 0, 1},
        {effStartProcess, 0, 0, 0, "startProcess", -1, -1, 1},
        {effStopProcess, 0, 0, 0, "stopProcess", -1, -1, 1},
        {effVendorSpecific, 9, 10, 0, "vendorSpecific", 9, 10, 5},
        {effEditGetRect, 0, 0, 0, "getRect", -1, -1, 1},
        {effEditOpen, 0, 0, 0, "open", 0x5678, 0, 1},
        {effEditIdle, 0, 0, 0, "idle", -1, -1, 1},
        {effEditClose, 0, 0, 0, "close editor", -1, -1, 1},
        {effEditKeyDown, 'a', 7, 2.0f, "keyDown", 'a', 7002, 1},
        {effEditKeyUp, 0, 130, 0, "keyUp", 0, 130000, 1},
        {effSetEditKnobMode, 0, 2, 0, "knobMode", 2, 0, 1},
        {effVendorSpecific, kVstWheelVendorIndex, kVstWheelVendorValue, -1.0f, "wheel", -1, 0, 1},
    };
    Plugin plugin;
    VstEvents events{};
    ERect* rect = nullptr;
    void* chunk = nullptr;
    VstPinProperties pin{};
    VstParameterProperties properties{};
    for (const OpcodeCase& c : cases) {
        // Opcodes that answer through a host pointer need a real one here, as they return 0 and
        // log nothing without it.
        void* ptr = nullptr;
        if (c.opcode == effProcessEvents) ptr = &events;
        if (c.opcode == effEditGetRect) ptr = &rect;
        // Stands for the parent window; the same number is the expected argument in the table.
        if (c.opcode == effEditOpen) ptr = reinterpret_cast<void*>(0x5678);
        if (c.opcode == effGetChunk) ptr = &chunk;
        if (c.opcode == effGetInputProperties || c.opcode == effGetOutputProperties) ptr = &pin;
        if (c.opcode == effGetParameterProperties) ptr = &properties;
        const size_t before = plugin.log.size();
        EXPECT_EQ(plugin.call(c.opcode, c.index, c.value, ptr, c.opt), c.expectedAnswer)
            << "opcode " << c.opcode;
        // Exactly one new entry: none would leave lastCall() showing the previous case, and two
        // would mean the opcode reached a second operation.
        ASSERT_EQ(plugin.log.size(), before + 1) << "opcode " << c.opcode;
        const std::string expected =
            c.a < 0 && c.b < 0 ? c.expectedCall : describe(c.expectedCall, c.a, c.b);
        EXPECT_EQ(plugin.lastCall(), expected) << "opcode " << c.opcode;
    }
    // Filled in through the host's pointer by the effEditGetRect case, as chunk was by
    // effGetChunk.
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->bottom, 601);
    EXPECT_EQ(rect->right, 448);
    EXPECT_NE(chunk, nullptr);
}

TEST(Dispatcher, AnswersWithoutCallingAnOperationWhereTheRecordAlreadyKnows)
{
    Plugin plugin;
    // The two effCanBeAutomated rows differ only in the parameter index, which shows that the
    // answer is given per parameter.
    struct {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr expected;
    } const answers[] = {
        {effGetProgram, 0, 1},       {effGetVendorVersion, 0, 1000},
        {effGetVstVersion, 0, 2400}, {effGetPlugCategory, 0, 1},
        {effGetTailSize, 0, 77},     {effCanBeAutomated, 2, 1},
        {effCanBeAutomated, 3, 0},   {effGetNumProgramCategories, 0, 1},
    };
    for (const auto& a : answers)
        EXPECT_EQ(plugin.call(a.opcode, a.index), a.expected) << "opcode " << a.opcode;
    EXPECT_TRUE(plugin.log.empty());
    // A program beyond the effect's count never reaches it.
    plugin.call(effSetProgram, 0, 2);
    // Program 1 is accepted in the opcode table, so 2 is the first index past the end and -1 the
    // first below the range.
    plugin.call(effSetProgram, 0, -1);
    EXPECT_TRUE(plugin.log.empty());
}

TEST(Dispatcher, TextAnswersStopAtTheHostBufferSize)
{
    // The capacity includes the terminating zero: with kVstMaxParamStrLen at 8, seven characters
    // of the text may arrive.
    const struct {
        VstInt32 opcode;
        size_t capacity;
    } texts[] = {
        {effGetParamName, kVstMaxParamStrLen},          {effGetParamLabel, kVstMaxParamStrLen},
        {effGetParamDisplay, kVstMaxParamStrLen},       {effGetProgramName, kVstMaxProgNameLen},
        {effGetProgramNameIndexed, kVstMaxProgNameLen}, {effGetEffectName, kVstMaxEffectNameLen},
        {effGetVendorString, kVstMaxVendorStrLen},      {effGetProductString, kVstMaxProductStrLen},
    };
    Plugin plugin;
    for (const auto& t : texts) {
        char buffer[256];
        // The array is larger than each capacity, so a write past the limit lands on a '#' and
        // shows up instead of leaving the array.
        std::memset(buffer, '#', sizeof(buffer));
        plugin.call(t.opcode, 0, 0, buffer);
        // Comparing the buffer as a C string also proves the terminator, since without one the '#'
        // bytes would follow the text.
        const std::string expected(Korventon::kLongText, t.capacity - 1);
        EXPECT_EQ(std::string(buffer), expected) << "opcode " << t.opcode;
        EXPECT_TRUE(std::all_of(buffer + t.capacity, buffer + sizeof(buffer),
                                [](char c) { return c == '#'; }))
            << "opcode " << t.opcode << " wrote past " << t.capacity << " bytes";
    }
}

TEST(Dispatcher, DisplayRequestInTheHostBufferReachesTheEffect)
{
    Plugin plugin;
    // The buffer carries a request in and the display text out. Four characters and a four-byte
    // float fill all 8 bytes, leaving no room for a terminator. On a little-endian machine 1.5f
    // starts with a zero byte, so a copy that stopped at the first zero would lose the value; that
    // is why the size of 8 is checked.
    char buffer[kVstMaxParamStrLen] = {'1', 'E', 'A', 'D'};
    const float value = 1.5f;
    std::memcpy(buffer + 4, &value, sizeof(value));
    plugin.call(effGetParamDisplay, 3, 0, buffer);
    ASSERT_EQ(plugin.effect->shownDisplayRequest.size(), 8u);
    float seen = 0.0f;
    std::memcpy(&seen, plugin.effect->shownDisplayRequest.data() + 4, sizeof(seen));
    EXPECT_EQ(plugin.effect->shownDisplayRequest.substr(0, 4), "1EAD");
    EXPECT_EQ(seen, 1.5f);
}

TEST(Dispatcher, AbsentHostPointersAreNeverFollowed)
{
    Plugin plugin;
    for (VstInt32 opcode :
         {effGetProgramName, effGetParamLabel, effGetParamDisplay, effGetParamName, effGetChunk,
          effProcessEvents, effGetProgramNameIndexed, effGetInputProperties, effGetOutputProperties,
          effGetEffectName, effGetVendorString, effGetProductString, effCanDo,
          effGetParameterProperties, effEditGetRect, effGetSpeakerArrangement})
        EXPECT_EQ(plugin.call(opcode), 0) << "opcode " << opcode;
    EXPECT_TRUE(plugin.log.empty());

    // Where the absence means something, the effect hears of it.
    plugin.call(effSetProgramName);
    EXPECT_EQ(plugin.lastCall(), "setProgramName (none)");
    // The size still arrives although the data is null, and the effect's own answer of -1 comes
    // back.
    EXPECT_EQ(plugin.call(effSetChunk, 0, 12), -1);
    EXPECT_EQ(plugin.lastCall(), describe("setChunk", 12, 0) + " (none)");
    plugin.call(effSetSpeakerArrangement);
    // The two -1 arguments stand for the absent input and output arrangements.
    EXPECT_EQ(plugin.lastCall(), describe("setSpeakerArrangement", -1, -1));

    VstSpeakerArrangement in{}, out{};
    in.numChannels = 1;
    out.numChannels = 2;
    // The input arrangement travels in value as an integer and the output one in ptr. Channel
    // counts of 1 and 2 would expose a swap.
    EXPECT_EQ(plugin.call(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&in), &out), 1);
    EXPECT_EQ(plugin.lastCall(), describe("setSpeakerArrangement", 1, 2));
}

TEST(Dispatcher, CapabilityTextsAndProgramNameIndexedArguments)
{
    Plugin plugin;
    char yes[] = "yes", no[] = "no";
    EXPECT_EQ(plugin.call(effCanDo, 0, 0, yes), 1);
    EXPECT_EQ(plugin.call(effCanDo, 0, 0, no), -1);
    char name[kVstMaxProgNameLen];
    // The order turns round on the way: value, here 7, becomes the first argument and index, here
    // 35, the second.
    EXPECT_EQ(plugin.call(effGetProgramNameIndexed, 35, 7, name), 1);
    EXPECT_EQ(plugin.lastCall(), describe("getProgramNameIndexed", 7, 35));
}

TEST(Dispatcher, EditorOpcodesWithoutAnEditorAnswerNothing)
{
    Plugin plugin(false);
    ERect* rect = nullptr;
    EXPECT_EQ(plugin.record->flags & effFlagsHasEditor, 0);
    // A valid pointer is passed throughout, so the 0 comes from the missing editor and not from an
    // absent pointer.
    for (VstInt32 opcode : {effEditGetRect, effEditOpen, effEditClose, effEditIdle, effEditKeyDown,
                            effEditKeyUp, effSetEditKnobMode})
        EXPECT_EQ(plugin.call(opcode, 0, 0, &rect), 0) << "opcode " << opcode;
    EXPECT_EQ(plugin.call(effVendorSpecific, kVstWheelVendorIndex, kVstWheelVendorValue), 5)
        << "without an editor the wheel is an ordinary vendor call";
    // The vendor call is the only entry, so none of the editor opcodes above reached the effect.
    EXPECT_EQ(plugin.log.size(), 1u);
}

TEST(Dispatcher, CloseClosesThenDeletesTheEffectAndItsEditor)
{
    Plugin plugin;
    EXPECT_NE(plugin.record->flags & effFlagsHasEditor, 0);
    // From here on effect and record dangle; only the flags and the log may be read.
    EXPECT_EQ(plugin.call(effClose), 1);
    EXPECT_TRUE(plugin.effectDeleted);
    EXPECT_TRUE(plugin.editorDeleted);
    // The close is logged by the effect itself, so it ran before the deletion.
    EXPECT_EQ(plugin.log.back(), "close");
}

TEST(Dispatcher, RecordEntriesReachTheEffect)
{
    Plugin plugin;
    float l[4] = {}, r[4] = {};
    float* buffers[2] = {l, r};
    double dl[4] = {}, dr[4] = {};
    double* doubles[2] = {dl, dr};
    // The same arrays serve as input and output, as when a host processes in place. The differing
    // frame counts, 4 and 3, tell the two entries apart.
    plugin.record->processReplacing(plugin.record, buffers, buffers, 4);
    EXPECT_EQ(plugin.lastCall(), describe("processReplacing", 4));
    plugin.record->processDoubleReplacing(plugin.record, doubles, doubles, 3);
    EXPECT_EQ(plugin.lastCall(), describe("processDoubleReplacing", 3));
    plugin.record->setParameter(plugin.record, 2, 0.5f);
    EXPECT_EQ(plugin.lastCall(), describe("setParameter", 2, 0.5));
    EXPECT_EQ(plugin.record->getParameter(plugin.record, 3), 0.75f);

    // Blocks without buffers to write never reach the effect.
    const size_t before = plugin.log.size();
    plugin.record->processReplacing(plugin.record, buffers, nullptr, 4);
    plugin.record->processReplacing(plugin.record, nullptr, buffers, 4);
    // Here the buffers are present and the negative frame count alone stops the call.
    plugin.record->processDoubleReplacing(plugin.record, doubles, doubles, -1);
    EXPECT_EQ(plugin.log.size(), before);
    // The function comes from a valid record, but the effect it is given is null; it answers 0
    // instead of following it.
    EXPECT_EQ(plugin.record->dispatcher(nullptr, effOpen, 0, 0, nullptr, 0.0f), 0);
}

}  // namespace
