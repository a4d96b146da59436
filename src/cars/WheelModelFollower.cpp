/*
 * Copies the collider's world position and rotation onto this object's transform, both when a
 * collider is set and in each late update. Without a collider the model stays where it is.
 */
#include "src/cars/WheelModelFollower.h"

#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace Tarvo::Velorun {

void WheelModelFollower::SetWheelCollider(Engine::WheelCollider* wheel) {
    m_WheelCollider = wheel;
    Follow();
}

void WheelModelFollower::LateUpdate() { Follow(); }

void WheelModelFollower::Follow() {
    const Engine::WheelCollider* wheel = m_WheelCollider.Get();
    if (!wheel) return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

} // namespace Tarvo::Velorun
