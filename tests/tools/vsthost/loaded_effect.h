#pragma once

// The test effect loaded from its shared object through the host library,
// as a DAW loads it.
#include "plugin_instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vsthost {

struct LoadedEffect {
    explicit LoadedEffect(const std::string& path = GAINPAN_PLUGIN, double tempo = 120.0)
        : host(tempo)
    {
        std::string error;
        library = Korventon::PluginLibrary::open(path, error);
        if (library) effect = Korventon::PluginInstance::create(*library, host, error);
        EXPECT_TRUE(effect) << error;
    }
    ~LoadedEffect()
    {
        if (effect) {
            EXPECT_EQ(effect->textOverflows(), 0);
        }
        effect.reset();
    }

    Korventon::Host host;
    std::unique_ptr<Korventon::PluginLibrary> library;
    std::unique_ptr<Korventon::PluginInstance> effect;
};

}  // namespace vsthost
