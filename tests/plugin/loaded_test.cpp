// The built plug-in loaded from its shared object through the project's
// host, as a DAW loads it.
#include "block_renderer.h"
#include "plugin_instance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Loaded {
    Loaded() : host(120.0)
    {
        std::string error;
        library = vsthost::PluginLibrary::open(PLUGIN_PATH, error);
        if (library) effect = vsthost::PluginInstance::create(*library, host, error);
        // A fatal assertion cannot be used in a constructor, so a failed load is only recorded
        // here and each test asserts the effect before using it.
        EXPECT_TRUE(effect) << error;
    }
    ~Loaded()
    {
        if (effect) {
            EXPECT_EQ(effect->textOverflows(), 0);
        }
    }
    // Members are destroyed in reverse order: the instance goes before the library that holds its
    // code, and the host goes last.
    vsthost::Host host;
    std::unique_ptr<vsthost::PluginLibrary> library;
    std::unique_ptr<vsthost::PluginInstance> effect;
};

}  // namespace

TEST(Loaded, AHostSeesTheIdentityParametersAndTexts)
{
    Loaded p;
    ASSERT_TRUE(p.effect);
    EXPECT_EQ(p.effect->effectName(), "KVT Lumivar");
    EXPECT_EQ(p.effect->productString(), "KVT Lumivar");
    EXPECT_EQ(p.effect->vendorVersion(), 1000);
    EXPECT_EQ(p.effect->uniqueIdText(), "KLmv");
    EXPECT_EQ(p.effect->record().numParams, 44);
    EXPECT_EQ(p.effect->record().numPrograms, 1);
    EXPECT_EQ(p.effect->canDo("receiveVstTimeInfo"), 0);
    EXPECT_EQ(p.effect->canDo("receiveVstEvents"), 1);
    EXPECT_EQ(p.effect->parameterName(0), "Bypass");
    EXPECT_EQ(p.effect->parameterDisplay(0), "Off");
    p.effect->setParameter(0, 1.0f);
    EXPECT_EQ(p.effect->parameter(0), 1.0f);
    // The loop checks no text itself; a text too long for its buffer shows in the overflow count
    // that the destructor of Loaded compares with 0.
    for (VstInt32 i = 0; i < 44; ++i) {
        p.effect->parameterName(i);
        p.effect->parameterDisplay(i);
        p.effect->parameterLabel(i);
    }
}

TEST(Loaded, RendersInSingleAndDoublePrecision)
{
    vsthost::AudioData input;
    input.sampleRate = 48000;
    // Half a second at 48 kHz, with the same sine on both channels.
    input.channels.assign(2, std::vector<double>(24000));
    for (size_t i = 0; i < input.channels[0].size(); ++i)
        input.channels[0][i] = input.channels[1][i] = 0.4 * std::sin(0.05 * double(i));
    vsthost::AudioData single, twice;
    for (bool doublePrecision : {false, true}) {
        // Each precision gets a newly loaded instance, so no state carries over from the other
        // pass.
        Loaded p;
        ASSERT_TRUE(p.effect);
        vsthost::RenderSettings settings;
        settings.doublePrecision = doublePrecision;
        std::string error;
        ASSERT_TRUE(vsthost::renderAudio(*p.effect, p.host, input, settings,
                                         doublePrecision ? twice : single, error))
            << error;
    }
    ASSERT_EQ(single.channels.size(), 2u);
    double energy = 0.0;
    for (size_t i = 0; i < single.channels[0].size(); ++i) {
        ASSERT_TRUE(std::isfinite(single.channels[0][i]));
        energy += single.channels[0][i] * single.channels[0][i];
    }
    // The input's own energy is about 0.08 * 24000 = 1920 per channel, so this bound only rules
    // out near silence.
    EXPECT_GT(energy, 1.0);
}
