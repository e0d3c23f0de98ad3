#pragma once

// What an effect tells about one of its inputs or outputs.
#include "vst2/vst_types.h"

struct VstPinProperties {
    char label[kVstMaxLabelLen];
    VstInt32 flags;
    VstInt32 arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

enum VstPinPropertiesFlags : VstInt32 {
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
    kVstPinUseSpeaker = 1 << 2,
};

static_assert(sizeof(VstPinProperties) == 128, "VstPinProperties must keep its size");
