// The audio path allocates nothing: every global allocation is counted while
// thousands of blocks run with parameter changes in between.
#include "line_models.h"
#include "template_processor.h"

#include "allocation_counter.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Korventon;

TEST(AudioPath, AllocatesNothingAcrossThousandsOfBlocks)
{
    TemplateProcessor p;
    p.resumeKVT(44100.0);
    std::vector<float> l(512), r(512);
    std::vector<double> dl(512), dr(512);
    for (int i = 0; i < 512; ++i) l[i] = r[i] = dl[i] = dr[i] = std::sin(0.03 * i);
    float* io[2] = {l.data(), r.data()};
    double* dio[2] = {dl.data(), dr.data()};
    Steinberg::Vst::ProcessContext context{};
    context.state = Steinberg::Vst::ProcessContext::kTempoValid;

    // Each line model must have run for the count to cover it.
    const LineModel models[3] = {vibrato_process_mono, vibrato_process_mono_smooth,
                                 vibrato_process_mono_soft_new};
    bool ran[3] = {false, false, false};

    const long before = Korventon::allocationCount();
    for (int block = 0; block < 4000; ++block) {
        // The changes a host and the controller send between blocks.
        p.setParameterKVT(block % 44, float(block % 7) / 6.0f);
        p.setParameterKVT(kVibratoModeId, float(block % 6) / 5.0f);
        p.setParameterKVT(kQualityId, float(block % 3) / 2.0f);
        p.setParameterKVT(kBypassId, block % 97 == 0 ? 1.0f : 0.0f);
        context.tempo = 100.0 + block % 50;
        p.setSyncKVT(&context);
        if (block % 2)
            p.processReplacingKVT(io, io, 1 + block % 512);
        else
            p.processDoubleReplacingKVT(dio, dio, 1 + block % 512);
        for (long id = 0; id < kNumProcessorParams; ++id) {
            const double v = p.getOutParamChangeKVT(id);
            if (v != kNoParamChange && id != kTempoOutParamId) p.setParameterKVT(id, float(v));
        }
        p.finalizeParamChangeKVT();
        p.blockProcessed = 0;
        for (int m = 0; m < 3; ++m) ran[m] = ran[m] || p.stateLeft->lineFunction == models[m];
    }
    EXPECT_EQ(Korventon::allocationCount() - before, 0);
    for (int m = 0; m < 3; ++m) EXPECT_TRUE(ran[m]) << m;
}
