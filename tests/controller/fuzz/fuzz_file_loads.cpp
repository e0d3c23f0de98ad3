// Bank, preset and MIDI-settings files as the controller loads them, in
// both byte-order requests.
#include "fuzz_controller.h"

namespace {

using Steinberg::Vst::TemplateController3;
using Load = bool (TemplateController3::*)(const char*, bool);

}  // namespace

// Writes the input to one file and gives it to each of the three loaders in both byte-order
// requests, six loads in all.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Korventon;
    const std::string path = scratchFolder() + "input";
    writeFile(path, data, size);
    const struct {
        Load load;
        const char* refused;
        const char* taken;
    } loads[] = {
        {&TemplateController3::loadBank,
         "a bank file refused changes nothing but the current preset",
         "a bank file taken round-trips"},
        {&TemplateController3::loadPreset, "a preset file refused changes nothing",
         "a preset file taken round-trips"},
        {&TemplateController3::loadMidi, "a MIDI file refused changes nothing",
         "a MIDI file taken round-trips"},
    };
    for (bool reversed : {false, true}) {
        for (const auto& l : loads) {
            // Goes back to the start state before each load, so a file taken by one loader does
            // not change what the next one starts from.
            TemplateController3& c = controller();
            // A bank file of ours that cannot be taken still selects preset 0.
            if (l.load == &TemplateController3::loadBank) c.setPresetNo(0);
            // Taken after preset 0 is selected, so a refused bank that still selects preset 0
            // compares as unchanged.
            const ControllerState before = stateOf(c);
            if ((c.*l.load)(path.c_str(), reversed))
                requireChunkRoundTrip(c, l.taken);
            else
                require(stateOf(c) == before, l.refused);
        }
    }
    return 0;
}
