/*
 * Turns Bullet's contact manifolds into one trigger-enter message per new pair of colliders. Scan
 * lists the pairs touching now and queues those absent from the previous scan; DeliverEntered then
 * sends the queue to both sides. Keeping the two apart lets handlers run after the manifolds have
 * been read. Pairs hold references that are looked up again before use, since a handler may
 * destroy a collider.
 */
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

// A manifold can hold points whose shapes are still apart, so only a distance of zero or less
// counts. The indices are written only on success.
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

TriggerTracker::TriggerTracker() {
    // Scan and DeliverEntered swap these buffers around, so all of them get the same reserve.
    for (auto* list : {&overlapping, &touchingNow, &entered, &delivering}) list->reserve(ReservedPairs);
    receivers.reserve(ReservedReceivers);
}

void TriggerTracker::Scan(btDispatcher& dispatcher) {
    touchingNow.clear();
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
        // Ordering by id gives a pair the same key whichever body Bullet lists first: ids 7 and 3
        // become {3, 7}.
        touchingNow.push_back(id0 < id1 ? Pair{{id0, id1}, c0, c1} : Pair{{id1, id0}, c1, c0});
    }
    // Two manifolds may join the same pair of colliders; the pair counts once.
    const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    std::sort(touchingNow.begin(), touchingNow.end(), byKey);
    touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                      touchingNow.end());
    // The binary search needs overlapping to be sorted. It is, being the previous scan's sorted
    // list, and Forget removes entries without reordering the rest.
    for (const Pair& pair : touchingNow)
        if (!std::binary_search(overlapping.begin(), overlapping.end(), pair, byKey)) entered.push_back(pair);
    overlapping.swap(touchingNow);
    touchingNow.clear();
}

void TriggerTracker::DeliverEntered() {
    // Handlers run while delivering is being walked; Clear empties entered but leaves this list
    // alone.
    delivering.swap(entered);
    entered.clear();
    // Sorting by id makes the order independent of Bullet's manifold order. Colliders that are
    // gone count as id 0.
    std::sort(delivering.begin(), delivering.end(), [](const Pair& x, const Pair& y) {
        const Collider* xa = x.a.Get();
        const Collider* ya = y.a.Get();
        const int xk = xa ? xa->GetInstanceID() : 0, yk = ya ? ya->GetInstanceID() : 0;
        if (xk != yk) return xk < yk;
        const Collider* xb = x.b.Get();
        const Collider* yb = y.b.Get();
        return (xb ? xb->GetInstanceID() : 0) < (yb ? yb->GetInstanceID() : 0);
    });
    for (const Pair& pair : delivering) {
        Send(pair.a.Get(), pair.b.Get());
        // Both references are read again here, as the first send may have destroyed either
        // collider; Send ignores null.
        Send(pair.b.Get(), pair.a.Get());
    }
    delivering.clear();
}

void TriggerTracker::Send(Collider* self, Collider* other) {
    if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
    // The body's object is told as well, but only if it differs from the collider's own, so nobody
    // hears an entry twice.
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
        targets[1] = body->gameObject();
    Ref<Collider> otherRef(other);
    for (GameObject* target : targets) {
        if (!target) continue;
        // The receivers are taken before any of them runs, so a handler adding or removing components
        // changes nothing for this entry; the list is shared by nested sends, each using its own tail.
        const size_t first = receivers.size();
        for (const auto& component : target->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
        // Indexing is needed here: a nested send can grow the list and move its storage, which
        // would break iterators.
        for (size_t i = first; i < receivers.size(); ++i) {
            // Looked up for every receiver, because an earlier handler may have destroyed or
            // disabled it or the other collider.
            Behaviour* live = receivers[i].Get();
            Collider* liveOther = otherRef.Get();
            if (live && liveOther && live->isActiveAndEnabled()) live->OnTriggerEnter(liveOther);
        }
        receivers.resize(first);
    }
}

// If the collider still touches something at the next scan, that pair counts as a new entry.
void TriggerTracker::Forget(const Collider* collider) {
    const int id = collider->GetInstanceID();
    std::erase_if(overlapping, [id](const Pair& pair) { return pair.key.first == id || pair.key.second == id; });
}

// Every trigger pair still touching at the next scan is reported as entered again.
void TriggerTracker::Clear() {
    overlapping.clear();
    entered.clear();
}

} // namespace Engine
