#pragma once

// An effect loaded from its shared object through the host library, as a DAW
// loads it.
#include "plugin_instance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Korventon {

struct LoadedEffect {
    explicit LoadedEffect(const std::string& path, double tempo = 120.0) : host(tempo)
    {
        std::string error;
        library = PluginLibrary::open(path, error);
        if (library) effect = PluginInstance::create(*library, host, error);
        EXPECT_TRUE(effect) << error;
    }
    ~LoadedEffect()
    {
        if (effect) {
            EXPECT_EQ(effect->textOverflows(), 0);
        }
        effect.reset();
    }

    Host host;
    std::unique_ptr<PluginLibrary> library;
    std::unique_ptr<PluginInstance> effect;
};

}  // namespace Korventon
