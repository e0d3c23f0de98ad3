// The engine's sound, pinned: short renders across every line model, several
// modes, each host-rate band and its bounds, 32- and 64-bit processing,
// parameter changes, a model change, Bypass and a tempo change mid-render,
// compared with a stored reference.
//
// Work on the engine's speed must not change its output. A different order
// of evaluation may change the rounding, so a sample may differ from the
// reference by 1e-12 of the case's peak, and a 32-bit sample by one step of
// its float on top of that. The anti-alias sections at the high design rates
// (poles close to 1 in one tenth-order section) amplify a difference in the
// last bit upstream of them by many orders of magnitude, so in practice the
// line's arithmetic must stay as it is. For the same reason the engine never
// fuses a multiplication and an addition into one rounding: the output is
// then the same on every processor and in every build.
//
// KVT_WRITE_REFERENCE=FILE test_processing --gtest_filter='ReferenceRender.*'
// writes a new reference instead of comparing, for a deliberate change of
// the sound.
#include "signal_helpers.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Korventon;

namespace {

constexpr int kFrames = 2400;
constexpr int kKeepEvery = 24;  // the reference keeps every 24th frame
constexpr float kB3 = 0.0f, kHiRes = 0.5f, kSmooth = 1.0f;

float modeValue(int mode) { return float(mode) / 5.0f; }

// What happens a third of the way in.
enum class Change { Settings, Model, Bypass };

struct Case {
    double rate;
    float quality;
    int mode;
    bool doubles;
    int block;
    Change change;
};

// Every band and each of its bounds, each model, every mode at least once.
const Case kCases[] = {
    {22050, kB3, 0, false, 256, Change::Settings},
    {22050, kSmooth, 3, true, 37, Change::Settings},
    {44100, kHiRes, 2, false, 512, Change::Settings},
    {44100, kB3, 2, true, 1, Change::Model},
    {44100, kSmooth, 1, false, 256, Change::Bypass},
    {48000, kB3, 4, true, 512, Change::Settings},
    {48000, kHiRes, 5, false, 32, Change::Settings},
    {48000, kSmooth, 2, true, 512, Change::Model},
    {48000, kB3, 1, false, 100, Change::Bypass},
    {96000, kB3, 3, false, 256, Change::Settings},
    {96000, kHiRes, 0, true, 256, Change::Model},
    {96000, kSmooth, 4, false, 64, Change::Settings},
    {176400, kHiRes, 1, true, 512, Change::Settings},
    {176400, kSmooth, 0, false, 256, Change::Settings},
    {192000, kB3, 5, false, 512, Change::Settings},
    {192000, kHiRes, 3, true, 7, Change::Bypass},
    {352800, kSmooth, 5, true, 256, Change::Settings},
    {352800, kB3, 2, false, 256, Change::Settings},
    {384000, kHiRes, 4, false, 512, Change::Settings},
    {384000, kSmooth, 3, true, 256, Change::Model},
    {768000, kB3, 0, true, 256, Change::Settings},
    {768000, kHiRes, 2, false, 512, Change::Settings},
    {768000, kSmooth, 1, true, 33, Change::Settings},
};

std::string nameOf(const Case& c)
{
    return std::to_string(int(c.rate)) + " Hz, quality " + std::to_string(c.quality) + ", mode " +
           std::to_string(c.mode) + (c.doubles ? ", 64-bit" : ", 32-bit") + ", blocks of " +
           std::to_string(c.block);
}

struct Rendered {
    std::vector<double> left, right;
};

Rendered renderCase(const Case& c)
{
    TemplateProcessor p;
    p.setFixedRandomSeed(77);
    setAll(p, {{kQualityId, c.quality},
               {kVibratoModeId, modeValue(c.mode)},
               {kLeverId, 1.0f},
               {kFastRandomDepthId, 0.6f},
               {kSyncId, 1.0f},
               {kSlowSpreadId, 0.8f},
               {kFastSpreadId, 0.7f}});
    p.resumeKVT(c.rate);

    std::vector<double> inL(kFrames), inR(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const double t = i / c.rate;
        inL[i] = 0.4 * std::sin(2 * kPi * 330.0 * t) + 0.2 * std::sin(2 * kPi * 3100.0 * t);
        inR[i] = 0.5 * std::sin(2 * kPi * 523.0 * t + 0.3);
    }
    if (!c.doubles) {
        for (double& x : inL) x = float(x);
        for (double& x : inR) x = float(x);
    }

    Rendered out{std::vector<double>(kFrames), std::vector<double>(kFrames)};
    Steinberg::Vst::ProcessContext context{};
    context.state = Steinberg::Vst::ProcessContext::kTempoValid;
    for (int pos = 0; pos < kFrames; pos += c.block) {
        const int n = std::min(c.block, kFrames - pos);
        if (pos <= kFrames / 3 && kFrames / 3 < pos + n) {
            switch (c.change) {
            case Change::Settings:
                setAll(p, {{kVibratoModeId, modeValue((c.mode + 1) % 6)},
                           {kTremoloId, 0.8f},
                           {kDriveId, 0.7f},
                           {kHiEqId, 0.3f},
                           {kLeverId, 0.4f},
                           {kOutWidthId, 0.3f},
                           {kInGainId, 0.6f}});
                break;
            case Change::Model:
                p.setParameterKVT(kQualityId, c.quality == kSmooth ? kB3 : kSmooth);
                break;
            case Change::Bypass:
                p.setParameterKVT(kBypassId, 1.0f);
                break;
            }
        }
        if (c.change == Change::Bypass && pos <= kFrames / 2 && kFrames / 2 < pos + n)
            p.setParameterKVT(kBypassId, 0.0f);
        context.tempo = pos < 2 * kFrames / 3 ? 120.0 : 93.0;
        p.setSyncKVT(&context);
        if (c.doubles) {
            double* in[2] = {inL.data() + pos, inR.data() + pos};
            double* o[2] = {out.left.data() + pos, out.right.data() + pos};
            p.processDoubleReplacingKVT(in, o, n);
        } else {
            std::vector<float> fl(inL.begin() + pos, inL.begin() + pos + n);
            std::vector<float> fr(inR.begin() + pos, inR.begin() + pos + n);
            std::vector<float> ol(n), orr(n);
            float* in[2] = {fl.data(), fr.data()};
            float* o[2] = {ol.data(), orr.data()};
            p.processReplacingKVT(in, o, n);
            std::copy(ol.begin(), ol.end(), out.left.begin() + pos);
            std::copy(orr.begin(), orr.end(), out.right.begin() + pos);
        }
        // The host hands every reported value back, as a VST 2 host's block does.
        for (long id = 0; id < kNumProcessorParams; ++id) {
            const double v = p.getOutParamChangeKVT(id);
            if (v != kNoParamChange && id != kTempoOutParamId) p.setParameterKVT(id, float(v));
        }
    }
    return out;
}

// Per case: the kept frames of both channels, then the sum of squares over
// every frame of each channel.
constexpr size_t kKeptFrames = kFrames / kKeepEvery;
constexpr size_t kValuesPerCase = 2 * kKeptFrames + 2;

std::vector<double> summarise(const Rendered& r)
{
    std::vector<double> v;
    for (const std::vector<double>* ch : {&r.left, &r.right})
        for (size_t i = 0; i < kKeptFrames; ++i) v.push_back((*ch)[i * kKeepEvery]);
    for (const std::vector<double>* ch : {&r.left, &r.right}) {
        double e = 0.0;
        for (double x : *ch) e += x * x;
        v.push_back(e);
    }
    return v;
}

std::vector<double> readReference()
{
    std::ifstream f(KVT_PROCESSING_TEST_DATA "/reference_render.bin", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<double> v(bytes.size() / 8);
    for (size_t i = 0; i < v.size(); ++i) {
        uint64_t u = 0;
        for (int b = 0; b < 8; ++b) u |= uint64_t(uint8_t(bytes[8 * i + b])) << (8 * b);
        std::memcpy(&v[i], &u, 8);
    }
    return v;
}

void writeReference(const char* path, const std::vector<double>& v)
{
    std::ofstream f(path, std::ios::binary);
    for (double x : v) {
        uint64_t u;
        std::memcpy(&u, &x, 8);
        for (int b = 0; b < 8; ++b) f.put(char((u >> (8 * b)) & 0xff));
    }
}

}  // namespace

TEST(ReferenceRender, TheEngineSoundsAsItDid)
{
    std::vector<double> all;
    for (const Case& c : kCases) {
        const std::vector<double> v = summarise(renderCase(c));
        all.insert(all.end(), v.begin(), v.end());
    }
    if (const char* path = std::getenv("KVT_WRITE_REFERENCE")) {
        writeReference(path, all);
        GTEST_SKIP() << "reference written to " << path;
    }

    ASSERT_FALSE(engine_fuses_multiply_adds())
        << "the engine must be built without fused multiply-adds";
    const std::vector<double> ref = readReference();
    ASSERT_EQ(ref.size(), all.size()) << "the stored reference does not fit these cases";
    for (size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        const double* expected = ref.data() + k * kValuesPerCase;
        const double* actual = all.data() + k * kValuesPerCase;
        double peak = 0.0;
        for (size_t i = 0; i < 2 * kKeptFrames; ++i) peak = std::max(peak, std::fabs(expected[i]));
        ASSERT_GT(peak, 0.05) << nameOf(c);
        const double tolerance = 1e-12 * peak;
        int reported = 0;
        for (size_t i = 0; i < 2 * kKeptFrames && reported < 5; ++i) {
            const double step =
                c.doubles
                    ? 0.0
                    : std::fabs(std::nextafter(float(expected[i]), 2.0f) - float(expected[i]));
            if (std::fabs(actual[i] - expected[i]) > tolerance + step) {
                ADD_FAILURE() << nameOf(c) << ": " << (i < kKeptFrames ? "left" : "right")
                              << " frame " << (i % kKeptFrames) * kKeepEvery << " is " << actual[i]
                              << ", was " << expected[i];
                ++reported;
            }
        }
        for (int ch = 0; ch < 2; ++ch) {
            const double e = expected[2 * kKeptFrames + ch], a = actual[2 * kKeptFrames + ch];
            EXPECT_NEAR(a, e, 2.0 * kFrames * peak * (tolerance + (c.doubles ? 0.0 : 1e-7 * peak)))
                << nameOf(c) << ": the energy of channel " << ch;
        }
    }
}
