#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include <vector>

class btCollisionWorld;

namespace Engine {

class Collider;
class Rigidbody;
class WheelCollider;

// Wheel rays see solid colliders the wheel's layer collides with, never triggers or their own car.
// The vehicle casts one ray per wheel in wheel order, so the n-th ray of a step belongs to wheel n.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const Rigidbody& chassis) : collisionWorld(world), own(chassis) {}

    // Takes the wheels' layers for this step's rays; the buffers are reused from step to step.
    void BeginStep(const std::vector<WheelCollider*>& wheels);
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    // The collider under a wheel in the last step, or null.
    Collider* HitOf(int wheel) const;

private:
    btCollisionWorld& collisionWorld;
    const Rigidbody& own;
    std::vector<int> layers;
    std::vector<Collider*> hits;
    size_t nextWheel = 0;
};

} // namespace Engine
