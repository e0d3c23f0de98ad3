/*
 * Lays out the record an effect fills for effGetParameterProperties, with flags that tell the host
 * which fields count.
 */
#pragma once

// What an effect tells about one parameter beyond its name and display.
#include "vst2/vst_types.h"

struct VstParameterProperties {
    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[kVstMaxLabelLen];
    VstInt32 flags;
    VstInt32 minInteger;
    VstInt32 maxInteger;
    VstInt32 stepInteger;
    VstInt32 largeStepInteger;
    char shortLabel[kVstMaxShortLabelLen];
    VstInt16 displayIndex;
    VstInt16 category;
    VstInt16 numParametersInCategory;
    VstInt16 reserved;
    char categoryLabel[kVstMaxCategLabelLen];
    char future[16];
};

// kVstParameterUsesIntegerMinMax, for example, vouches for minInteger and maxInteger; a field
// without its bit set is not to be relied on.
enum VstParameterFlags : VstInt32 {
    kVstParameterIsSwitch = 1 << 0,
    kVstParameterUsesIntegerMinMax = 1 << 1,
    kVstParameterUsesFloatStep = 1 << 2,
    kVstParameterUsesIntStep = 1 << 3,
    kVstParameterSupportsDisplayIndex = 1 << 4,
    kVstParameterSupportsDisplayCategory = 1 << 5,
    kVstParameterCanRamp = 1 << 6,
};

// 12 + 64 + 20 + 8 + 8 + 24 + 16 bytes, without padding.
static_assert(sizeof(VstParameterProperties) == 152, "VstParameterProperties must keep its size");
