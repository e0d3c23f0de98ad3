// Linux hosts from before VSTPluginMain look up the entry as "main".
#include "vst2/vst_entry.h"

extern "C" KVT_VST2_EXPORT AEffect* legacyMainEntry(audioMasterCallback host) __asm__("main");

AEffect* legacyMainEntry(audioMasterCallback host) { return VSTPluginMain(host); }
