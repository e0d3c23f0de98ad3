// The processor's cost per frame at the common host rates and block sizes,
// stereo, and how many times faster than real time that is.
#include "template_processor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_Processor(benchmark::State& state)
{
    const double rate = double(state.range(0));
    const int block = int(state.range(1));
    const float quality = float(state.range(2)) / 2.0f;

    Korventon::TemplateProcessor p;
    p.setFixedRandomSeed(1);
    p.setParameterKVT(Korventon::kQualityId, quality);
    p.setParameterKVT(Korventon::kLeverId, 1.0f);
    p.resumeKVT(rate);

    std::vector<float> l(block), r(block);
    for (int i = 0; i < block; ++i) l[i] = r[i] = float(0.5 * std::sin(0.05 * i));
    float* io[2] = {l.data(), r.data()};
    // Settle the smoothers and filters first.
    for (int i = 0; i < int(rate) / block; ++i) p.processReplacingKVT(io, io, block);

    for (auto _ : state) {
        p.processReplacingKVT(io, io, block);
        benchmark::DoNotOptimize(l.data());
        benchmark::ClobberMemory();
    }
    const double frames = double(state.iterations()) * block;
    state.SetItemsProcessed(int64_t(frames));
    state.counters["ns_per_frame"] =
        benchmark::Counter(frames * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Frames per second divided by the host rate: how many channels pairs of
    // this kind one core could run in real time.
    state.counters["x_realtime"] = benchmark::Counter(frames / rate, benchmark::Counter::kIsRate);
}

// Each line model (0 B3, 1 High Resolution, 2 SMOOTH) at each rate and block size.
void Rates(benchmark::internal::Benchmark* b)
{
    for (int rate : {44100, 48000, 96000, 192000})
        for (int block : {1, 32, 512})
            for (int quality : {0, 1, 2}) b->Args({rate, block, quality});
}

}  // namespace

BENCHMARK(BM_Processor)->Apply(Rates)->ArgNames({"rate", "block", "quality"});

BENCHMARK_MAIN();
