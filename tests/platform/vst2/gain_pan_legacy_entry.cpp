// The same effect for hosts that look up only "main": no VSTPluginMain.
#include "gain_pan_effect.h"

#include "vst2/vst_entry.h"

extern "C" KVT_VST2_EXPORT AEffect* legacyOnlyEntry(audioMasterCallback host) __asm__("main");

AEffect* legacyOnlyEntry(audioMasterCallback host) { return Korventon::createEffect(host); }
