/*
 * Copies a camera's world pose and field of view out and back, and mixes two such copies without
 * touching a camera.
 */
#include "src/camera/CameraData.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace Tarvo::Velorun {

void CameraData::ReadFrom(const Engine::Camera& camera) {
    position = camera.transform()->position();
    rotation = camera.transform()->rotation();
    fieldOfView = camera.fieldOfView();
}

void CameraData::Apply(Engine::Camera& camera) const {
    camera.transform()->SetPosition(position);
    camera.transform()->SetRotation(rotation);
    camera.SetFieldOfView(fieldOfView);
}

CameraData CameraData::Lerp(const CameraData& a, const CameraData& b, float t) {
    // Clamped once for all three parts, so a curve that overshoots to 1.2 holds the second pose.
    t = Engine::Mathf::Clamp01(t);
    return {Engine::Vector3::Lerp(a.position, b.position, t), Engine::Quaternion::Slerp(a.rotation, b.rotation, t),
            Engine::Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

} // namespace Tarvo::Velorun
