#pragma once

#include "engine/core/Object.h"

#include <utility>
#include <vector>

class btDispatcher;

namespace Engine {

class Behaviour;
class Collider;

// Remembers which collider pairs with a trigger overlap, so an entry is reported once per overlap.
// Runs every step, so its lists are kept between steps and reused instead of rebuilt.
class TriggerTracker {
public:
    TriggerTracker();
    // Reads the contact manifolds of the step just taken and queues the pairs that began to overlap.
    void Scan(btDispatcher& dispatcher);
    // Calls OnTriggerEnter on both sides of every queued pair, ordered by instance ids.
    void DeliverEntered();
    // A pair is forgotten when one side leaves the world, so coming back reports again.
    void Forget(const Collider* collider);
    void Clear();

private:
    using Key = std::pair<int, int>;
    // a is the side with the lower instance id.
    struct Pair {
        Key key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    void Send(Collider* self, Collider* other);

    // Room for the overlaps of a busy race (every car in several area triggers and beside obstacles).
    static constexpr size_t ReservedPairs = 256;
    // Behaviours on one entry's objects, nested sends included.
    static constexpr size_t ReservedReceivers = 16;

    // Sorted by key.
    std::vector<Pair> overlapping;
    std::vector<Pair> touchingNow;
    std::vector<Pair> entered;
    std::vector<Pair> delivering;
    std::vector<Ref<Behaviour>> receivers;
};

} // namespace Engine
