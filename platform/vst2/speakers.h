#pragma once

// Speaker arrangements that the host proposes through effSetSpeakerArrangement.
#include "vst2/vst_types.h"

struct VstSpeakerProperties {
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[kVstMaxNameLen];
    VstInt32 type;
    char future[28];
};

// The host allocates numChannels entries; the record shows the first eight.
struct VstSpeakerArrangement {
    VstInt32 type;
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8];
};

enum VstSpeakerArrangementType : VstInt32 {
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty = -1,
    kSpeakerArrMono = 0,
    kSpeakerArrStereo = 1,
};

enum VstSpeakerType : VstInt32 {
    kSpeakerM = 0,
    kSpeakerL = 1,
    kSpeakerR = 2,
};

static_assert(sizeof(VstSpeakerProperties) == 112, "VstSpeakerProperties must keep its size");
static_assert(sizeof(VstSpeakerArrangement) == 904, "VstSpeakerArrangement must keep its size");
