// The plug-in's entry point: the host asks for an effect, and gets the one
// object that is effect, controller and processor at once.
#include "kvt_effect_wrapper.h"

#include "lumivar_art.h"
#include "vst2/vst_entry.h"
#include "vstgui/cbitmap.h"

namespace {

// The editor loads its bitmaps by number from the images compiled into this object; the
// toolkit must know them before any effect, and so any editor, exists.
void installEditorArt()
{
    static const bool installed = (VSTGUI::setBitmapResources(lumivar_art, lumivar_artCount), true);
    (void)installed;
}

}  // namespace

extern "C" KVT_VST2_EXPORT AEffect* VSTPluginMain(audioMasterCallback host)
{
    if (!host || hostVstVersion(host) == 0) return nullptr;
    installEditorArt();
    // The shipped plug-in has its editor: the effect need not build one on whatever thread
    // the host loads it from just to find out.
    Korventon::gPluginHasEditor = 1;
    Korventon::KVTEffectWrapper* effect = Korventon::KVTEffectWrapper::create(
        nullptr, "KVT Lumivar", Korventon::KVTEffectWrapper::kUniqueId, host);
    return effect->getAeffect();
}

AudioEffect* createEffectInstance(audioMasterCallback host)
{
    installEditorArt();
    Korventon::gPluginHasEditor = 1;
    return new Korventon::KVTEffectWrapper(host, Korventon::KVTEffectWrapper::kUniqueId);
}
