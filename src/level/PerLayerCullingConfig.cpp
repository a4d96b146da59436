/*
 * Works out each layer's draw distance and hands the results to a camera. Distances are first
 * raised above the near plane, then the multiplier is raised if scaling would undo that, and only
 * then is the camera set.
 */
#include "src/level/PerLayerCullingConfig.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Tarvo::Velorun {

float PerLayerCullingConfig::CullDistanceOf(int layer) const {
    return useDefaultCullDistance[static_cast<size_t>(layer)] ? DefaultCullDistance
                                                               : layerCullDistances[static_cast<size_t>(layer)];
}

void PerLayerCullingConfig::ApplyCurrentSettings(Engine::Camera& camera) {
    const float nearPlane = camera.nearClipPlane();
    const float lowest = nearPlane + NonZeroOffset;
    // 0 stays 0: such a layer is drawn to the far plane, it must not shrink to the near plane.
    auto raise = [&](float& distance) {
        // With a near plane of 0.3, a distance of 0.1 becomes 0.31.
        if (distance > 0.0f && distance < nearPlane) distance = lowest;
    };
    raise(DefaultCullDistance);
    for (float& distance : layerCullDistances) raise(distance);

    float smallest = 0.0f;
    float largest = 0.0f;
    for (int layer = 0; layer < Engine::LayerMask::LayerCount; ++layer) {
        const float distance = CullDistanceOf(layer);
        // Layers at 0 have no distance of their own and must not count as the smallest.
        if (distance <= 0.0f) continue;
        smallest = smallest > 0.0f ? std::min(smallest, distance) : distance;
        largest = std::max(largest, distance);
    }
    // If the smallest is 50 and lowest is 0.31, a multiplier of 0.001 would give 0.05, so it
    // becomes 0.0062. This scales every layer.
    if (smallest > 0.0f && smallest * DistanceMultiplier < lowest) DistanceMultiplier = lowest / smallest;

    // The far plane must reach the farthest layer: 400 and 600 with multiplier 0.5 give 300.
    camera.SetFarClipPlane(std::max(farClipPlane, largest) * DistanceMultiplier);
    std::array<float, Engine::LayerMask::LayerCount> distances{};
    for (int layer = 0; layer < Engine::LayerMask::LayerCount; ++layer)
        distances[static_cast<size_t>(layer)] = CullDistanceOf(layer) * DistanceMultiplier;
    camera.SetLayerCullDistances(distances);
    camera.SetLayerCullSpherical(layerCullSpherical);
}

} // namespace Tarvo::Velorun
