#pragma once

#include "engine/core/LayerMask.h"

#include <array>

namespace Tarvo::Velorun {

// Per-layer draw distances of a level; 0 means the far plane.
struct PerLayerCullingConfig {
    bool layerCullSpherical = false;
    float farClipPlane = 400.0f;
    std::array<float, Engine::LayerMask::LayerCount> layerCullDistances{};
};

} // namespace Tarvo::Velorun
