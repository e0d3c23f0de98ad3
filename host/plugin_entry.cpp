// The plug-in's entry point: the host asks for an effect, and gets the one
// object that is effect, controller and processor at once.
#include "effect_wrapper.h"

#include "vst2/vst_entry.h"

extern "C" KVT_VST2_EXPORT AEffect* VSTPluginMain(audioMasterCallback host)
{
    if (!host || hostVstVersion(host) == 0) return nullptr;
    Korventon::KVTEffectWrapper* effect =
        Korventon::KVTEffectWrapper::create(nullptr, "KVT Lumivar", Korventon::KVTEffectWrapper::kUniqueId, host);
    return effect->getAeffect();
}

AudioEffect* createEffectInstance(audioMasterCallback host)
{
    return new Korventon::KVTEffectWrapper(host, Korventon::KVTEffectWrapper::kUniqueId);
}
