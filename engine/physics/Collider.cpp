/*
 * Keeps an engine collider in step with its Bullet shape and collision object. Enabling registers
 * it with the current PhysicsWorld, edits mark it dirty, and the world's flush calls Rebuild,
 * which drops the old shape, builds a new one and then either makes a static object or marks the
 * attached body dirty. Between rebuilds SyncStatic moves static objects after their transform, and
 * PlaceFollower moves objects that follow a body. Bullet objects point at the shape without owning
 * it, so they have to go before it does.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace Engine {

namespace {

constexpr float DefaultFriction = 0.6f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

} // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (world) world->Unregister(this);
}

void Collider::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    MarkChanged();
}

void Collider::SetCenter(const Vector3& value) {
    shapeCenter = value;
    MarkChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* current = PhysicsWorld::Current()) current->Register(this);
}

void Collider::OnDisable() {
    if (world) world->Unregister(this);
}

void Collider::MarkChanged() {
    if (world) world->MarkDirty(this);
}

Vector3 Collider::ShapePosition() const {
    const Transform* t = transform();
    // The signed scale is used here, so a negative scale mirrors the offset, while BuildShape gets
    // absolute values. Center (0, 1, 0) at scale 2, unrotated at (5, 0, 0), lands on (5, 2, 0).
    return t->position() + t->rotation() * Vector3::Scale(shapeCenter, t->lossyScale());
}

void Collider::RememberLocalPose() {
    joinedLocalPosition = transform()->localPosition();
    joinedLocalRotation = transform()->localRotation();
    joinedLocalScale = transform()->localScale();
}

bool Collider::LocalPoseChanged() const {
    const Quaternion& r = transform()->localRotation();
    return !(transform()->localPosition() == joinedLocalPosition) || !(transform()->localScale() == joinedLocalScale) ||
           r.x != joinedLocalRotation.x || r.y != joinedLocalRotation.y || r.z != joinedLocalRotation.z ||
           r.w != joinedLocalRotation.w;
}

void Collider::Rebuild(PhysicsWorld& w) {
    Release(w);
    shape = BuildShape(Abs(transform()->lossyScale()));
    if (!shape) return;
    Rigidbody* body = CanJoinBody() ? attachedRigidbody() : nullptr;
    // With a body in this world no object is made here, not even for a trigger: the body is queued
    // and its own rebuild takes over. Otherwise the collider stands alone as a static object.
    if (body && body->world == &w)
        w.MarkDirty(body);
    else
        CreateObject(w, nullptr);
}

void Collider::Release(PhysicsWorld& w) {
    if (ownerBody) {
        // The body must leave the world before the shape is destroyed. Its pointer is copied
        // first, so MarkDirty still has it whatever RemoveFromWorld does to ownerBody.
        Rigidbody* body = ownerBody;
        body->RemoveFromWorld(w);
        w.MarkDirty(body);
    }
    RemoveObject(w);
    shape.reset();
}

void Collider::CreateObject(PhysicsWorld& w, Rigidbody* follow) {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    int flags = follow ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setFriction(DefaultFriction);
    // Runs after setCollisionFlags because an override may add flags of its own, which a later set
    // would wipe out.
    PrepareObject(*object);
    proxy = PhysicsProxy{};
    proxy.body = follow;
    proxy.collider = this;
    proxy.layer = gameObject()->layer();
    proxy.trigger = trigger;
    // Set before the object joins the world: adding it can create pairs at once, and the pair
    // filter rejects objects without a proxy. For a follower, bodyLocalPosition and
    // bodyLocalRotation must already be filled in.
    object->setUserPointer(&proxy);
    if (follow) {
        ownerBody = follow;
        PlaceFollower(follow->transform()->position(), follow->transform()->rotation());
    } else {
        lastPosition = transform()->position();
        lastRotation = transform()->rotation();
        object->setWorldTransform(ToBullet(ShapePosition(), lastRotation));
    }
    w.Dynamics().addCollisionObject(object.get());
}

void Collider::RemoveObject(PhysicsWorld& w) {
    if (!object) return;
    w.Dynamics().removeCollisionObject(object.get());
    object.reset();
}

void Collider::RefreshLayer(PhysicsWorld& w) {
    if (!object || proxy.layer == gameObject()->layer()) return;
    // Updated before the refresh, since the filter reads the layer from the proxy.
    proxy.layer = gameObject()->layer();
    w.Dynamics().refreshBroadphaseProxy(object.get());
}

void Collider::SyncStatic(PhysicsWorld& w) {
    if (!object || ownerBody) return;
    RefreshLayer(w);
    const Vector3 p = transform()->position();
    const Quaternion r = transform()->rotation();
    // An exact comparison, so a static collider at rest costs no transform or bounds update.
    if (p == lastPosition && r.x == lastRotation.x && r.y == lastRotation.y && r.z == lastRotation.z &&
        r.w == lastRotation.w)
        return;
    lastPosition = p;
    lastRotation = r;
    object->setWorldTransform(ToBullet(ShapePosition(), r));
    w.Dynamics().updateSingleAabb(object.get());
}

void Collider::PlaceFollower(const Vector3& bodyPosition, const Quaternion& bodyRotation) {
    object->setWorldTransform(
        ToBullet(bodyPosition + bodyRotation * bodyLocalPosition, bodyRotation * bodyLocalRotation));
}

} // namespace Engine
