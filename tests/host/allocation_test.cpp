// The plug-in's audio path allocates nothing: the block cycle with its
// mailbox drain, time information, output poll and the controller's
// handling of reported values, and the MIDI handler, over thousands of
// blocks with parameter changes in between.
#include "recording_host.h"

#include "allocation_counter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Korventon;

TEST(PluginAudioPath, AllocatesNothing)
{
    Plugin p;
    p.effect->attachMidi(Korventon::kOutGainId, 20);
    std::vector<float> l(256), r(256);
    std::vector<double> dl(256), dr(256);
    for (int i = 0; i < 256; ++i) l[i] = r[i] = float(dl[i] = dr[i] = 0.3 * std::sin(0.02 * i));
    float* io[2] = {l.data(), r.data()};
    double* dio[2] = {dl.data(), dr.data()};
    VstMidiEvent cc{};
    cc.type = kVstMidiType;
    cc.byteSize = sizeof cc;
    cc.midiData[0] = char(0xB0);
    cc.midiData[1] = 20;
    VstEvents events{};
    events.numEvents = 1;
    events.events[0] = reinterpret_cast<VstEvent*>(&cc);
    p.effect->processReplacing(io, io, 256);  // first block: everything in place
    p.host.events.reserve(100000);            // the test's own host records without allocating

    long allocated = 0;
    for (int block = 0; block < 3000; ++block) {
        p.effect->setParameter(block % 44, float(block % 9) / 8.0f);
        p.host.time.tempo = 100.0 + block % 40;
        cc.midiData[2] = char(block % 128);
        const long before = Korventon::allocationCount();
        p.effect->processEvents(&events);
        if (block % 2)
            p.effect->processReplacing(io, io, 256);
        else
            p.effect->processDoubleReplacing(dio, dio, 256);
        allocated += Korventon::allocationCount() - before;
    }
    EXPECT_EQ(allocated, 0);
}
