#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace Engine {

class Collider;
class Rigidbody;

// The Bullet world as a main-loop module: one world step per fixed step, no substeps. Colliders and
// bodies register with the current world while they are enabled; Bullet objects are (re)built lazily
// before the next step or query.
class PhysicsWorld : public EngineModule {
public:
    // The newest world becomes the current one; components enabled before it are picked up.
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    // Syncs moved and teleported bodies, steps once, writes poses back, then reports trigger entries.
    void FixedStep(float fixedDeltaTime) override;

    const Vector3& gravity() const { return gravityValue; }
    void SetGravity(const Vector3& value) { gravityValue = value; }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                 RaycastHit& hit, bool queryTriggers);

    // Builds whatever changed since the last step.
    void Flush();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;

    btDiscreteDynamicsWorld& Dynamics();
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);
    // reassignColliders is false while the object itself is being torn down.
    void Unregister(Rigidbody* body, bool reassignColliders = true);
    void MarkDirty(Collider* collider);
    void MarkDirty(Rigidbody* body);
    void MarkCollidersBelowDirty(Rigidbody* body);
    void RefilterAll();
    bool RaycastSegment(const Vector3& origin, const Vector3& unitDirection, float reach, LayerMask layerMask,
                        RaycastHit& hit, bool queryTriggers);

    struct Bullet;
    std::unique_ptr<Bullet> bullet;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> dirtyColliders;
    std::vector<Rigidbody*> dirtyBodies;
    std::vector<Collider*> flushingColliders;
    std::vector<Rigidbody*> flushingBodies;
    TriggerTracker triggers;
    Vector3 gravityValue{0.0f, -9.81f, 0.0f};
    unsigned layerVersion = 0;
};

} // namespace Engine
