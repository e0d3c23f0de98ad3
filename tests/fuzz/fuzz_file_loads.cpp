// Bank, preset and MIDI-settings files as the controller loads them, in
// both byte-order requests.
#include "fuzz_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Steinberg::Vst::TemplateController3& c = kvt_fuzz::controller();
    const std::string path = kvt_fuzz::scratchFolder() + "input";
    kvt_fuzz::writeFile(path, data, size);
    for (bool reversed : {false, true}) {
        c.loadBank(path.c_str(), reversed);
        c.loadPreset(path.c_str(), reversed);
        c.loadMidi(path.c_str(), reversed);
    }
    return 0;
}
