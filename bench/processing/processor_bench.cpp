// The processor's cost per stereo frame for each line model, mode, host rate
// and block size, and how many times faster than real time that is. The
// model "bypass" puts the bypass line in place of both channels' line, so
// that it shows what everything outside the line costs. "host" 1 adds what a
// VST 2 host's block cycle adds: every reported value is polled after the
// block and handed back before the next one.
#include "param_tag_table.h"
#include "template_processor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kBypassLine = 3;  // after the three line models 0 B3, 1 HiRes, 2 SMOOTH

void BM_Processor(benchmark::State& state)
{
    const double rate = double(state.range(0));
    const int block = int(state.range(1));
    const int model = int(state.range(2));
    const int mode = int(state.range(3));
    const bool hostCycle = state.range(4) != 0;

    Korventon::TemplateProcessor p;
    p.setFixedRandomSeed(1);
    p.setParameterKVT(Korventon::kQualityId, model == kBypassLine ? 0.0f : float(model) / 2.0f);
    p.setParameterKVT(Korventon::kVibratoModeId, float(mode) / 5.0f);
    p.setParameterKVT(Korventon::kLeverId, 1.0f);
    p.resumeKVT(rate);
    if (model == kBypassLine) {
        // A mode outside 0..5 selects the bypass line at the next setup.
        p.settingsLeft.mode = p.settingsRight.mode = -1;
        p.setupDirty = 1;
    }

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
        if (hostCycle) {
            for (int id : Korventon::kOutputParamIds)
                p.setParameterKVT(id, float(p.getOutParamChangeKVT(id)));
        }
        position = position + block < length ? position + block : 0;
    };
    // Settle the smoothers and filters first.
    for (int i = 0; i < int(rate) / block + 1; ++i) next();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        next();
        benchmark::DoNotOptimize(outL.data());
        benchmark::ClobberMemory();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(state.iterations()) * block;
    state.SetItemsProcessed(int64_t(frames));
    state.counters["ns_per_frame"] = seconds * 1e9 / frames;
    // Seconds of stereo audio per second of processing: how many instances
    // one core could run in real time.
    state.counters["x_realtime"] = frames / rate / seconds;
}

void Cases(benchmark::internal::Benchmark* b)
{
    // Each model and the bypass line at each rate and block size, in V2.
    for (int rate : {44100, 48000, 96000, 192000})
        for (int block : {1, 32, 512})
            for (int model : {0, 1, 2, kBypassLine}) b->Args({rate, block, model, 2, 0});
    for (int model : {0, 1, 2, kBypassLine}) b->Args({48000, 4096, model, 2, 0});
    // The other five modes at 48 kHz.
    for (int mode : {0, 1, 3, 4, 5})
        for (int model : {0, 1, 2}) b->Args({48000, 512, model, mode, 0});
    // The host's block cycle on top.
    for (int block : {1, 32, 512})
        for (int model : {0, kBypassLine}) b->Args({48000, block, model, 2, 1});
}

}  // namespace

BENCHMARK(BM_Processor)->Apply(Cases)->ArgNames({"rate", "block", "model", "mode", "host"});

BENCHMARK_MAIN();
