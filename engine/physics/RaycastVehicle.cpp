#include "engine/physics/RaycastVehicle.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below 1 the side force acts nearer the centre of mass, so cars lean instead of rolling over.
constexpr float RollInfluence = 0.1f;
constexpr float NoSuspensionForceLimit = 1e9f;
constexpr float MinimumRadius = 0.01f;

btRaycastVehicle::btVehicleTuning DefaultTuning() { return {}; }

} // namespace

RaycastVehicle::RaycastVehicle(Rigidbody& chassis, btDynamicsWorld& world, std::vector<WheelCollider*> driven)
    : WheelRaycasterHolder{WheelRaycaster(world, chassis)},
      btRaycastVehicle(DefaultTuning(), chassis.body.get(), &raycaster),
      owner(chassis),
      wheels(std::move(driven)) {
    setCoordinateSystem(0, 1, 2);
    btVehicleTuning tuning;
    for (size_t i = 0; i < wheels.size(); ++i) {
        // Axle along -x makes Bullet's forward +z and a positive steering angle turn toward +x.
        addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.0f, wheels[i]->radius(), tuning,
                 false);
        // Bullet leaves the suspension force unset until the first step, and the drive grip reads it.
        m_wheelInfo[static_cast<int>(i)].m_wheelsSuspensionForce = 0.0f;
        wheels[i]->vehicle = this;
        wheels[i]->wheelIndex = static_cast<int>(i);
    }
}

RaycastVehicle::~RaycastVehicle() {
    for (WheelCollider* wheel : wheels) {
        wheel->vehicle = nullptr;
        wheel->wheelIndex = -1;
    }
}

void RaycastVehicle::Drive(float dt) {
    lastStep = dt;
    const Vector3 pivot = owner.position();
    const Quaternion toLocal = Quaternion::Inverse(owner.rotation());
    const float mass = owner.mass();
    raycaster.BeginStep(wheels);
    for (size_t i = 0; i < wheels.size(); ++i) {
        const WheelCollider& w = *wheels[i];
        btWheelInfo& info = m_wheelInfo[static_cast<int>(i)];
        const Transform* t = w.transform();
        const Vector3 top = t->position() + t->rotation() * w.center();
        info.m_chassisConnectionPointCS = ToBullet(toLocal * (top - pivot) - owner.center);
        const float radius = std::max(w.radius(), MinimumRadius);
        const float rest = std::max(0.0f, w.suspensionDistance() * (1.0f - Mathf::Clamp01(w.suspensionSpring().targetPosition)));
        info.m_wheelsRadius = radius;
        info.m_suspensionRestLength1 = rest;
        info.m_maxSuspensionTravelCm = rest * 100.0f;
        // Bullet's suspension values are per unit of chassis mass.
        info.m_suspensionStiffness = w.suspensionSpring().spring / mass;
        info.m_wheelsDampingCompression = w.suspensionSpring().damper / mass;
        info.m_wheelsDampingRelaxation = w.suspensionSpring().damper / mass;
        info.m_frictionSlip = w.sidewaysFriction().extremumValue * w.sidewaysFriction().stiffness;
        info.m_rollInfluence = RollInfluence;
        info.m_maxSuspensionForce = NoSuspensionForceLimit;
        info.m_steering = w.steerAngle() * Mathf::Deg2Rad;
        // Bullet skips its grip limit while the side impulse is exactly zero (a car at rest), so cap
        // the drive force by the grip of the last step ourselves.
        const float grip = info.m_wheelsSuspensionForce * w.forwardFriction().extremumValue * w.forwardFriction().stiffness;
        float drive = std::clamp(w.motorTorque() / radius, -grip, grip);
        // Bullet ignores the brake while the engine pushes; its brake is an impulse cap per step.
        if (w.brakeTorque() > 0.0f) {
            drive = 0.0f;
            info.m_brake = w.brakeTorque() / radius * dt;
        } else {
            info.m_brake = 0.0f;
        }
        info.m_engineForce = drive;
    }
    updateVehicle(dt);
}

bool RaycastVehicle::IsGrounded(int index) const { return m_wheelInfo[index].m_raycastInfo.m_isInContact; }

float RaycastVehicle::Rpm(int index) const {
    if (lastStep <= 0.0f) return 0.0f;
    return m_wheelInfo[index].m_deltaRotation / lastStep * 60.0f / (2.0f * Mathf::PI);
}

bool RaycastVehicle::WorldPose(int index, Vector3& position, Quaternion& rotation) const {
    if (lastStep <= 0.0f) return false;
    const btWheelInfo& info = m_wheelInfo[index];
    const WheelCollider& w = *wheels[static_cast<size_t>(index)];
    // The rays were cast before the step: hang the wheel from where the chassis is now.
    const btTransform& chassisPose = getRigidBody()->getCenterOfMassTransform();
    const btVector3 top = chassisPose * info.m_chassisConnectionPointCS;
    const btVector3 down = chassisPose.getBasis() * info.m_wheelDirectionCS;
    position = FromBullet(top + down * info.m_raycastInfo.m_suspensionLength);
    const float spin = std::fmod(info.m_rotation, 2.0f * Mathf::PI) * Mathf::Rad2Deg;
    rotation = w.transform()->rotation() * Quaternion::Euler(spin, w.steerAngle(), 0.0f);
    return true;
}

bool RaycastVehicle::GroundHit(int index, WheelHit& hit) const {
    const btWheelInfo& info = m_wheelInfo[index];
    if (!info.m_raycastInfo.m_isInContact) return false;
    // The same tyre axes Bullet's friction uses: the steered axle laid onto the ground plane.
    const btVector3 normal = info.m_raycastInfo.m_contactNormalWS;
    btVector3 axle = info.m_raycastInfo.m_wheelAxleWS.rotate(-info.m_raycastInfo.m_wheelDirectionWS, info.m_steering);
    axle = (axle - normal * axle.dot(normal)).normalized();
    hit.point = FromBullet(info.m_raycastInfo.m_contactPointWS);
    hit.normal = FromBullet(normal);
    hit.forwardDir = FromBullet(normal.cross(axle));
    hit.sidewaysDir = FromBullet(-axle);
    hit.force = info.m_wheelsSuspensionForce;
    hit.forwardSlip = 1.0f - info.m_skidInfo;
    hit.sidewaysSlip = Vector3::Dot(owner.GetPointVelocity(hit.point), hit.sidewaysDir);
    hit.collider = raycaster.HitOf(index);
    return true;
}

} // namespace Engine
