/*
 * Answers questions about a wheel by asking the vehicle that drives it, with fallback answers
 * while there is none. Enabling marks the body above as changed; disabling or destroying a driven
 * wheel takes that body out of its world and marks it too.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

WheelCollider::~WheelCollider() { Detach(); }

// Starts at the wheel's own object and passes over a disabled Rigidbody in favour of one higher
// up.
Rigidbody* WheelCollider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void WheelCollider::OnEnable() {
    if (Rigidbody* body = attachedRigidbody()) body->MarkChanged();
}

void WheelCollider::OnDisable() { Detach(); }

void WheelCollider::Detach() {
    if (!vehicle) return;
    // Taken before the removal, so nothing after it reads vehicle.
    Rigidbody& body = vehicle->chassis();
    if (body.world) body.RemoveFromWorld(*body.world);
    body.MarkChanged();
}

bool WheelCollider::isGrounded() const { return vehicle && vehicle->IsGrounded(wheelIndex); }

float WheelCollider::rpm() const { return vehicle ? vehicle->Rpm(wheelIndex) : 0.0f; }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    if (vehicle && vehicle->WorldPose(wheelIndex, position, rotation)) return;
    // Not simulated yet: hang at the spring's rest length.
    const float rest = travel * (1.0f - Mathf::Clamp01(spring.targetPosition));
    // With travel 0.3 and targetPosition 0.5, rest is 0.15. This pose steers but does not spin.
    rotation = transform()->rotation() * Quaternion::Euler(0.0f, steer, 0.0f);
    position = transform()->position() + transform()->rotation() * wheelCenter - transform()->up() * rest;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const { return vehicle && vehicle->GroundHit(wheelIndex, hit); }

} // namespace Engine
