#pragma once

#include <vector>

struct btBroadphaseProxy;
class btCollisionObject;

namespace Engine {

class Collider;
class Rigidbody;

// What the engine knows about one Bullet collision object: set as its user pointer.
struct PhysicsProxy {
    Rigidbody* body = nullptr;
    // The collider of a single-shape object; a body's compound uses parts (one per child shape).
    Collider* collider = nullptr;
    const std::vector<Collider*>* parts = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
    bool empty = false;

    Collider* ColliderAt(int childIndex) const;
    static PhysicsProxy* Of(const btCollisionObject* object);
    static PhysicsProxy* Of(const btBroadphaseProxy* proxy);
    // The broadphase rule: layers, one side with a body, no pairs inside one body.
    static bool ShouldCollide(const PhysicsProxy& a, const PhysicsProxy& b);
};

} // namespace Engine
