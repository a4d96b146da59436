#include "engine/math/Mathf.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

namespace PhysicsTests {
namespace {

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::Vector3;
using Engine::WheelCollider;

// A 1000 kg box on four ray wheels: rest height of the pivot is about 0.63 m over flat ground.
struct TestCar {
    Rigidbody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

    static TestCar Create(const Vector3& position, int layer = 0) {
        TestCar car;
        GameObject* root = GameObject::Create("Car");
        root->SetLayer(layer);
        root->transform()->SetPosition(position);
        car.body = root->AddComponent<Rigidbody>();
        car.body->SetMass(1000.0f);
        root->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
        const std::array<Vector3, 4> mounts = {
            Vector3{-0.9f, -0.2f, 1.4f}, Vector3{0.9f, -0.2f, 1.4f}, Vector3{-0.9f, -0.2f, -1.4f},
            Vector3{0.9f, -0.2f, -1.4f}};
        for (size_t i = 0; i < mounts.size(); ++i) {
            GameObject* wheel = GameObject::Create("Wheel");
            wheel->SetLayer(layer);
            wheel->transform()->SetParent(root->transform(), false);
            wheel->transform()->SetLocalPosition(mounts[i]);
            car.wheels[i] = wheel->AddComponent<WheelCollider>();
            car.wheels[i]->SetRadius(0.35f);
            car.wheels[i]->SetSuspensionDistance(0.3f);
        }
        return car;
    }

