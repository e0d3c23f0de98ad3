// The records as the 64-bit interface lays them out: every field at its
// offset, every record at its size. A wrong layout fails the build.
#include "vst2/aeffect.h"
#include "vst2/editor_records.h"
#include "vst2/events.h"
#include "vst2/opcodes.h"
#include "vst2/parameter_properties.h"
#include "vst2/pin_properties.h"
#include "vst2/speakers.h"
#include "vst2/time_info.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

// Checks one field while compiling and names it in the error, for example "AEffect.magic". The
// macro leaves out the final semicolon, which each use supplies.
#define KVT_AT(record, field, offset)                                                              \
    static_assert(offsetof(record, field) == (offset), #record "." #field)

KVT_AT(AEffect, magic, 0);
// An offset of 8 after the four-byte magic shows pointer alignment at work: a build with 32-bit
// pointers would stop here.
KVT_AT(AEffect, dispatcher, 8);
KVT_AT(AEffect, process, 16);
KVT_AT(AEffect, setParameter, 24);
KVT_AT(AEffect, getParameter, 32);
KVT_AT(AEffect, numPrograms, 40);
KVT_AT(AEffect, numParams, 44);
KVT_AT(AEffect, numInputs, 48);
KVT_AT(AEffect, numOutputs, 52);
KVT_AT(AEffect, flags, 56);
// The flags end at 60, and the pointer-sized field that follows is aligned up to 64.
KVT_AT(AEffect, resvd1, 64);
KVT_AT(AEffect, resvd2, 72);
KVT_AT(AEffect, initialDelay, 80);
KVT_AT(AEffect, realQualities, 84);
KVT_AT(AEffect, offQualities, 88);
KVT_AT(AEffect, ioRatio, 92);
KVT_AT(AEffect, object, 96);
KVT_AT(AEffect, user, 104);
KVT_AT(AEffect, uniqueID, 112);
KVT_AT(AEffect, version, 116);
KVT_AT(AEffect, processReplacing, 120);
KVT_AT(AEffect, processDoubleReplacing, 128);
KVT_AT(AEffect, future, 136);
// The reserved tail belongs to the size: 136 + 56 = 192. A field added to the record has to take
// its room from that tail, or the total moves.
static_assert(sizeof(AEffect) == 192, "AEffect");

// The generic event and the MIDI event share their first 16 bytes and their total size. This lets
// code read the type through VstEvent and then cast to VstMidiEvent, as the gain and pan effect
// does.
KVT_AT(VstEvent, type, 0);
KVT_AT(VstEvent, byteSize, 4);
KVT_AT(VstEvent, deltaFrames, 8);
KVT_AT(VstEvent, flags, 12);
KVT_AT(VstEvent, data, 16);
KVT_AT(VstMidiEvent, noteLength, 16);
KVT_AT(VstMidiEvent, noteOffset, 20);
// The four bytes of MIDI data fill 24 to 27, and the single-byte fields follow without padding up
// to 32.
KVT_AT(VstMidiEvent, midiData, 24);
KVT_AT(VstMidiEvent, detune, 28);
KVT_AT(VstMidiEvent, noteOffVelocity, 29);
KVT_AT(VstMidiEvent, reserved1, 30);
KVT_AT(VstMidiEvent, reserved2, 31);
KVT_AT(VstEvents, numEvents, 0);
KVT_AT(VstEvents, reserved, 8);
// The list declares room for two pointers, 16 + 2 * 8 = 32. Longer lists continue past the
// declared array, so numEvents is the real length and sizeof is not.
KVT_AT(VstEvents, events, 16);
static_assert(sizeof(VstMidiEvent) == 32 && sizeof(VstEvent) == 32 && sizeof(VstEvents) == 32,
              "events");

KVT_AT(VstTimeInfo, samplePos, 0);
KVT_AT(VstTimeInfo, sampleRate, 8);
KVT_AT(VstTimeInfo, nanoSeconds, 16);
KVT_AT(VstTimeInfo, ppqPos, 24);
KVT_AT(VstTimeInfo, tempo, 32);
KVT_AT(VstTimeInfo, barStartPos, 40);
KVT_AT(VstTimeInfo, cycleStartPos, 48);
KVT_AT(VstTimeInfo, cycleEndPos, 56);
// Eight doubles fill the first 64 bytes; six four-byte integers follow, giving 64 + 24 = 88 with
// no padding at the end.
KVT_AT(VstTimeInfo, timeSigNumerator, 64);
KVT_AT(VstTimeInfo, timeSigDenominator, 68);
KVT_AT(VstTimeInfo, smpteOffset, 72);
KVT_AT(VstTimeInfo, smpteFrameRate, 76);
KVT_AT(VstTimeInfo, samplesToNextClock, 80);
KVT_AT(VstTimeInfo, flags, 84);
static_assert(sizeof(VstTimeInfo) == 88, "VstTimeInfo");

KVT_AT(VstSpeakerProperties, azimuth, 0);
KVT_AT(VstSpeakerProperties, name, 16);
// The name takes 64 bytes, from 16 to 80.
KVT_AT(VstSpeakerProperties, type, 80);
KVT_AT(VstSpeakerProperties, future, 84);
KVT_AT(VstSpeakerArrangement, type, 0);
KVT_AT(VstSpeakerArrangement, numChannels, 4);
KVT_AT(VstSpeakerArrangement, speakers, 8);
// The arrangement holds eight speakers inline: 8 + 8 * 112 = 904.
static_assert(sizeof(VstSpeakerProperties) == 112 && sizeof(VstSpeakerArrangement) == 904,
              "speakers");

KVT_AT(VstPinProperties, label, 0);
KVT_AT(VstPinProperties, flags, 64);
KVT_AT(VstPinProperties, arrangementType, 68);
// Both labels are stored in the record itself, 64 bytes at 0 and 8 bytes at 72, so writers have to
// stay within those lengths.
KVT_AT(VstPinProperties, shortLabel, 72);
KVT_AT(VstPinProperties, future, 80);
static_assert(sizeof(VstPinProperties) == 128, "VstPinProperties");

KVT_AT(VstParameterProperties, stepFloat, 0);
KVT_AT(VstParameterProperties, smallStepFloat, 4);
KVT_AT(VstParameterProperties, largeStepFloat, 8);
KVT_AT(VstParameterProperties, label, 12);
// The long label starts at 12, straight after three floats, and its 64 bytes end exactly where the
// flags begin.
KVT_AT(VstParameterProperties, flags, 76);
KVT_AT(VstParameterProperties, minInteger, 80);
KVT_AT(VstParameterProperties, maxInteger, 84);
KVT_AT(VstParameterProperties, stepInteger, 88);
KVT_AT(VstParameterProperties, largeStepInteger, 92);
KVT_AT(VstParameterProperties, shortLabel, 96);
// From here four fields of two bytes each fill 104 to 112, so widening one would shift the
// category label.
KVT_AT(VstParameterProperties, displayIndex, 104);
KVT_AT(VstParameterProperties, category, 106);
KVT_AT(VstParameterProperties, numParametersInCategory, 108);
KVT_AT(VstParameterProperties, reserved, 110);
KVT_AT(VstParameterProperties, categoryLabel, 112);
KVT_AT(VstParameterProperties, future, 136);
static_assert(sizeof(VstParameterProperties) == 152, "VstParameterProperties");

// The order is top, left, bottom, right in two-byte steps; a positional initializer therefore
// gives the height before the width.
KVT_AT(ERect, top, 0);
KVT_AT(ERect, left, 2);
KVT_AT(ERect, bottom, 4);
KVT_AT(ERect, right, 6);
KVT_AT(VstKeyCode, character, 0);
// The virtual key and the modifier are single bytes right after the four-byte character.
KVT_AT(VstKeyCode, virt, 4);
KVT_AT(VstKeyCode, modifier, 5);

// The magic reads "VstP"; a plug-in with editor, replacing and double
// processing, chunks and no tail shows the flags 0x1231.
static_assert(kEffectMagic == 0x56737450, "magic");
// The sum is 0x1 for the editor, 0x10 for replacing, 0x20 for chunks, 0x200 for no tail and 0x1000
// for double processing.
static_assert((effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks |
               effFlagsNoSoundInStop | effFlagsCanDoubleReplacing) == 0x1231,
              "flags");
static_assert(kVstTempoValid == 0x400 && kVstSmpteValid == 0x4000 && kVstClockValid == 0x8000,
              "time flags");

namespace {

template <typename... Records>
bool allPlainRecords()
{
    // The fold joins the checks with &&, so one record that fails makes the whole result false.
    // Standard layout is what makes offsetof dependable, and trivial copying allows a record to be
    // moved as raw bytes.
    return (
        (std::is_standard_layout<Records>::value && std::is_trivially_copyable<Records>::value) &&
        ...);
}

TEST(RecordLayout, RecordsArePlainDataAHostCanShare)
{
    // The inner parentheses are needed: without them the preprocessor would split the template
    // arguments at their commas into several macro arguments.
    EXPECT_TRUE((allPlainRecords<AEffect, VstEvent, VstMidiEvent, VstEvents, VstTimeInfo,
                                 VstSpeakerArrangement, VstPinProperties, VstParameterProperties,
                                 ERect, VstKeyCode>()));
}

}  // namespace
