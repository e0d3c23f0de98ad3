/*
 * Fixes the binary record through which host and effect call each other. The host reaches the
 * effect through the function pointers stored in it, and each of those calls passes the record
 * back as first argument. Field order, widths and padding are therefore part of the interface.
 */
#pragma once

// The effect record that host and effect share, with its entry types and
// flags, laid out as the x86-64 interface has it.
#include "vst2/vst_types.h"

struct AEffect;

using audioMasterCallback = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                          VstIntPtr value, void* ptr, float opt);
using AEffectDispatcherProc = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index,
                                            VstIntPtr value, void* ptr, float opt);
using AEffectProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs,
                                    VstInt32 sampleFrames);
using AEffectProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs,
                                          VstInt32 sampleFrames);
using AEffectSetParameterProc = void (*)(AEffect* effect, VstInt32 index, float parameter);
using AEffectGetParameterProc = float (*)(AEffect* effect, VstInt32 index);

constexpr VstInt32 kEffectMagic = vstFourCC('V', 's', 't', 'P');

// Single bits combined in AEffect::flags: an editor plus replacing output is 1 + 16 = 17. The gaps
// between bits must stay as they are.
enum VstAEffectFlags : VstInt32 {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Do not reorder or resize fields. Pointers align to 8 bytes, so dispatcher lies at offset 8,
// after four bytes of padding behind magic.
struct AEffect {
    VstInt32 magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;  // accumulating process of old hosts
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    VstIntPtr resvd1;  // the host's own
    VstIntPtr resvd2;
    VstInt32 initialDelay;
    VstInt32 realQualities;
    VstInt32 offQualities;
    float ioRatio;
    void* object;  // the effect's own
    void* user;
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    // Starts at offset 136 and fills the record up to 192 bytes.
    char future[56];
};

// Catches a change in total size, but not two fields of equal size being swapped.
static_assert(sizeof(AEffect) == 192, "AEffect must keep the interface's size");
