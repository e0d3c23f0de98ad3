// The calibration values only the processor knows: whatever arrives for one of
// them, the engine keeps producing numbers.
#include "signal_helpers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Korventon;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

const float kValues[] = {
    1e9f,
    std::numeric_limits<float>::max(),
    2.0f,  // huge
    1e-30f,
    std::numeric_limits<float>::denorm_min(),
    0.0f,
    1.0f,  // tiny, and the ends
    -1e-30f,
    -1.0f,
    -std::numeric_limits<float>::max(),  // negative
    std::numeric_limits<float>::quiet_NaN(),
    kInf,
    -kInf,  // not finite
};

// Vibrato and chorus modes over every line model, each at a rate of its own
// band.
const struct {
    float mode, quality;
    double rate;
} kSettings[] = {{0.0f, 0.0f, 22050.0},
                 {0.6f, 0.5f, 44100.0},
                 {0.8f, 1.0f, 96000.0},
                 {0.2f, 0.0f, 192000.0},
                 {1.0f, 1.0f, 768000.0}};

}  // namespace

TEST(CalibrationLimits, EveryCalibrationValueKeepsTheEngineFinite)
{
    for (const auto& setting : kSettings) {
        const auto in = sine(440, setting.rate, 512);
        for (int id = kFirstCalibrationParamId; id <= kLastCalibrationParamId; ++id) {
            for (float v : kValues) {
                TemplateProcessor p;
                p.setFixedRandomSeed(3);
                setAll(p, {{kVibratoModeId, setting.mode}, {kQualityId, setting.quality}});
                p.resumeKVT(setting.rate);
                p.setParameterKVT(id, v);
                const Stereo out = render(p, in, in, 256);
                ASSERT_TRUE(allFinite(out.left) && allFinite(out.right))
                    << "id " << id << " value " << v << " mode " << setting.mode << " quality "
                    << setting.quality << " rate " << setting.rate;
                // Values the design was made for are used as given.
                if (v >= 0.0f && v <= 1.0f) {
                    EXPECT_EQ(p.paramValues[id], v) << id;
                }
            }
        }
    }
}
