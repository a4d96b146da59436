/*
 * Holds the process-wide table of layer pairs that ignore each other and forwards ray and gravity
 * calls to the current PhysicsWorld. Table edits raise a version number; the world compares it at
 * each fixed step and filters its pairs again when it differs. Without a current world, rays miss
 * and setting gravity does nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {

struct LayerMatrix {
    // One row per layer; bit n of a row means that layer ignores layer n.
    std::array<uint32_t, LayerMask::LayerCount> ignored{};
    unsigned version = 0;
};

LayerMatrix& Matrix() {
    static LayerMatrix matrix;
    return matrix;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::LayerCount; }

} // namespace

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Physics::IgnoreLayerCollision: layer out of range");
        return;
    }
    auto& m = Matrix();
    // Both rows are written so the answer is the same in either order. Layers 3 and 5 set bit 5
    // (32) in row 3 and bit 3 (8) in row 5.
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        m.ignored[static_cast<size_t>(layer1)] |= bit2;
        m.ignored[static_cast<size_t>(layer2)] |= bit1;
    } else {
        m.ignored[static_cast<size_t>(layer1)] &= ~bit2;
        m.ignored[static_cast<size_t>(layer2)] &= ~bit1;
    }
    // Rises even if the bits were already so, which costs one needless refilter at most.
    ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (Matrix().ignored[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

void Physics::ResetLayerCollisions() {
    Matrix().ignored.fill(0);
    ++Matrix().version;
}

unsigned Physics::LayerCollisionVersion() { return Matrix().version; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, bool queryTriggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit, queryTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      bool queryTriggers) {
    // Receives the hit details that this overload's caller did not ask for.
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored, queryTriggers);
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& value) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(value);
}

} // namespace Engine