    void Motor(float torque) {
        wheels[2]->SetMotorTorque(torque);
        wheels[3]->SetMotorTorque(torque);
    }
    void Brake(float torque) {
        for (WheelCollider* w : wheels) w->SetBrakeTorque(torque);
    }
    void Steer(float degrees) {
        wheels[0]->SetSteerAngle(degrees);
        wheels[1]->SetSteerAngle(degrees);
    }
    float Speed() const { return body->velocity().magnitude(); }
    float Heading() const { return body->transform()->eulerAngles().y; }
};

class WheelColliders : public PhysicsFixture {
protected:
    // A slightly uneven mesh floor like a road: about 20k triangles.
    void Road() { MeshGround(GridMesh(400.0f, 100, [](float, float) { return 0.0f; })); }
};

TEST_F(WheelColliders, CarSettlesWithoutJitterOrSinking) {
    Road();
    TestCar car = TestCar::Create({0, 0.8f, 0});
    Step(100);  // 2 s to land and settle
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
    std::vector<float> heights;
    for (int i = 0; i < 250; ++i) {  // 5 s
        Step();
        heights.push_back(car.body->position().y);
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LT(*high - *low, 0.003f);
    // Spring rest 0.15 m compressed by m g / (4 k) = 0.07 m; wheel top 0.2 m under the pivot.
    EXPECT_NEAR(heights.back(), 0.2f + 0.08f + 0.35f, 0.01f);
    EXPECT_LT(Vector3(car.body->position().x, 0, car.body->position().z).magnitude(), 0.01f);
    EXPECT_LT(car.Speed(), 0.01f);
    Engine::WheelHit hit;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
    EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 100.0f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_GT(hit.forwardDir.z, 0.99f);
    EXPECT_GT(hit.sidewaysDir.x, 0.99f);
    EXPECT_NE(hit.collider, nullptr);
    Vector3 pose;
    Engine::Quaternion turn;
    car.wheels[0]->GetWorldPose(pose, turn);
    EXPECT_NEAR(pose.y, 0.35f, 0.01f);
    EXPECT_NEAR(pose.x, -0.9f, 0.01f);
}

TEST_F(WheelColliders, MotorTorqueDrivesForwardAndBrakesStopIt) {
    Road();
    TestCar car = TestCar::Create({0, 0.8f, 0});
    Step(50);
    car.Motor(400.0f);
    Step(100);  // 2 s: 2 x 400 / 0.35 N on 1000 kg is about 2.3 m/s^2
    EXPECT_GT(car.body->velocity().z, 3.5f);
    EXPECT_LT(car.body->velocity().z, 5.5f);
    EXPECT_LT(std::abs(car.body->velocity().x), 0.05f);
    EXPECT_GT(car.body->position().z, 3.0f);
    EXPECT_GT(car.wheels[2]->rpm(), 0.0f);
    EXPECT_NEAR(car.wheels[2]->rpm(), car.body->velocity().z / (2.0f * Engine::Mathf::PI * 0.35f) * 60.0f, 5.0f);
    // The wheel visual hangs under its mount on the moving chassis, not where the chassis was.
    Vector3 pose;
    Engine::Quaternion turn;
    car.wheels[2]->GetWorldPose(pose, turn);
    const Vector3 mount = car.wheels[2]->transform()->position();
    EXPECT_NEAR(pose.z, mount.z, 0.01f);
    EXPECT_NEAR(pose.x, mount.x, 0.01f);
    EXPECT_NEAR(mount.y - pose.y, 0.08f, 0.02f);
    car.Motor(0.0f);
    car.Brake(3000.0f);
    Step(150);
    EXPECT_LT(car.Speed(), 0.05f);
    const float stopped = car.body->position().z;
    Step(50);
    EXPECT_NEAR(car.body->position().z, stopped, 0.01f);
}

TEST_F(WheelColliders, HugeMotorTorqueIsLimitedByGrip) {
    Road();
    TestCar car = TestCar::Create({0, 0.8f, 0});
    Step(50);
    car.Motor(1e6f);
    float previous = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Step();
        // Grip 1: even with all the weight on the driven wheels, at most g of acceleration.
        const float speed = car.body->velocity().z;
        EXPECT_LT(speed - previous, 9.81f * 0.02f) << "step " << i;
        previous = speed;
    }
    EXPECT_GT(previous, 3.0f);
}

TEST_F(WheelColliders, BrakeHoldsAgainstTheMotor) {
    Road();
    TestCar car = TestCar::Create({0, 0.8f, 0});
    Step(50);
    car.Motor(400.0f);
    car.Brake(3000.0f);
    Step(100);
    EXPECT_LT(car.Speed(), 0.05f);
}

TEST_F(WheelColliders, SteeringTurnsTheHeadingTowardTheSteerAngle) {
    for (float steer : {15.0f, -15.0f}) {
        Road();
        TestCar car = TestCar::Create({0, 0.8f, 0});
        Step(50);
        car.Motor(400.0f);
        car.Steer(steer);
        Step(150);
        const float heading = Engine::Mathf::DeltaAngle(0.0f, car.Heading());
        EXPECT_GT(heading * steer, 15.0f * 15.0f) << steer << " heading " << heading;
        EXPECT_GT(car.body->position().x * steer, 0.0f);
        for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->isGrounded());
        Engine::World::DestroyAll();
    }
}

TEST_F(WheelColliders, WheelsOnlySeeLayersTheirCarCollidesWith) {
    Road();
    // A thin plate hanging over the road on its own layer.
    StaticBox({0, 0.2f, 0}, {10, 0.1f, 10}, 9);
    TestCar car = TestCar::Create({0, 1.0f, 0}, 8);
    Engine::Physics::IgnoreLayerCollision(8, 9);
    Step(150);
    // The chassis box passes the plate too, and the wheels stand on the road.
    EXPECT_NEAR(car.body->position().y, 0.63f, 0.01f);
    Engine::WheelHit hit;
    ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

// A fresh world each run, the same inputs: the same poses to the last bit.
std::vector<float> DriveOnce() {
    Engine::GameLoop loop;
    Engine::PhysicsWorld world;
    MeshGround(GridMesh(400.0f, 100, [](float x, float z) { return 0.2f * std::sin(x * 0.1f) * std::cos(z * 0.1f); }));
    TestCar car = TestCar::Create({0, 1.0f, 0});
    std::vector<float> trace;
    for (int i = 0; i < 200; ++i) {
        car.Motor(i < 100 ? 500.0f : 0.0f);
        car.Steer(i > 50 ? 10.0f : 0.0f);
        world.FixedStep(0.02f);
        const Vector3 p = car.body->position();
        trace.insert(trace.end(), {p.x, p.y, p.z});
    }
    return trace;
}

TEST(WheelColliderRuns, RepeatExactly) {
    const std::vector<float> first = DriveOnce();
    const std::vector<float> second = DriveOnce();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(first, second);
    EXPECT_GT(std::abs(first[first.size() - 3]), 1.0f);  // it did drive somewhere
}

} // namespace
} // namespace PhysicsTests
