#pragma once

#include "src/level/LevelConfig.h"

namespace Engine {
class Light;
}

namespace Tarvo::Velorun {

// Puts a level's sky, ambient light and fog into the render settings and aims the sun.
class LevelLighting {
public:
    static void ApplyLightingSettings(const LevelConfig& config, Engine::Light* sun);
};

} // namespace Tarvo::Velorun
