#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <LinearMath/btTransform.h>

#include <memory>
#include <optional>
#include <vector>

class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;
class RaycastVehicle;
class WheelCollider;

// A simulated body made of the colliders on its object and its children. Angular values are in
// radians per second. Position and rotation are the object's pivot; the centre of mass may sit apart.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return bodyMass; }
    void SetMass(float value);
    float drag() const { return linearDrag; }
    void SetDrag(float value) { linearDrag = value; }
    float angularDrag() const { return spinDrag; }
    void SetAngularDrag(float value) { spinDrag = value; }

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    // The velocity of a world point carried by the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports for the next step.
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    // A kinematic body travels there through the next step (pushing what is in the way); a dynamic
    // body starts the next step from there.
    void MovePosition(const Vector3& value);
    void MoveRotation(const Quaternion& value);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool isKinematic() const { return kinematic; }
    // Switching to dynamic keeps the pose and starts at rest unless a velocity is set afterwards.
    void SetIsKinematic(bool value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value) { gravityOn = value; }

    // Local offset from the pivot; by default the volume-weighted middle of the colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& value);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    CollisionDetectionMode collisionDetectionMode() const { return detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);
    RigidbodyConstraints constraints() const { return frozen; }
    void SetConstraints(RigidbodyConstraints value);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class WheelCollider;
    friend class RaycastVehicle;

    // The Bullet body, built first if anything changed; null while not in a world.
    btRigidBody* LiveBody() const;
    void Rebuild(PhysicsWorld& world);
    void RemoveFromWorld(PhysicsWorld& world);
    void MarkChanged();
    void GatherParts();
    Vector3 AutomaticCenterOfMass() const;
    void ApplyMotionOptions();
    bool PartsMoved() const;
    void PreStep(PhysicsWorld& world, float dt);
    void PostStep(PhysicsWorld& world, float dt);
    void SweepStep(PhysicsWorld& world);
    void WritePose(const Vector3& pivot, const Quaternion& rotation);

    float bodyMass = 1.0f;
    float linearDrag = 0.0f;
    float spinDrag = 0.05f;
    bool kinematic = false;
    bool gravityOn = true;
    std::optional<Vector3> customCenter;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints frozen = RigidbodyConstraints::None;

    // State kept while no Bullet body exists.
    Vector3 savedVelocity;
    Vector3 savedAngularVelocity;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool teleport = false;
    bool movedThisStep = false;
    Vector3 pendingSpinAcceleration;

    PhysicsWorld* world = nullptr;
    bool dirty = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> emptyShape;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<RaycastVehicle> vehicle;
    PhysicsProxy proxy;
    std::vector<Collider*> parts;
    std::vector<Collider*> triggers;
    Vector3 center;
    btTransform stepStart;
    float sweepThreshold = 0.0f;
    float sweepRadius = 0.0f;
    Vector3 lastPosition;
    Quaternion lastRotation;
};

} // namespace Engine
