/*
 * Gives physics tests a common base and quick builders for ground, static boxes and moving bodies.
 * The fixture creates a physics world, hands it to the headless engine's loop as a module and
 * advances it by running frames. The builders create objects in the current engine and return raw
 * pointers without passing on ownership. Layer collision settings outlive a single world, so they
 * are reset on both sides of a test.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "tests/support/HeadlessEngine.h"

#include <functional>
#include <memory>
#include <vector>

namespace PhysicsTests {

// A headless engine with a physics world; one fixed step of 0.02 s per frame.
class PhysicsFixture : public TestSupport::HeadlessEngine {
protected:
    void SetUp() override {
        // Assigned before the base SetUp, so the value is in place for whatever that reads.
        frameDelta = 0.02f;
        HeadlessEngine::SetUp();
        Engine::Physics::ResetLayerCollisions();
        physics = std::make_unique<Engine::PhysicsWorld>();
        // The loop receives a raw pointer while the fixture keeps ownership, so the world has to
        // outlive the loop's use of it.
        loop->AddModule(physics.get());
    }
    void TearDown() override {
        // The base is torn down while the world still exists, since the loop was given a plain
        // pointer to it.
        HeadlessEngine::TearDown();
        physics.reset();
        Engine::Physics::ResetLayerCollisions();
    }
    void Step(int steps = 1) { RunFrames(steps); }

    std::unique_ptr<Engine::PhysicsWorld> physics;
};

// A square grid of cells x cells quads, centred on the origin, heights from the function.
inline std::shared_ptr<Engine::Mesh> GridMesh(float size, int cells, const std::function<float(float, float)>& height) {
    // Builds (cells + 1) squared vertices, row by row along z: 20 cells give 441 vertices and 800
    // triangles. cells must be at least 1, as size is divided by it.
    auto mesh = std::make_shared<Engine::Mesh>();
    const float cell = size / static_cast<float>(cells);
    for (int iz = 0; iz <= cells; ++iz)
        for (int ix = 0; ix <= cells; ++ix) {
            const float x = -size * 0.5f + cell * static_cast<float>(ix);
            const float z = -size * 0.5f + cell * static_cast<float>(iz);
            mesh->vertices.push_back({x, height(x, z), z});
        }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (uint32_t iz = 0; iz < static_cast<uint32_t>(cells); ++iz)
        for (uint32_t ix = 0; ix < static_cast<uint32_t>(cells); ++ix) {
            // The corners run v0, v1 one row further in z, v2 diagonally across and v3 beside v0.
            // With 2 cells a row has 3 vertices, so the first quad is 0, 3, 4, 1. In this order
            // Cross(v1 - v0, v2 - v0) points up on a flat grid; reversing it would turn the faces
            // over.
            const uint32_t v0 = iz * row + ix, v1 = v0 + row, v2 = v1 + 1, v3 = v0 + 1;
            mesh->triangles.insert(mesh->triangles.end(), {v0, v1, v2, v0, v2, v3});
        }
    return mesh;
}

inline Engine::GameObject* MeshGround(std::shared_ptr<Engine::Mesh> mesh, int layer = 0) {
    auto* ground = Engine::GameObject::Create("Ground");
    ground->SetLayer(layer);
    ground->AddComponent<Engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
    return ground;
}

// A 200 unit square made of 10 unit cells, so a test has to stay within 100 units of the origin on
// x and z to remain above it.
inline Engine::GameObject* FlatGround(float height = 0.0f) {
    return MeshGround(GridMesh(200.0f, 20, [height](float, float) { return height; }));
}

inline Engine::GameObject* StaticBox(const Engine::Vector3& position, const Engine::Vector3& size, int layer = 0) {
    auto* box = Engine::GameObject::Create("StaticBox");
    box->SetLayer(layer);
    box->transform()->SetPosition(position);
    box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return box;
}

inline Engine::Rigidbody* DynamicBox(const Engine::Vector3& position, const Engine::Vector3& size, float mass = 1.0f,
                                     int layer = 0) {
    auto* box = Engine::GameObject::Create("DynamicBox");
    box->SetLayer(layer);
    box->transform()->SetPosition(position);
    // The body is added before the collider, so the box never exists as a static collider first.
    auto* body = box->AddComponent<Engine::Rigidbody>();
    body->SetMass(mass);
    box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return body;
}

// Keeps every trigger entry its object receives.
class TriggerRecorder : public Engine::Behaviour {
public:
    // Appends without filtering, so entering twice gives two entries. The pointers are not owned
    // and say nothing about whether the collider still exists.
    void OnTriggerEnter(Engine::Collider* other) override { entries.push_back(other); }
    std::vector<Engine::Collider*> entries;
};

} // namespace PhysicsTests
