/*
 * Passes the host's callback to createEffect and returns its result, null included.
 */
#include "gain_pan_effect.h"

#include "vst2/vst_entry.h"

AEffect* VSTPluginMain(audioMasterCallback host) { return Korventon::createEffect(host); }
