// Changes a user makes while the signal runs: Bypass either way and every
// change of line model glide over, as a mode change does, instead of jumping.
#include "signal_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Korventon;

namespace {

constexpr double kRate = 44100.0;
constexpr float kB3 = 0.0f, kHiRes = 0.5f, kSmooth = 1.0f;
constexpr float kV2 = 0.4f;

double maxStep(const std::vector<float>& x, size_t from, size_t to)
{
    double m = 0.0;
    for (size_t i = from + 1; i < to; ++i) m = std::max(m, double(std::fabs(x[i] - x[i - 1])));
    return m;
}

struct Change {
    const char* name;
    int id;
    float from, to;
};

// A 220 Hz sine of amplitude 0.5 in V2 with the scanner at FAST. The
// processor starts in the state the change leads to, turns to the state it
// starts from half a second in, so that whatever that state leaves behind is
// stale, and makes the change between two blocks at kChangeAt.
constexpr int kBlock = 256;
constexpr size_t kSecond = size_t(kRate) / kBlock * kBlock;
constexpr size_t kChangeAt = 3 * kSecond / 2;

Stereo renderAcross(const Change& c)
{
    TemplateProcessor p;
    p.setFixedRandomSeed(2024);
    setAll(p, {{kVibratoModeId, kV2}, {kLeverId, 1.0f}, {kQualityId, kB3}, {c.id, c.to}});
    p.resumeKVT(kRate);
    const size_t n = kChangeAt + 2 * kSecond;
    const auto in = sine(220.0, kRate, int(n), 0.5);
    Stereo out{std::vector<float>(n), std::vector<float>(n)};
    for (size_t pos = 0; pos < n; pos += kBlock) {
        if (pos == kChangeAt - kSecond) p.setParameterKVT(c.id, c.from);
        if (pos == kChangeAt) p.setParameterKVT(c.id, c.to);
        float* i2[2] = {const_cast<float*>(in.data() + pos), const_cast<float*>(in.data() + pos)};
        float* o2[2] = {out.left.data() + pos, out.right.data() + pos};
        p.processReplacingKVT(i2, o2, int(std::min<size_t>(kBlock, n - pos)));
    }
    return out;
}

}  // namespace

TEST(Transitions, NoChangeStepsFurtherThanTheSignalItself)
{
    const Change changes[] = {
        {"bypass on", kBypassId, 0.0f, 1.0f},
        {"bypass off", kBypassId, 1.0f, 0.0f},
        {"B3 to HiRes", kQualityId, kB3, kHiRes},
        {"HiRes to B3", kQualityId, kHiRes, kB3},
        {"B3 to SMOOTH", kQualityId, kB3, kSmooth},
        {"SMOOTH to B3", kQualityId, kSmooth, kB3},
        {"HiRes to SMOOTH", kQualityId, kHiRes, kSmooth},
        {"SMOOTH to HiRes", kQualityId, kSmooth, kHiRes},
    };
    for (const Change& c : changes) {
        const Stereo out = renderAcross(c);
        for (const std::vector<float>* x : {&out.left, &out.right}) {
            // The signal's own largest step, before the change and once it is over.
            const double own = std::max(maxStep(*x, kChangeAt - kSecond / 2, kChangeAt - 16),
                                        maxStep(*x, kChangeAt + kSecond, x->size()));
            const double near = maxStep(*x, kChangeAt - 16, kChangeAt + kSecond);
            EXPECT_LT(near, 1.3 * own) << c.name << ": " << near / own << " times";
        }
    }
}

TEST(Transitions, BypassIsBitExactOnceItsFadeIsOver)
{
    const Stereo out = renderAcross({"bypass on", kBypassId, 0.0f, 1.0f});
    const auto in = sine(220.0, kRate, int(out.left.size()), 0.5);
    const size_t settled = kChangeAt + kSecond / 2;
    EXPECT_EQ(0, std::memcmp(out.left.data() + settled, in.data() + settled,
                             (in.size() - settled) * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(out.right.data() + settled, in.data() + settled,
                             (in.size() - settled) * sizeof(float)));
}
