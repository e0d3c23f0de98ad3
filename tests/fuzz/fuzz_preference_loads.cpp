// Default images, memories and remembered paths as the controller reads
// them from the preferences (one file per key in the domain's folder).
#include "fuzz_controller.h"

#include "store/preferences_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Korventon;
    Steinberg::Vst::TemplateController3& c = kvt_fuzz::controller();
    static const std::string domain = [] {
        const std::string folder = kvt_fuzz::scratchFolder() + "preferences/" + kPreferencesDomain + "/";
        std::filesystem::create_directories(folder);
        return folder;
    }();
    for (const char* key : {kDefaultBankKey, kDefaultPresetKey, kDefaultMidiKey, kMemoAKey, kCurrDirKey,
                            kCurrBankKey, kCurrMidiKey})
        kvt_fuzz::writeFile(domain + key, data, size);
    c.loadDefaultBank();
    c.loadDefaultPreset();
    c.loadDefaultMidi();
    c.recallA();
    c.recallPathsAndFilenames();
    return 0;
}
