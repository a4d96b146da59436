/*
 * Links Bullet objects back to engine colliders and decides which pairs may meet. The broadphase
 * filter, ray queries and other callers reach the proxy through the object's user pointer.
 */
#include "engine/physics/PhysicsProxy.h"

#include "engine/physics/Physics.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace Engine {

Collider* PhysicsProxy::ColliderAt(int childIndex) const {
    if (collider) return collider;
    // For a compound, the child shape index picks the collider at the same place in parts, so both
    // lists must keep the same order.
    if (!parts || childIndex < 0 || childIndex >= static_cast<int>(parts->size())) return nullptr;
    return (*parts)[static_cast<size_t>(childIndex)];
}

PhysicsProxy* PhysicsProxy::Of(const btCollisionObject* object) {
    return object ? static_cast<PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

PhysicsProxy* PhysicsProxy::Of(const btBroadphaseProxy* proxy) {
    return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool PhysicsProxy::ShouldCollide(const PhysicsProxy& a, const PhysicsProxy& b) {
    if (a.empty || b.empty) return false;
    if (!a.body && !b.body) return false;
    // Keeps a body apart from the triggers that follow it, as they carry the same body pointer.
    // Two null bodies were already turned away above.
    if (a.body == b.body) return false;
    // Nothing to solve between two unmoved-by-forces objects unless one of them reports triggers.
    if (!a.dynamic && !b.dynamic && !a.trigger && !b.trigger) return false;
    return !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

} // namespace Engine
