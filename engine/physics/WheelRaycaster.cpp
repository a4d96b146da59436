/*
 * Casts a vehicle's wheel rays through the Bullet world and remembers which collider each one
 * struck. BeginStep has to come before the rays of a step: it reads the layers, empties the hits
 * and restarts the count by which castRay pairs a ray with its wheel. HitOf answers from those
 * hits until the next BeginStep.
 */
#include "engine/physics/WheelRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace Engine {

namespace {

struct WheelRayCallback : btCollisionWorld::ClosestRayResultCallback {
    WheelRayCallback(const btVector3& from, const btVector3& to, const Rigidbody& chassis, int wheelLayer)
        : ClosestRayResultCallback(from, to), own(chassis), layer(wheelLayer) {}

    // Replaces Bullet's own group and mask test instead of adding to it; an object without a proxy
    // is skipped.
    bool needsCollision(btBroadphaseProxy* handle) const override {
        const PhysicsProxy* p = PhysicsProxy::Of(handle);
        return p && !p->trigger && !p->empty && p->body != &own && !Physics::GetIgnoreLayerCollision(layer, p->layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsProxy* p = PhysicsProxy::Of(result.m_collisionObject);
        // The index counts as a child number only when the proxy has no single collider of its
        // own.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hit = p ? p->ColliderAt(p->collider ? -1 : child) : nullptr;
        // Bullet reports a hit only when it is nearer than the last, so the final value of hit
        // matches the closest point.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const Rigidbody& own;
    int layer;
    Collider* hit = nullptr;
};

} // namespace

void WheelRaycaster::BeginStep(const std::vector<WheelCollider*>& wheels) {
    layers.clear();
    for (const WheelCollider* w : wheels) layers.push_back(w->gameObject()->layer());
    hits.assign(layers.size(), nullptr);
    nextWheel = 0;
}

Collider* WheelRaycaster::HitOf(int wheel) const {
    return wheel >= 0 && static_cast<size_t>(wheel) < hits.size() ? hits[static_cast<size_t>(wheel)] : nullptr;
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const size_t wheel = nextWheel++;
    // A ray beyond the known wheels uses layer 0, and its collider is not recorded.
    const int layer = wheel < layers.size() ? layers[wheel] : 0;
    WheelRayCallback callback(from, to, own, layer);
    collisionWorld.rayTest(from, to, callback);
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    if (wheel < hits.size()) hits[wheel] = callback.hit;
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
}

} // namespace Engine
