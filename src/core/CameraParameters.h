#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Tarvo {

// A camera pose as stored in tuning data and moved to by timed camera animations.
struct CameraParameters {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    float fieldOfView = 60.0f;

    CameraParameters() = default;
    CameraParameters(Engine::Vector3 position_, Engine::Quaternion rotation_, float fieldOfView_)
        : position(position_), rotation(rotation_), fieldOfView(fieldOfView_) {}
    explicit CameraParameters(const Engine::Camera& camera);

    void Apply(Engine::Camera& camera) const;
    // Position linear, rotation by nlerp, field of view linear; t clamped to 0..1.
    static CameraParameters Lerp(const CameraParameters& a, const CameraParameters& b, float t);
    static CameraParameters LerpUnclamped(const CameraParameters& a, const CameraParameters& b, float t);

    template <class F>
    void DescribeFields(F& f) {
        f("position", position);
        f("rotation", rotation);
        f("fieldOfView", fieldOfView);
    }
};

// Lets the lerp animations interpolate camera poses.
inline CameraParameters LerpValue(const CameraParameters& a, const CameraParameters& b, float t) {
    return CameraParameters::Lerp(a, b, t);
}

} // namespace Tarvo
