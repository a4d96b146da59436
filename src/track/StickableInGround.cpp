/*
 * Finds the road height once, with a downward ray on enable, then compares the stick-in point with
 * it on physics-layer updates. When the point reaches that height, the object leaves the update
 * list, is optionally snapped to the road and made kinematic, and its collider comes back on. The
 * height is not measured again while the object falls.
 */
#include "src/track/StickableInGround.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/IRegisterableExtensions.h"
#include "src/core/RaycastMasksAndLayers.h"

namespace Tarvo::Velorun {
namespace {
constexpr float GroundSearchDistance = 100.0f;
}

void StickableInGround::OnEnable() {
    const Engine::Vector3 from = transform()->position() + Engine::Vector3::up() * stickInPointYOffset;
    Engine::RaycastHit hit;
    // A miss leaves the object unregistered and its collider untouched, so it never lands in this
    // enable.
    if (!Engine::Physics::Raycast(from, Engine::Vector3::down(), GroundSearchDistance, RaycastMasksAndLayers::RoadLayerMask(), hit)) {
        Engine::Debug::LogError("Can't find ground under StickableInGround!");
        return;
    }
    groundHeight = hit.point.y;
    if (colliderToToggle) colliderToToggle->SetEnabled(false);
    IRegisterableExtensions::AddToUpdate(this, EUpdateLayer::Physics);
}

void StickableInGround::OnDisable() { IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::Physics); }

void StickableInGround::UpdateObject(float /*deltaTime*/) {
    Engine::Vector3 position = transform()->position();
    // With ground at 2 and an offset of -0.5, the wait lasts while y is above 2.5; clamping then
    // sets exactly 2.5.
    if (groundHeight < position.y + stickInPointYOffset) return;
    IRegisterableExtensions::RemoveFromUpdate(this, EUpdateLayer::Physics);
    if (clampYPosition) {
        position.y = groundHeight - stickInPointYOffset;
        transform()->SetPosition(position);
        if (objectRigidbody) objectRigidbody->SetPosition(position);
    }
    if (objectRigidbody) objectRigidbody->SetIsKinematic(true);
    if (colliderToToggle) colliderToToggle->SetEnabled(true);
}

} // namespace Tarvo::Velorun
