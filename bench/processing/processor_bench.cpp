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

    // The same two seconds of a stereo chord in every run, so that each
    // iteration processes a real signal (feeding the output back in would
    // grow it without bound).
    const int length = 2 * int(rate);
    std::vector<float> inL(length + block), inR(length + block);
    for (int i = 0; i < length + block; ++i) {
        const double t = i / rate;
        inL[i] = float(0.3 * std::sin(2 * M_PI * 220.0 * t) + 0.2 * std::sin(2 * M_PI * 330.0 * t));
        inR[i] = float(0.3 * std::sin(2 * M_PI * 277.2 * t) + 0.2 * std::sin(2 * M_PI * 440.0 * t));
    }
    std::vector<float> outL(block), outR(block);
    float* out[2] = {outL.data(), outR.data()};
    int position = 0;
    auto next = [&] {
        float* in[2] = {inL.data() + position, inR.data() + position};
        p.processReplacingKVT(in, out, block);
        position = position + block < length ? position + block : 0;
    };
    // Settle the smoothers and filters first.
    for (int i = 0; i < int(rate) / block; ++i) next();

    for (auto _ : state) {
        next();
        benchmark::DoNotOptimize(outL.data());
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
