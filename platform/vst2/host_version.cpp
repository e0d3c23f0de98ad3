/*
 * Asks the host for its version through the bare callback, with a null record.
 */
#include "vst2/opcodes.h"
#include "vst2/vst_entry.h"

VstInt32 hostVstVersion(audioMasterCallback host)
{
    return host ? static_cast<VstInt32>(host(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f)) : 0;
}
