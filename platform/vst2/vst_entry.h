#pragma once

// The entry point a Linux host looks up in an effect's shared object. The
// effect defines VSTPluginMain; linking the kvt_vst2_entry objects adds the
// older name "main" that some hosts still ask for.
#include "vst2/aeffect.h"

#define KVT_VST2_EXPORT __attribute__((visibility("default")))

extern "C" KVT_VST2_EXPORT AEffect* VSTPluginMain(audioMasterCallback host);

// The host's interface version, 0 without a host or from a host that
// cannot take effects; asked before any effect record exists.
VstInt32 hostVstVersion(audioMasterCallback host);
