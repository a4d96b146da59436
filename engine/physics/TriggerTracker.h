#pragma once

#include "engine/core/Object.h"

#include <map>
#include <utility>
#include <vector>

class btDispatcher;

namespace Engine {

class Collider;

// Remembers which collider pairs with a trigger overlap, so an entry is reported once per overlap.
class TriggerTracker {
public:
    // Reads the contact manifolds of the step just taken and queues the pairs that began to overlap.
    void Scan(btDispatcher& dispatcher);
    // Calls OnTriggerEnter on both sides of every queued pair, ordered by instance ids.
    void DeliverEntered();
    // A pair is forgotten when one side leaves the world, so coming back reports again.
    void Forget(const Collider* collider);
    void Clear();

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
    };
    using Key = std::pair<int, int>;
    static void Send(Collider* self, Collider* other);

    std::map<Key, Pair> overlapping;
    std::vector<Pair> entered;
};

} // namespace Engine
