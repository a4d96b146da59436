#pragma once

#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Tarvo::Velorun {

// Per-layer draw distances of a level. A layer marked to use the default distance gets
// DefaultCullDistance; any other layer gets its own distance, where 0 means the far plane.
struct PerLayerCullingConfig {
    static constexpr float NonZeroOffset = 0.01f;

    bool layerCullSpherical = false;
    float farClipPlane = 400.0f;
    std::array<float, Engine::LayerMask::LayerCount> layerCullDistances{};
    float DefaultCullDistance = 0.0f;
    float DistanceMultiplier = 1.0f;
    std::array<bool, Engine::LayerMask::LayerCount> useDefaultCullDistance{};

    // The distance a layer is culled at before the multiplier; 0 for the far plane.
    float CullDistanceOf(int layer) const;
    // Raises distances below the camera's near plane (kept in this config), then sets the far plane,
    // the 32 layer distances and spherical culling on the camera.
    void ApplyCurrentSettings(Engine::Camera& camera);
};

} // namespace Tarvo::Velorun
