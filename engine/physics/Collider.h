#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsProxy.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world. Without a Rigidbody on its object or a parent it is static; with one
// it becomes part of that body (a trigger follows the body as its own object).
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    // Offset of the shape in the object's local space.
    const Vector3& center() const { return shapeCenter; }
    void SetCenter(const Vector3& value);

    // The nearest enabled Rigidbody on this object or a parent.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The shape centred on the object's origin, with the object's world scale applied; null when the
    // collider has nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    virtual void PrepareObject(btCollisionObject& /*object*/) {}
    virtual bool CanJoinBody() const { return true; }
    // Geometry edits rebuild the shape before the next step.
    void MarkChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void Rebuild(PhysicsWorld& world);
    // Own collision object: static when body is null, otherwise a trigger that follows the body.
    void CreateObject(PhysicsWorld& world, Rigidbody* follow);
    void RemoveObject(PhysicsWorld& world);
    void Release(PhysicsWorld& world);
    void SyncStatic(PhysicsWorld& world);
    // A changed object layer refilters the pairs of this collider's own object.
    void RefreshLayer(PhysicsWorld& world);
    void PlaceFollower(const Vector3& bodyPosition, const Quaternion& bodyRotation);
    Vector3 ShapePosition() const;
    void RememberLocalPose();
    bool LocalPoseChanged() const;

    bool trigger = false;
    Vector3 shapeCenter = Vector3::zero();

    PhysicsWorld* world = nullptr;
    bool dirty = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    PhysicsProxy proxy;
    // The body this collider is part of, and its pose relative to the body's pivot.
    Rigidbody* ownerBody = nullptr;
    Vector3 bodyLocalPosition;
    Quaternion bodyLocalRotation;
    Vector3 lastPosition;
    Quaternion lastRotation;
    // The object's local pose when it joined the body, to notice parts being moved on the body.
    Vector3 joinedLocalPosition;
    Quaternion joinedLocalRotation;
    Vector3 joinedLocalScale;
};

} // namespace Engine
