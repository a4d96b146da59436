/*
 * Reads a pose from a camera, writes it back and blends between two poses. Lerp limits t and
 * leaves the work to LerpUnclamped, which also extrapolates.
 */
#include "src/core/CameraParameters.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Tarvo {

CameraParameters::CameraParameters(const Engine::Camera& camera)
    : position(camera.transform()->position()), rotation(camera.transform()->rotation()),
      fieldOfView(camera.fieldOfView()) {}

void CameraParameters::Apply(Engine::Camera& camera) const {
    camera.transform()->SetPosition(position);
    camera.transform()->SetRotation(rotation);
    camera.SetFieldOfView(fieldOfView);
}

CameraParameters CameraParameters::Lerp(const CameraParameters& a, const CameraParameters& b, float t) {
    return LerpUnclamped(a, b, Engine::Mathf::Clamp01(t));
}

CameraParameters CameraParameters::LerpUnclamped(const CameraParameters& a, const CameraParameters& b, float t) {
    // Nlerp along the shorter arc, without the clamp of Quaternion::Lerp.
    const float sign = Engine::Quaternion::Dot(a.rotation, b.rotation) < 0.0f ? -1.0f : 1.0f;
    // A quaternion and its negative are the same rotation, so b is negated when the dot product is
    // below zero.
    Engine::Quaternion q{a.rotation.x + (b.rotation.x * sign - a.rotation.x) * t,
                         a.rotation.y + (b.rotation.y * sign - a.rotation.y) * t,
                         a.rotation.z + (b.rotation.z * sign - a.rotation.z) * t,
                         a.rotation.w + (b.rotation.w * sign - a.rotation.w) * t};
    // Two all-zero rotations, for example, leave no length to normalize by, so b's rotation is
    // used as it is.
    q = Engine::Quaternion::Dot(q, q) > 1e-12f ? q.normalized() : b.rotation;
    // From 60 to 40 degrees, t = 1.5 gives 30.
    return {a.position + (b.position - a.position) * t, q, a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

} // namespace Tarvo
