/*
 * Runs the input through the MIDI image reader, with both byte-order requests.
 */
#include "fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Korventon::readImage(data, size, Steinberg::Vst::kMidiImage);
    return 0;
}
