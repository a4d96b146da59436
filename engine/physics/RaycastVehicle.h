#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelHit.h"
#include "engine/physics/WheelRaycaster.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

class btDynamicsWorld;

namespace Engine {

class Collider;
class Rigidbody;
class WheelCollider;

// The raycaster must exist before the Bullet vehicle that points to it.
struct WheelRaycasterHolder {
    WheelRaycaster raycaster;
};

// Bullet's ray-cast vehicle driving the wheel colliders of one body; wheel settings are read before
// every step, so edits apply at once.
class RaycastVehicle : private WheelRaycasterHolder, public btRaycastVehicle {
public:
    RaycastVehicle(Rigidbody& chassis, btDynamicsWorld& world, std::vector<WheelCollider*> wheels);
    ~RaycastVehicle() override;
    RaycastVehicle(const RaycastVehicle&) = delete;
    RaycastVehicle& operator=(const RaycastVehicle&) = delete;

    Rigidbody& chassis() const { return owner; }
    // Reads the wheel settings, casts the wheel rays and applies suspension and tyre impulses.
    void Drive(float dt);

    bool IsGrounded(int index) const;
    float Rpm(int index) const;
    bool WorldPose(int index, Vector3& position, Quaternion& rotation) const;
    bool GroundHit(int index, WheelHit& hit) const;

private:
    Rigidbody& owner;
    std::vector<WheelCollider*> wheels;
    float lastStep = 0.0f;
};

} // namespace Engine
