#include "engine/physics/TriggerTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace Engine {

namespace {

bool Touching(const btPersistentManifold& manifold, int& index0, int& index1) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() <= 0.0f) {
            index0 = point.m_index0;
            index1 = point.m_index1;
            return true;
        }
    }
    return false;
}

} // namespace

void TriggerTracker::Scan(btDispatcher& dispatcher) {
    std::map<Key, Pair> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const PhysicsProxy* p0 = PhysicsProxy::Of(manifold.getBody0());
        const PhysicsProxy* p1 = PhysicsProxy::Of(manifold.getBody1());
        if (!p0 || !p1 || (!p0->trigger && !p1->trigger)) continue;
        int index0 = -1, index1 = -1;
        if (!Touching(manifold, index0, index1)) continue;
        Collider* c0 = p0->ColliderAt(index0);
        Collider* c1 = p1->ColliderAt(index1);
        if (!c0 || !c1) continue;
        const int id0 = c0->GetInstanceID(), id1 = c1->GetInstanceID();
        const Key key = id0 < id1 ? Key{id0, id1} : Key{id1, id0};
        if (now.count(key)) continue;
        Pair pair = id0 < id1 ? Pair{c0, c1} : Pair{c1, c0};
        if (!overlapping.count(key)) entered.push_back(pair);
        now.emplace(key, std::move(pair));
    }
    overlapping = std::move(now);
}

void TriggerTracker::DeliverEntered() {
    std::vector<Pair> batch = std::move(entered);
    entered.clear();
    std::sort(batch.begin(), batch.end(), [](const Pair& x, const Pair& y) {
        const Collider* xa = x.a.Get();
        const Collider* ya = y.a.Get();
        const int xk = xa ? xa->GetInstanceID() : 0, yk = ya ? ya->GetInstanceID() : 0;
        if (xk != yk) return xk < yk;
        const Collider* xb = x.b.Get();
        const Collider* yb = y.b.Get();
        return (xb ? xb->GetInstanceID() : 0) < (yb ? yb->GetInstanceID() : 0);
    });
    for (const Pair& pair : batch) {
        Send(pair.a.Get(), pair.b.Get());
        Send(pair.b.Get(), pair.a.Get());
    }
}

void TriggerTracker::Send(Collider* self, Collider* other) {
    if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
    std::vector<GameObject*> targets{self->gameObject()};
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
        targets.push_back(body->gameObject());
    Ref<Collider> otherRef(other);
    for (GameObject* target : targets) {
        std::vector<Ref<Behaviour>> receivers;
        for (const auto& component : target->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
        for (const Ref<Behaviour>& receiver : receivers) {
            Behaviour* live = receiver.Get();
            Collider* liveOther = otherRef.Get();
            if (live && liveOther && live->isActiveAndEnabled()) live->OnTriggerEnter(liveOther);
        }
    }
}

void TriggerTracker::Forget(const Collider* collider) {
    const int id = collider->GetInstanceID();
    for (auto it = overlapping.begin(); it != overlapping.end();)
        it = (it->first.first == id || it->first.second == id) ? overlapping.erase(it) : std::next(it);
}

void TriggerTracker::Clear() {
    overlapping.clear();
    entered.clear();
}

} // namespace Engine
