#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Tarvo::Velorun {

// A camera pose: world position, world rotation and vertical field of view.
struct CameraData {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    float fieldOfView = 60.0f;

    void ReadFrom(const Engine::Camera& camera);
    void Apply(Engine::Camera& camera) const;
    // Position linear, rotation spherical, field of view linear; t clamped to 0..1.
    static CameraData Lerp(const CameraData& a, const CameraData& b, float t);
};

} // namespace Tarvo::Velorun
