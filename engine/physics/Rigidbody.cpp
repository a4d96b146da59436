/*
 * Ties a game object to one Bullet body. Setters act on the live body where there is one and
 * otherwise keep the value for Rebuild, which gathers the colliders into a compound centred on the
 * centre of mass. Around each step, PreStep hands transform edits, gravity and wheel forces to
 * Bullet, and PostStep applies the sweep and drag and writes the pose back. Bullet's pose is that
 * of the centre of mass while the transform holds the pivot, so crossings between them add or
 * subtract the rotated centre.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastVehicle.h"
#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

namespace {

constexpr float DefaultFriction = 0.6f;
// Continuous collision: start sweeping once a step moves further than this, with a sphere of this
// share of the body's smallest half extent.
constexpr float CcdMotionThreshold = 0.2f;
constexpr float CcdSweptShare = 0.35f;

// Exact comparison works because WritePose stores what the transform returns, so an untouched
// transform compares equal. A tolerance would lose very small edits.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Bullet multiplies motion by this factor on each axis, so 0 freezes an axis and 1 leaves it free.
float AxisFactor(RigidbodyConstraints flags, int flag) { return (flags & flag) ? 0.0f : 1.0f; }

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const PhysicsProxy& self)
        : ClosestConvexResultCallback(from, to), own(self), motion(to - from) {}

    // Objects without a proxy and triggers are passed through; the rest follow the same layer rule
    // as ordinary contacts.
    bool needsCollision(btBroadphaseProxy* handle) const override {
        const PhysicsProxy* p = PhysicsProxy::Of(handle);
        return p && !p->trigger && PhysicsProxy::ShouldCollide(*p, own);
    }

    // Returning without calling the base leaves the closest fraction alone, so the sweep goes on
    // as if the surface were absent. For motion (0, -1, 0), a floor normal (0, 1, 0) gives -1 and
    // counts, while a normal (0, -1, 0) gives 1 and is skipped.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces the body moves away from do not stop it.
        if (normal.dot(motion) >= 0.0f) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const PhysicsProxy& own;
    btVector3 motion;
};

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world) world->Unregister(this, false);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* current = PhysicsWorld::Current()) current->Register(this);
}

void Rigidbody::OnDisable() {
    if (world) world->Unregister(this);
}

// The flush can replace the body, so a pointer from an earlier call must not be kept across an
// edit.
btRigidBody* Rigidbody::LiveBody() const {
    // A collider edit rebuilds the body too, so any pending change counts.
    if (world) world->Flush();
    return body.get();
}

void Rigidbody::MarkChanged() {
    if (world) world->MarkDirty(this);
}

// The lower limit keeps divisions by mass finite, such as the suspension values in RaycastVehicle.
// A kinematic body only stores the number, and Rebuild uses it once the body is dynamic.
void Rigidbody::SetMass(float value) {
    bodyMass = std::max(value, 1e-7f);
    btRigidBody* b = LiveBody();
    if (!b || kinematic) return;
    btVector3 inertia(bodyMass, bodyMass, bodyMass);
    if (!parts.empty()) compound->calculateLocalInertia(bodyMass, inertia);
    b->setMassProps(bodyMass, inertia);
    // setMassProps changes the local inertia only; the world-space tensor has to be worked out
    // again from it.
    b->updateInertiaTensor();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* b = LiveBody();
    return b ? FromBullet(b->getLinearVelocity()) : savedVelocity;
}

// Without a body the value waits in savedVelocity until Rebuild applies it. On a kinematic body it
// is stored too, but SetIsKinematic(false) clears it.
void Rigidbody::SetVelocity(const Vector3& value) {
    if (btRigidBody* b = LiveBody(); b && !kinematic)
        b->setLinearVelocity(ToBullet(value));
    else
        savedVelocity = value;
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = LiveBody();
    return b ? FromBullet(b->getAngularVelocity()) : savedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (btRigidBody* b = LiveBody(); b && !kinematic)
        b->setAngularVelocity(ToBullet(value));
    else
        savedAngularVelocity = value;
}

// Adds the spin's share, angular velocity cross arm, to the linear velocity. With no linear
// motion, a spin of (0, 2, 0) and an arm of (3, 0, 0) give (0, 0, -6).
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetPosition(const Vector3& value) {
    transform()->SetPosition(value);
    // A pending MovePosition would replace this position in PreStep, so it is dropped.
    movePosition.reset();
    teleport = true;
}

void Rigidbody::SetRotation(const Quaternion& value) {
    transform()->SetRotation(value);
    moveRotation.reset();
    teleport = true;
}

// A kinematic body only notes the target, and the last call before the step wins. For a dynamic
// body, PreStep notices that the transform differs from lastPosition.
void Rigidbody::MovePosition(const Vector3& value) {
    if (kinematic)
        movePosition = value;
    else
        transform()->SetPosition(value);
}

void Rigidbody::MoveRotation(const Quaternion& value) {
    if (kinematic)
        moveRotation = value;
    else
        transform()->SetRotation(value);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Acting at the centre of mass makes the arm zero, so the force adds no spin.
    AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    btRigidBody* b = LiveBody();
    if (!b || kinematic) return;
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by mass, so the mass-free modes multiply by it first: an acceleration of 3 on
    // a mass of 2 goes in as a force of 6.
    const btVector3 f = ToBullet(massFree ? force * bodyMass : force);
    // Bullet expects the arm relative to the centre of mass, not to the pivot.
    const btVector3 arm = ToBullet(worldPoint - worldCenterOfMass());
    // Impulses change the velocity at once; forces add up inside Bullet until the next step.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        b->applyImpulse(f, arm);
    else
        b->applyForce(f, arm);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* b = LiveBody();
    if (!b || kinematic) return;
    switch (mode) {
        case ForceMode::Force: b->applyTorque(ToBullet(torque)); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(ToBullet(torque)); break;
        // Needs the step length, so PreStep multiplies the sum by dt and adds it to the spin,
        // leaving inertia out.
        case ForceMode::Acceleration: pendingSpinAcceleration += torque; break;
        case ForceMode::VelocityChange:
            // setAngularVelocity ignores frozen axes, so the factor is applied here to keep them
            // still.
            b->setAngularVelocity(b->getAngularVelocity() + ToBullet(torque) * b->getAngularFactor());
            break;
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    if (kinematic == value) return;
    // Must run before the flag changes: it saves the velocities only if the body was dynamic until
    // now.
    if (world) RemoveFromWorld(*world);
    kinematic = value;
    if (!kinematic) {
        savedVelocity = Vector3::zero();
        savedAngularVelocity = Vector3::zero();
    }
    MarkChanged();
}

Vector3 Rigidbody::centerOfMass() const {
    // Called for its side effect: a pending rebuild refreshes the automatic centre. With no world,
    // the last computed centre is returned.
    LiveBody();
    return customCenter.value_or(center);
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    customCenter = value;
    MarkChanged();
}

void Rigidbody::ResetCenterOfMass() {
    customCenter.reset();
    MarkChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    detection = value;
    // Without a body the setting is just stored, and Rebuild applies it later.
    if (LiveBody()) ApplyMotionOptions();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    frozen = value;
    if (LiveBody()) ApplyMotionOptions();
}

// Needs an existing body and, for the sweep sizes, a compound already filled with the parts.
void Rigidbody::ApplyMotionOptions() {
    body->setLinearFactor({AxisFactor(frozen, FreezePositionX), AxisFactor(frozen, FreezePositionY),
                           AxisFactor(frozen, FreezePositionZ)});
    body->setAngularFactor({AxisFactor(frozen, FreezeRotationX), AxisFactor(frozen, FreezeRotationY),
                            AxisFactor(frozen, FreezeRotationZ)});
    // Zero means no sweeping and is what SweepStep tests, so going back to Discrete or losing all
    // solid parts turns it off.
    sweepRadius = 0.0f;
    if (detection == CollisionDetectionMode::Discrete || parts.empty()) return;
    btVector3 low, high;
    compound->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    // A smallest half extent of 0.5 gives a threshold of 0.2 and a radius of 0.175; one of 0.1
    // gives 0.1 and 0.035. Thin bodies therefore start sweeping after shorter moves.
    sweepThreshold = std::min(CcdMotionThreshold, smallest);
    sweepRadius = CcdSweptShare * smallest;
}

void Rigidbody::SweepStep(PhysicsWorld& w) {
    // Bullet only sweeps convex bodies; ours are compounds, so the sweep is done here the same way:
    // a small sphere from the start of the step to its end, stopping at the first solid hit.
    if (sweepRadius <= 0.0f || kinematic) return;
    const btVector3 from = stepStart.getOrigin();
    btTransform end = body->getWorldTransform();
    const btVector3 to = end.getOrigin();
    // Both sides are squared, which avoids a square root.
    if ((to - from).length2() <= sweepThreshold * sweepThreshold) return;
    SweepCallback callback(from, to, proxy);
    btSphereShape sphere(sweepRadius);
    w.Dynamics().convexSweepTest(&sphere, btTransform(end.getRotation(), from), end, callback);
    if (!callback.hasHit() || callback.m_closestHitFraction >= 1.0f) return;
    // Only the origin is pulled back; the rotation and velocity of the step stay. Going from x = 0
    // to x = 10 with a fraction of 0.3 ends at x = 3.
    end.setOrigin(from.lerp(to, callback.m_closestHitFraction));
    body->setWorldTransform(end);
    body->setInterpolationWorldTransform(end);
}

// Takes over the colliders that belong to this body and not to another one nested below it. Each
// pose is stored relative to the pivot, since the centre of mass is not known yet. Expects parts
// and triggers to be empty, as RemoveFromWorld leaves them.
void Rigidbody::GatherParts() {
    const Vector3 pivot = transform()->position();
    const Quaternion toLocal = Quaternion::Inverse(transform()->rotation());
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) {
        if (c->world != world || !c->shape || !c->CanJoinBody() || c->attachedRigidbody() != this) continue;
        c->RemoveObject(*world);
        c->ownerBody = this;
        c->RememberLocalPose();
        c->bodyLocalPosition = toLocal * (c->ShapePosition() - pivot);
        c->bodyLocalRotation = toLocal * c->transform()->rotation();
        (c->isTrigger() ? triggers : parts).push_back(c);
    }
}

// Weights each solid part by the volume of its shape's bounding box; triggers do not count.
// Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. With no volume at all the centre is the
// pivot.
Vector3 Rigidbody::AutomaticCenterOfMass() const {
    Vector3 sum = Vector3::zero();
    float total = 0.0f;
    for (const Collider* c : parts) {
        btVector3 low, high;
        c->shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        const float volume = extent.x() * extent.y() * extent.z();
        sum += c->bodyLocalPosition * volume;
        total += volume;
    }
    return total > 0.0f ? sum / total : Vector3::zero();
}

// The order matters: removal saves the velocities and releases the old parts, gathering fills the
// list the centre is computed from, and the centre must be known before the child shapes are
// placed.
void Rigidbody::Rebuild(PhysicsWorld& w) {
    RemoveFromWorld(w);
    GatherParts();
    center = customCenter.value_or(AutomaticCenterOfMass());
    compound = std::make_unique<btCompoundShape>();
    // Bullet takes the body's origin as its centre of mass, so the children are shifted by the
    // centre the other way.
    for (Collider* c : parts)
        compound->addChildShape(ToBullet(c->bodyLocalPosition - center, c->bodyLocalRotation), c->shape.get());
    // Bullet requires a shape, so a body without solid colliders gets an empty one and can still
    // move.
    if (!emptyShape) emptyShape = std::make_unique<btEmptyShape>();
    btCollisionShape* used = parts.empty() ? static_cast<btCollisionShape*>(emptyShape.get()) : compound.get();

    // Zero mass tells Bullet that forces and contacts must not move the body.
    const float m = kinematic ? 0.0f : bodyMass;
    btVector3 inertia(m, m, m);
    if (!kinematic && !parts.empty()) compound->calculateLocalInertia(m, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, used, inertia);
    info.m_friction = DefaultFriction;
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    body = std::make_unique<btRigidBody>(info);

    const Vector3 p = transform()->position();
    const Quaternion r = transform()->rotation();
    const btTransform pose = ToBullet(p + r * center, r);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    if (kinematic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Stops Bullet from putting the world's gravity on the body when it is added; PreStep sets it
    // per body.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bodies never fall asleep: a parked car must still react to its wheels.
    body->setActivationState(DISABLE_DEACTIVATION);
    // Filled and attached before addRigidBody, because adding a body can already form collision
    // pairs. It points at the parts member, so that vector must live as long as the proxy is in
    // use.
    proxy = PhysicsProxy{};
    proxy.body = this;
    proxy.parts = &parts;
    proxy.layer = gameObject()->layer();
    proxy.dynamic = !kinematic;
    proxy.empty = parts.empty();
    body->setUserPointer(&proxy);
    if (!kinematic) {
        body->setLinearVelocity(ToBullet(savedVelocity));
        body->setAngularVelocity(ToBullet(savedAngularVelocity));
    }
    ApplyMotionOptions();
    w.Dynamics().addRigidBody(body.get());
    for (Collider* c : triggers) c->CreateObject(w, this);
    // Recording the built pose keeps the next PreStep from taking it for an outside move.
    lastPosition = p;
    lastRotation = r;
    teleport = false;

    std::vector<WheelCollider*> wheels;
    for (WheelCollider* wheel : gameObject()->GetComponentsInChildren<WheelCollider>())
        if (wheel->isActiveAndEnabled() && wheel->attachedRigidbody() == this) wheels.push_back(wheel);
    // Comes last, as the vehicle's constructor takes the finished Bullet body. A kinematic body
    // gets none, since wheel impulses could not move it.
    if (!kinematic && !wheels.empty()) {
        vehicle = std::make_unique<RaycastVehicle>(*this, w.Dynamics(), wheels);
    }
}

// Does nothing without a body, so repeated calls are harmless. The vehicle goes before the body it
// points to, and the body before the compound it uses. A kinematic body's velocity is not saved,
// as it only reflects its last move.
void Rigidbody::RemoveFromWorld(PhysicsWorld& w) {
    if (!body) return;
    if (!kinematic) {
        savedVelocity = FromBullet(body->getLinearVelocity());
        savedAngularVelocity = FromBullet(body->getAngularVelocity());
    }
    vehicle.reset();
    w.Dynamics().removeRigidBody(body.get());
    for (Collider* c : triggers) c->RemoveObject(w);
    for (Collider* c : parts) c->ownerBody = nullptr;
    for (Collider* c : triggers) c->ownerBody = nullptr;
    parts.clear();
    triggers.clear();
    body.reset();
    compound.reset();
}

bool Rigidbody::PartsMoved() const {
    // Only parts below the body can move relative to it; its own object's colliders move with it.
    const auto moved = [this](const Collider* c) { return c->gameObject() != gameObject() && c->LocalPoseChanged(); };
    return std::any_of(parts.begin(), parts.end(), moved) || std::any_of(triggers.begin(), triggers.end(), moved);
}

void Rigidbody::PreStep(PhysicsWorld& w, float dt) {
    if (proxy.layer != gameObject()->layer()) {
        proxy.layer = gameObject()->layer();
        // Makes Bullet form the body's collision pairs anew, so that they are filtered by the new
        // layer.
        w.Dynamics().refreshBroadphaseProxy(body.get());
    }
    Vector3 p = transform()->position();
    Quaternion r = transform()->rotation();
    bool moved = !(p == lastPosition) || !SameRotation(r, lastRotation);
    // A requested move takes precedence over the transform; position and rotation are replaced
    // independently.
    if (movePosition) p = *movePosition;
    if (moveRotation) r = *moveRotation;
    moved = moved || movePosition || moveRotation;
    movePosition.reset();
    moveRotation.reset();
    // Kept for PostStep, which skips kinematic bodies that stayed where they were.
    movedThisStep = moved || teleport;
    if (movedThisStep) {
        const btTransform pose = ToBullet(p + r * center, r);
        body->setWorldTransform(pose);
        // A kinematic body keeps where it came from, so Bullet gives it the velocity of the move.
        if (!kinematic || teleport) body->setInterpolationWorldTransform(pose);
    }
    teleport = false;
    if (!kinematic) {
        // Set every step, so changes to the world's gravity or to the body's switch take effect at
        // the next one.
        body->setGravity(gravityOn ? ToBullet(w.gravity()) : btVector3(0.0f, 0.0f, 0.0f));
        if (!(pendingSpinAcceleration == Vector3::zero())) {
            // With dt = 0.02, an acceleration of (0, 5, 0) adds 0.1 rad/s about y. The sum is then
            // cleared, so it lasts one step.
            body->setAngularVelocity(body->getAngularVelocity() +
                                     ToBullet(pendingSpinAcceleration * dt) * body->getAngularFactor());
            pendingSpinAcceleration = Vector3::zero();
        }
    }
    // Triggers are separate objects outside the compound, so they are placed by hand from the same
    // pose.
    for (Collider* c : triggers) {
        c->RefreshLayer(w);
        c->PlaceFollower(p, r);
    }
    // Wheel impulses go in before the step rather than after it (as a Bullet action would), so a
    // parked car reads zero velocity instead of the one step of gravity its springs took back.
    if (vehicle) vehicle->Drive(dt);
    // Taken after any teleport has been applied, so SweepStep covers only the simulated motion and
    // not the jump.
    stepStart = body->getWorldTransform();
}

void Rigidbody::PostStep(PhysicsWorld& w, float dt) {
    if (kinematic && !movedThisStep) return;
    // Has to come before the pose is read below, because it may pull the body back to a hit.
    SweepStep(w);
    if (!kinematic) {
        // Dividing slows the body without ever reversing it, however large a positive drag is.
        // Drag 5 at dt = 0.02 divides by 1.1, so a speed of 10 becomes about 9.09.
        body->setLinearVelocity(body->getLinearVelocity() / (1.0f + linearDrag * dt));
        body->setAngularVelocity(body->getAngularVelocity() / (1.0f + spinDrag * dt));
    }
    const btTransform& pose = body->getWorldTransform();
    const Quaternion r = FromBullet(pose.getRotation());
    // Undoes the offset added in PreStep: the pivot is the centre of mass minus the rotated
    // centre.
    WritePose(FromBullet(pose.getOrigin()) - r * center, r);
}

void Rigidbody::WritePose(const Vector3& pivot, const Quaternion& rotation) {
    transform()->SetPositionAndRotation(pivot, rotation);
    // Read back what the transform stores, so the next step can tell whether anyone moved it.
    lastPosition = transform()->position();
    lastRotation = transform()->rotation();
}

} // namespace Engine
