/*
 * Runs the movement module on a simulated car and checks its speed, torque, steering, braking and
 * push-back. SetUp lays flat ground, builds a body with four wheels and hands them to the module
 * with the tuning. On each step Drive gives the module the road below the car and a target ahead,
 * lets it update the wheels and then steps the physics. Tests change the throttle or the limits
 * between runs of Drive and read the body and wheels afterwards.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WheelCollider.h"
#include "src/cars/CarMovementModule.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <array>
#include <memory>

namespace Tarvo::Velorun {
namespace {

using Engine::Vector3;

// A 1000 kg car on four wheels, front wheels steered, rear wheels driven, on a flat road along +z.
class CarMovement : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        PhysicsTests::MeshGround(PhysicsTests::GridMesh(600.0f, 60, [](float, float) { return 0.0f; }));
        parameters.MaxSpeedKMPerHour = 60.0f;
        parameters.MotorTorqueOverSpeedCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.6f);
        parameters.SpeedRangeInKMPerHour = {0.0f, 60.0f};
        parameters.MotorTorqueRange = {0.0f, 400.0f};
        parameters.BrakeForce = 1500.0f;

        Engine::GameObject* root = Engine::GameObject::Create("Car");
        root->transform()->SetPosition({0.0f, 0.7f, -250.0f});
        body = root->AddComponent<Engine::Rigidbody>();
        body->SetMass(1000.0f);
        body->SetCenterOfMass({0.0f, -0.3f, 0.0f});
        root->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 0.5f, 4.0f});
        // The order matters: 0 and 1 are the steered front pair, 2 and 3 the driven rear pair, and
        // the tests read wheels by these indexes.
        const std::array<Vector3, 4> mounts = {Vector3{-0.9f, -0.2f, 1.4f}, Vector3{0.9f, -0.2f, 1.4f},
                                               Vector3{-0.9f, -0.2f, -1.4f}, Vector3{0.9f, -0.2f, -1.4f}};
        for (size_t i = 0; i < mounts.size(); ++i) {
            Engine::GameObject* wheel = Engine::GameObject::Create("Wheel");
            wheel->transform()->SetParent(root->transform(), false);
            wheel->transform()->SetLocalPosition(mounts[i]);
            wheels[i] = wheel->AddComponent<Engine::WheelCollider>();
            // The mounts start 0.7 - 0.2 = 0.5 above the ground and the wheels reach 0.35 + 0.3 =
            // 0.65 down, so they touch it from the start.
            wheels[i]->SetRadius(0.35f);
            wheels[i]->SetSuspensionDistance(0.3f);
        }
        module = std::make_unique<CarMovementModule>(body, Engine::Bounds({0, 0, 0}, {1.8f, 1.0f, 4.0f}), &parameters,
                                                     CarMovementModule::Wheels(wheels.begin(), wheels.end()),
                                                     CarMovementModule::Wheels{wheels[2], wheels[3]},
                                                     CarMovementModule::Wheels{wheels[0], wheels[1]});
        module->Reset();
    }

    // Drives toward a point ahead at the given lateral offset, the way the car actor does each step.
    void Drive(int steps, float targetOffset = 0.0f) {
        for (int i = 0; i < steps; ++i) {
            const Vector3 position = body->position();
            module->SetRoadSurfaceData({position.x, 0.0f, position.z}, Vector3::forward(), Vector3::up());
            module->SetTargetPosition({targetOffset, 0.0f, position.z + 15.0f});
            // Must come before Step, which simulates with the torques and steering set here.
            module->Update(position.x / 4.0f, position.x, targetOffset, true);
            Step();
        }
    }

    // The module works through a pointer to this, so tests can change it after SetUp. It is
    // declared before the module so that it is destroyed after it.
    CarMovementParameters parameters;
    Engine::Rigidbody* body = nullptr;
    std::array<Engine::WheelCollider*, 4> wheels{};
    std::unique_ptr<CarMovementModule> module;
};

TEST_F(CarMovement, AcceleratesToItsTopSpeedAndHoldsIt) {
    Drive(25);  // settle on the suspension
    module->StartAccelerating();
    Drive(400);
    EXPECT_NEAR(module->SpeedKmPerHour(), 60.0f, 1.5f);
    EXPECT_NEAR(body->position().x, 0.0f, 0.3f);
    EXPECT_NEAR(Vector3::Angle(body->transform()->up(), Vector3::up()), 0.0f, 5.0f);
}

TEST_F(CarMovement, DriveTorqueIsSharedAmongTheDriveWheels) {
    parameters.MotorTorqueOverSpeedCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    module->StartAccelerating();
    Drive(1);
    // The torque of 400 is counted for all four wheels and split over the two that are driven, 800
    // each. The constant curve keeps speed out of the sum.
    EXPECT_FLOAT_EQ(wheels[2]->motorTorque(), 400.0f * 4.0f / 2.0f);
    EXPECT_FLOAT_EQ(wheels[3]->motorTorque(), 800.0f);
    EXPECT_FLOAT_EQ(wheels[0]->motorTorque(), CarMovementModule::IdleMotorTorque);
    EXPECT_FLOAT_EQ(wheels[0]->brakeTorque(), 0.0f);
    module->StopAcceleration();
    Drive(1);
    for (auto* wheel : wheels) EXPECT_FLOAT_EQ(wheel->brakeTorque(), 1500.0f);
}

TEST_F(CarMovement, LiftingOffBrakesToRest) {
    module->StartAccelerating();
    Drive(200);
    ASSERT_GT(module->SpeedKmPerHour(), 40.0f);
    module->StopAcceleration();
    Drive(250);
    EXPECT_LT(module->SpeedKmPerHour(), 1.0f);
}

TEST_F(CarMovement, SteersTowardATargetOffsetAndLeavesTheWheelsStraightInsideTheDeadZone) {
    module->StartAccelerating();
    Drive(150);
    Drive(150, 3.0f);
    EXPECT_NEAR(body->position().x, 3.0f, 0.8f);
    parameters.MinSteerAngleDeviationToStartSteering = 45.0f;
    // From x near 3 to a target at -3, 15 ahead, the bearing is about atan(6 / 15) = 22 degrees,
    // inside the 45 degree dead zone.
    Drive(40, -3.0f);
    EXPECT_NEAR(wheels[0]->steerAngle(), 0.0f, 0.05f);
}

TEST_F(CarMovement, MinimumSpeedHoldsWithoutThrottleAndMaximumOverrideCuts) {
    module->StartAccelerating();
    Drive(150);
    module->StopAcceleration();
    module->SetMinSpeedKMPerHour(30.0f);
    Drive(100);
    EXPECT_NEAR(module->SpeedKmPerHour(), 30.0f, 2.0f);
    // The lower bound of 30 is cleared first, as it would contradict the upper bound of 20.
    module->SetMinSpeedKMPerHour(0.0f);
    module->SetMaxSpeedKMPerHour(20.0f);
    module->StartAccelerating();
    Drive(100);
    EXPECT_NEAR(module->SpeedKmPerHour(), 20.0f, 1.5f);
}

TEST_F(CarMovement, PushBackCarriesTheCarBackwardsForItsWindow) {
    module->StartAccelerating();
    Drive(200);
    module->StopAcceleration();
    // After 200 steps the car does over 40 km/h, about 11 m/s, so a backward change of 8 alone
    // would leave it rolling forward; the push has to take away the forward speed too.
    module->StopAndPushBack(8.0f, Engine::ForceMode::VelocityChange, 0.5f);
    Drive(5);
    EXPECT_LT(body->velocity().z, -1.0f);
}

} // namespace
} // namespace Tarvo::Velorun
