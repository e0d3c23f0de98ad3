// The component's process call allocates nothing: every global allocation is
// counted while blocks run with parameter queues, a tempo and an output list.
#include "template_effect3.h"

#include "allocation_counter.h"
#include "process_harness.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Korventon;

TEST(Effect3AudioPath, AllocatesNothingAcrossThousandsOfBlocks)
{
    IPtr<TemplateEffect3> effect = owned(new TemplateEffect3);
    effect->initialize(nullptr);
    // VST 3 wants this order: initialize, then the setup, then activation, and process calls after
    // that.
    ProcessSetup setup{kRealtime, kSample64, 512, 44100.0};
    effect->setupProcessing(setup);
    effect->setActive(true);
    ProcessHarness host(2, 2, 512);
    host.fillInputs();
    host.context.state = ProcessContext::kTempoValid;

    long during = 0;
    for (int block = 0; block < 3000; ++block) {
        host.inputChanges.clear();
        // The braced lists build vectors on the heap, so the queues are filled before the counter
        // is read.
        host.inputChanges.add(ParamID(block % 44), {0.2, double(block % 7) / 6.0});
        host.inputChanges.add(8, {double(block % 6) / 5.0});
        host.inputChanges.add(311, {block % 50 == 0 ? 1.0 : 0.0});
        host.inputChanges.add(1, {double(block % 2)});
        host.context.tempo = 100.0 + block % 50;
        // Read right before and after the run, so the sum holds the allocations made during the
        // call and none of the test's own.
        const long before = Korventon::allocationCount();
        // Lengths go from 1 to 512, the maximum given in the setup; odd blocks use 32-bit samples
        // and even ones 64-bit.
        host.run(*effect, block % 2 ? kSample32 : kSample64, 1 + block % 512);
        during += Korventon::allocationCount() - before;
    }
    EXPECT_EQ(during, 0);
}
