/*
 * Measures the cost of one physics step for wheeled cars on a triangle mesh ground. The benchmark
 * builds the ground and the cars, lets them settle and sets the steering, all before timing
 * begins. Each timed iteration then chooses the motor torque from the current speed and advances
 * the world once, so that small control loop is part of the result.
 */
#include "engine/loop/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Engine::Vector3;

// 100 x 100 quads over 400 m: 20k triangles with gentle hills.
std::shared_ptr<Engine::Mesh> HillyGround() {
    constexpr int cells = 100;
    constexpr float size = 400.0f;
    auto mesh = std::make_shared<Engine::Mesh>();
    // Both bounds are inclusive because 100 quads need 101 vertices a side; x and z run from -200
    // to 200 in steps of 4.
    for (int iz = 0; iz <= cells; ++iz)
        for (int ix = 0; ix <= cells; ++ix) {
            const float x = -size / 2 + size * static_cast<float>(ix) / cells;
            const float z = -size / 2 + size * static_cast<float>(iz) / cells;
            mesh->vertices.push_back({x, 0.3f * std::sin(x * 0.05f) * std::cos(z * 0.05f), z});
        }
    for (uint32_t iz = 0; iz < cells; ++iz)
        for (uint32_t ix = 0; ix < cells; ++ix) {
            // A row holds 101 vertices, so with iz = 1 and ix = 2 the corners are 103, 204, 205
            // and 104. Both triangles share the diagonal v0-v2 and keep the same winding.
            const uint32_t v0 = iz * (cells + 1) + ix, v1 = v0 + cells + 1, v2 = v1 + 1, v3 = v0 + 1;
            mesh->triangles.insert(mesh->triangles.end(), {v0, v1, v2, v0, v2, v3});
        }
    return mesh;
}

struct Car {
    Engine::Rigidbody* body;
    std::vector<Engine::WheelCollider*> wheels;
};

Car MakeCar(const Vector3& position) {
    Engine::GameObject* root = Engine::GameObject::Create("Car");
    root->transform()->SetPosition(position);
    Car car{root->AddComponent<Engine::Rigidbody>(), {}};
    car.body->SetMass(1000.0f);
    car.body->SetCenterOfMass({0, -0.2f, 0});
    root->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
    for (const Vector3 mount : {Vector3{-0.9f, -0.2f, 1.4f}, Vector3{0.9f, -0.2f, 1.4f}, Vector3{-0.9f, -0.2f, -1.4f},
                                Vector3{0.9f, -0.2f, -1.4f}}) {
        Engine::GameObject* wheel = Engine::GameObject::Create("Wheel");
        wheel->transform()->SetParent(root->transform(), false);
        wheel->transform()->SetLocalPosition(mount);
        auto* collider = wheel->AddComponent<Engine::WheelCollider>();
        collider->SetRadius(0.35f);
        car.wheels.push_back(collider);
    }
    return car;
}

// One world step with N cars circling on the hills (they drive, steer and hold about 10 m/s).
void BM_PhysicsStepWheeledBoxes(benchmark::State& state) {
    Engine::GameLoop loop;
    Engine::PhysicsWorld physics;
    Engine::GameObject::Create("Ground")->AddComponent<Engine::MeshCollider>()->SetSharedMesh(HillyGround());
    std::vector<Car> cars;
    for (int i = 0; i < state.range(0); ++i)
        cars.push_back(MakeCar({-80.0f + 25.0f * static_cast<float>(i), 1.0f, 0.0f}));
    // One simulated second, untimed, for the cars to drop from their starting height before
    // measurement.
    for (int i = 0; i < 50; ++i) physics.FixedStep(0.02f);
    for (Car& car : cars) {
        car.wheels[0]->SetSteerAngle(15.0f);
        car.wheels[1]->SetSteerAngle(15.0f);
    }
    for (auto _ : state) {
        for (Car& car : cars) {
            // Torque is simply on or off around 10 m/s, which keeps the cars moving without
            // endless acceleration.
            const float torque = car.body->velocity().magnitude() < 10.0f ? 300.0f : 0.0f;
            car.wheels[2]->SetMotorTorque(torque);
            car.wheels[3]->SetMotorTorque(torque);
        }
        physics.FixedStep(0.02f);
    }
    // Rate plus invert yields time divided by car steps: 1000 iterations with 8 cars in 0.4 s give
    // 50 microseconds per car.
    state.counters["seconds_per_car"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PhysicsStepWheeledBoxes)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace
