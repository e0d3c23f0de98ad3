// Default images, memories and remembered paths as the controller reads
// them from the preferences (one file per key in the domain's folder).
#include "fuzz_controller.h"

#include "store/preferences_keys.h"

namespace {

using Steinberg::Vst::TemplateController3;

}  // namespace

// Stores the input under every key first and then runs each reader, so the same bytes are tried as
// a bank, a preset, MIDI settings, a memory and a path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Korventon;
    using namespace Korventon;
    static const std::string domain = [] {
        // Must match the preferences root that controller() sets, or the loads would not find
        // these files. The folder is made once per process.
        const std::string folder = scratchFolder() + "preferences/" + kPreferencesDomain + "/";
        std::filesystem::create_directories(folder);
        return folder;
    }();
    // The files are rewritten for each input, and before any load, so nothing from an earlier
    // input is read.
    for (const char* key : {kDefaultBankKey, kDefaultPresetKey, kDefaultMidiKey, kMemoAKey,
                            kMemoBKey, kCurrDirKey, kCurrBankKey, kCurrPresetKey, kCurrMidiKey})
        writeFile(domain + key, data, size);
    const struct {
        bool (TemplateController3::*load)();
        const char* refused;
        const char* taken;
    } loads[] = {
        {&TemplateController3::loadDefaultBank, "a default bank refused changes nothing",
         "a default bank round-trips"},
        {&TemplateController3::loadDefaultPreset, "a default preset refused changes nothing",
         "a default preset round-trips"},
        {&TemplateController3::loadDefaultMidi, "default MIDI settings refused change nothing",
         "default MIDI settings round-trip"},
        {&TemplateController3::recallA, "memory A refused changes nothing", "memory A round-trips"},
        {&TemplateController3::recallB, "memory B refused changes nothing", "memory B round-trips"},
    };
    for (const auto& l : loads) {
        // Each load begins at the start state again, whatever the one before it took.
        TemplateController3& c = controller();
        const ControllerState before = stateOf(c);
        if ((c.*l.load)())
            requireChunkRoundTrip(c, l.taken);
        else
            require(stateOf(c) == before, l.refused);
    }
    TemplateController3& c = controller();
    const ControllerState before = stateOf(c);
    // Gives no result to check, so whatever the path files hold, the bank, current preset and MIDI
    // map must come out the same.
    c.recallPathsAndFilenames();
    require(stateOf(c) == before, "remembered paths change nothing but the paths");
    return 0;
}
