/*
 * Owns the Bullet world and runs the fixed step, rebuilds and ray queries for registered colliders
 * and bodies. Registration and edits only queue work; Flush does it, before a step or a ray,
 * colliders first because they may queue their body. A step then refilters pairs if the layer
 * table changed, moves static objects, lets bodies prepare, simulates, lets bodies finish and
 * handles triggers. Each collider and body holds a pointer to its world and a dirty flag, which
 * must agree with the lists here.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {

namespace {

// Returns a reference so that the constructor and destructor can assign the pointer through it.
PhysicsWorld*& CurrentWorld() {
    static PhysicsWorld* current = nullptr;
    return current;
}

constexpr float LongestRay = 1e6f;
constexpr float ShortProbeLength = 2.0f;

// Takes the place of Bullet's own group and mask test. Objects without a proxy never form a pair.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PhysicsProxy* a = PhysicsProxy::Of(proxy0);
        const PhysicsProxy* b = PhysicsProxy::Of(proxy1);
        return a && b && PhysicsProxy::ShouldCollide(*a, *b);
    }
};

// Smooths contacts on the inner edges of triangle meshes (objects flagged by MeshCollider).
bool AdjustMeshEdges(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                     const btCollisionObjectWrapper* wrap1, int part1, int index1) {
    // The triangle's side has to be passed first, together with its own part and index, so the
    // arguments swap when the triangle is the second object.
    if (wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1);
    else
        btAdjustInternalEdgeContacts(point, wrap0, wrap1, part0, index0);
    return false;
}

// Filters in two stages: needsCollision drops whole objects early, then addSingleResult checks the
// very collider that was hit and remembers it.
struct QueryCallback : btCollisionWorld::ClosestRayResultCallback {
    QueryCallback(const btVector3& from, const btVector3& to, LayerMask layerMask, bool withTriggers)
        : ClosestRayResultCallback(from, to), mask(layerMask), triggers(withTriggers) {}

    bool Accepts(const Collider* c) const {
        // Reads the layer from the game object, not the proxy, so a layer change counts for rays
        // before the next step.
        return c && mask.Contains(c->gameObject()->layer()) && (triggers || !c->isTrigger());
    }

    bool needsCollision(btBroadphaseProxy* handle) const override {
        const PhysicsProxy* p = PhysicsProxy::Of(handle);
        if (!p || p->empty) return false;
        if (p->collider) return Accepts(p->collider);
        // A body's compound is still checked shape by shape in addSingleResult; walking it is only worth
        // it when one of its parts could be hit (a car's ground rays start inside its own body).
        return p->parts &&
               std::any_of(p->parts->begin(), p->parts->end(), [this](const Collider* c) { return Accepts(c); });
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsProxy* p = PhysicsProxy::Of(result.m_collisionObject);
        // For a compound this is the child shape's index; for a mesh it is a triangle number,
        // which is why single-collider objects pass -1 below.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p ? p->ColliderAt(p->collider ? -1 : child) : nullptr;
        // Returning the old fraction leaves the ray at its present length, so a rejected shape
        // does not hide one behind it.
        if (!Accepts(c)) return m_closestHitFraction;
        hit = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    LayerMask mask;
    bool triggers;
    Collider* hit = nullptr;
};

} // namespace

// The world holds pointers to the four members declared before it. Members are destroyed in
// reverse order, so it goes before they do; keep it after them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) {
    bullet->world.getPairCache()->setOverlapFilterCallback(&bullet->filter);
    // Bullet adds no gravity of its own to the bodies.
    bullet->world.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    // One global hook for the whole process. Bullet calls it only for contacts where an object
    // carries the custom material flag.
    gContactAddedCallback = AdjustMeshEdges;
    layerVersion = Physics::LayerCollisionVersion();
    CurrentWorld() = this;
    // Colliders and bodies enabled while no world existed could not register themselves, so they
    // are picked up here. Those already in another world stay there.
    for (Collider* c : FindObjectsOfType<Collider>())
        if (c->isActiveAndEnabled() && !c->world) Register(c);
    for (Rigidbody* b : FindObjectsOfType<Rigidbody>())
        if (b->isActiveAndEnabled() && !b->world) Register(b);
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies go first: with their world pointer cleared, the MarkDirty call inside
    // Collider::Release does nothing. Unregister is not used because it would erase from the lists
    // being walked. Clearing the pointers also keeps later destructors from calling into a dead
    // world.
    for (Rigidbody* b : bodies) {
        b->RemoveFromWorld(*this);
        b->world = nullptr;
        b->dirty = false;
    }
    for (Collider* c : colliders) {
        c->Release(*this);
        c->world = nullptr;
        c->dirty = false;
    }
    if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return CurrentWorld(); }

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() { return bullet->world; }

void PhysicsWorld::Register(Collider* collider) {
    if (collider->world == this) return;
    collider->world = this;
    colliders.push_back(collider);
    MarkDirty(collider);
}

void PhysicsWorld::Unregister(Collider* collider) {
    if (collider->world != this) return;
    collider->Release(*this);
    triggers.Forget(collider);
    std::erase(colliders, collider);
    // A collider left in this list would be rebuilt by the next Flush after leaving the world,
    // perhaps after its destruction.
    std::erase(dirtyColliders, collider);
    collider->dirty = false;
    collider->world = nullptr;
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (body->world == this) return;
    body->world = this;
    bodies.push_back(body);
    MarkDirty(body);
    // Colliders that stood alone, or belonged to a body higher up, must look for their nearest
    // body again.
    MarkCollidersBelowDirty(body);
}

void PhysicsWorld::Unregister(Rigidbody* body, bool reassignColliders) {
    if (body->world != this) return;
    body->RemoveFromWorld(*this);
    std::erase(bodies, body);
    std::erase(dirtyBodies, body);
    body->dirty = false;
    body->world = nullptr;
    // Its colliders now belong to a body further up, or stand alone.
    if (reassignColliders) MarkCollidersBelowDirty(body);
}

void PhysicsWorld::MarkCollidersBelowDirty(Rigidbody* body) {
    for (Collider* c : body->gameObject()->GetComponentsInChildren<Collider>())
        if (c->world == this) MarkDirty(c);
}

void PhysicsWorld::MarkDirty(Collider* collider) {
    // The flag keeps an entry from being queued twice: ten edits between two steps cost one
    // rebuild.
    if (collider->world != this || collider->dirty) return;
    collider->dirty = true;
    dirtyColliders.push_back(collider);
}

void PhysicsWorld::MarkDirty(Rigidbody* body) {
    if (body->world != this || body->dirty) return;
    body->dirty = true;
    dirtyBodies.push_back(body);
}

void PhysicsWorld::Flush() {
    // Loops because a rebuild may queue more work. Editing a box on a body takes one round: the
    // collider pass builds the shape and queues the body, and the body pass then rebuilds it.
    while (!dirtyColliders.empty() || !dirtyBodies.empty()) {
        // Swapped with lists kept for the purpose, so both keep their room (colliders switch on and off
        // as obstacles come into view).
        flushingColliders.swap(dirtyColliders);
        for (Collider* c : flushingColliders) {
            // Cleared before Rebuild, so a mark made during the rebuild is queued for the next
            // round and not lost.
            c->dirty = false;
            c->Rebuild(*this);
        }
        flushingColliders.clear();
        flushingBodies.swap(dirtyBodies);
        for (Rigidbody* b : flushingBodies) {
            b->dirty = false;
            b->Rebuild(*this);
        }
        flushingBodies.clear();
    }
}

void PhysicsWorld::RefilterAll() {
    btCollisionObjectArray& objects = bullet->world.getCollisionObjectArray();
    // Bullet asks the filter only when a pair is created. Refreshing drops an object's pairs and
    // makes them anew, which applies the new table.
    for (int i = 0; i < objects.size(); ++i) bullet->world.refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Marked before the flush, so parts moved on a body take their new place in this very step.
    for (Rigidbody* b : bodies)
        if (b->body && b->PartsMoved()) MarkDirty(b);
    Flush();
    if (layerVersion != Physics::LayerCollisionVersion()) {
        layerVersion = Physics::LayerCollisionVersion();
        RefilterAll();
    }
    for (Collider* c : colliders) c->SyncStatic(*this);
    for (Rigidbody* b : bodies)
        if (b->body) b->PreStep(*this, fixedDeltaTime);
    // Zero substeps makes Bullet take one step of exactly the given length. With the default
    // settings, a step of 0.02 s would simulate 1/60 s and carry the rest over.
    bullet->world.stepSimulation(fixedDeltaTime, 0);
    for (Rigidbody* b : bodies)
        if (b->body) b->PostStep(*this, fixedDeltaTime);
    // Reads the dispatcher as the step left it, so it has to follow stepSimulation.
    triggers.Scan(bullet->dispatcher);
    triggers.DeliverEntered();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                           RaycastHit& hit, bool queryTriggers) {
    const float length = direction.magnitude();
    // A zero direction would divide by zero below. The negated test also turns away a NaN
    // distance.
    if (length <= 0.0f || !(maxDistance > 0.0f)) return false;
    // Queued edits count at once, so a query can rebuild shapes. Static objects whose transform
    // merely moved are placed by SyncStatic in FixedStep, not here.
    Flush();
    // An infinite distance times a zero direction component would give NaN end points; the cap
    // keeps them finite.
    const float reach = std::min(maxDistance, LongestRay);
    const Vector3 unit = direction / length;
    // Most rays hit close to where they start, and the nearest hit inside a short probe is the nearest
    // hit of the whole ray; the probe spares walking both trees along the full length.
    if (reach > ShortProbeLength && RaycastSegment(origin, unit, ShortProbeLength, layerMask, hit, queryTriggers))
        return true;
    // Starts again from the origin, so distances need no correction for the probe.
    return RaycastSegment(origin, unit, reach, layerMask, hit, queryTriggers);
}

bool PhysicsWorld::RaycastSegment(const Vector3& origin, const Vector3& unitDirection, float reach, LayerMask layerMask,
                                  RaycastHit& hit, bool queryTriggers) {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unitDirection * reach);
    QueryCallback callback(from, to, layerMask, queryTriggers);
    bullet->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld.normalized());
    // The fraction runs from 0 to 1 along the segment, so this needs a unit direction: a hit at
    // 0.6 of a 2 unit probe is 1.2 away. On a miss the caller's hit stays untouched.
    hit.distance = callback.m_closestHitFraction * reach;
    hit.collider = callback.hit;
    return true;
}

} // namespace Engine
