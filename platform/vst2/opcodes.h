/*
 * Names the numbers that cross the border between host and effect, one set for each direction,
 * with the values some of them carry. They are part of the binary interface, so none may be
 * renumbered; a gap is a number this layer does not name.
 */
#pragma once

// Opcode numbers of the effect dispatcher and of the host callback.
#include "vst2/vst_types.h"

// AudioEffect::dispatcher answers those up to effSetChunk, AudioEffectX::dispatcher those from
// effProcessEvents on.
enum AEffectOpcodes : VstInt32 {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetNumProgramCategories = 28,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetSpeakerArrangement = 69,
    effStartProcess = 71,
    effStopProcess = 72,
    effSetProcessPrecision = 77,
};

// Numbered apart from the effect's opcodes: 1 is effClose towards the effect but
// audioMasterVersion towards the host.
enum AudioMasterOpcodes : VstInt32 {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

// Arrives in value with effSetProcessPrecision; 64 bits goes with processDoubleReplacing.
enum VstProcessPrecision : VstInt32 {
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1,
};

// The default getPlugCategory chooses only between unknown and synth, so kPlugCategEffect needs an
// override.
enum VstPlugCategory : VstInt32 {
    kPlugCategUnknown = 0,
    kPlugCategEffect = 1,
    kPlugCategSynth = 2,
};

// The vendor-specific call through which hosts pass mouse-wheel turns to
// the editor: index and value carry these two ids, opt the distance.
constexpr VstInt32 kVstWheelVendorIndex = vstFourCC('s', 't', 'C', 'A');
// The characters give 0x57686565. The top bit is clear, so widening to 64 bits keeps the value
// positive and the comparison with value holds.
constexpr VstIntPtr kVstWheelVendorValue = vstFourCC('W', 'h', 'e', 'e');
