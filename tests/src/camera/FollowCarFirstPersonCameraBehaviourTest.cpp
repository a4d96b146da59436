/*
 * Checks the driver's seat camera on a straight road: where it sits in the car's own space, how it
 * eases in from the follow camera, how it rolls with the body and where it aims during a respawn.
 * The animator applies the behaviour under test as the steps run, and the tests compare the
 * resulting camera transform with the car's. Roads are built before behaviours, which need the
 * map. Each behaviour handed to the animator is cleared before it is destroyed.
 */
#include "src/camera/CameraAnimator.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/FollowCarFirstPersonCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::CameraParametersData;
using Tarvo::Velorun::FollowCarCameraBehaviour;
using Tarvo::Velorun::FollowCarFirstPersonCameraBehaviour;
using CarTests::PlayerCarActor;

class FollowCarFirstPersonCameraBehaviourTest : public CarTests::CarTestFixture {
protected:
    // Same scene as for the follow camera, but with a copy of the first person parameter set,
    // whose offsets describe the seat.
    void SetUp() override {
        CarTestFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<Engine::Camera>();
        animator = object->AddComponent<Tarvo::Velorun::CameraAnimator>();
        parameters = Tarvo::Velorun::CameraParameters::FirstPersonInstance().Data;
    }

    Engine::Camera* camera = nullptr;
    Tarvo::Velorun::CameraAnimator* animator = nullptr;
    CameraParametersData parameters;
};

TEST_F(FollowCarFirstPersonCameraBehaviourTest, SitsAtTheDriversSeatAndLooksAlongTheCar) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(900.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    FollowCarFirstPersonCameraBehaviour firstPerson(*car, parameters, *map);
    animator->SetCameraBehaviour(&firstPerson);
    car->EnableCarAcceleration();
    for (int checkpoint = 0; checkpoint < 4; ++checkpoint) {
        Step(75);
        // In the car's local space the seat is a nearly constant point, however far the car has
        // driven. The z tolerance is the widest, as the offset may shift with speed.
        const Engine::Vector3 seat = car->transform()->InverseTransformPoint(camera->transform()->position());
        EXPECT_NEAR(seat.x, 0.0f, 0.1f) << checkpoint;
        EXPECT_NEAR(seat.y, parameters.OffsetFromCarAtMinSpeed.y, 0.25f) << checkpoint;
        EXPECT_NEAR(seat.z, parameters.OffsetFromCarAtMinSpeed.z, 0.5f) << checkpoint;
        // A dot product above 0.98 allows about 11 degrees between the view and the car's forward
        // axis.
        EXPECT_GT(Engine::Vector3::Dot(camera->transform()->forward(), car->transform()->forward()), 0.98f) << checkpoint;
    }
    EXPECT_GT(car->DistanceFromStart(), 60.0f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarFirstPersonCameraBehaviourTest, EachSwitchFromTheFollowCameraEasesIntoTheSeatThenRidesWithTheCar) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(900.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    FollowCarCameraBehaviour follow(*car, Tarvo::Velorun::CameraParameters::Instance().Data, *map);
    FollowCarFirstPersonCameraBehaviour firstPerson(*car, parameters, *map);
    car->EnableCarAcceleration();
    // Distance between the camera and where the seat should be at the current speed. Speed is
    // mapped onto 0 to 1 over the target range and blends the two offsets, so a speed in the
    // middle of the range expects the midpoint between them. Everything is captured by reference,
    // so each call reads the latest state.
    auto seatOffsetError = [&] {
        const float speed01 = parameters.TargetSpeedRangeForCalculations.GetInverseLerpValue(car->SpeedInKmPerHour());
        const Engine::Vector3 seat =
            Engine::Vector3::Lerp(parameters.OffsetFromCarAtMinSpeed, parameters.OffsetFromCarAtMaxSpeed, speed01);
        return Engine::Vector3::Distance(car->transform()->InverseTransformPoint(camera->transform()->position()), seat);
    };
    // The second round reuses the same two behaviours, which shows that the easing starts afresh
    // on each switch and that nothing is left over from the earlier ride.
    for (int round = 0; round < 2; ++round) {
        animator->SetCameraBehaviour(&follow);
        Step(60);
        const float fromFollowPose = seatOffsetError();
        // The follow pose must be clearly away from the seat, or the relative bounds below would
        // mean little.
        ASSERT_GT(fromFollowPose, 3.0f) << round;
        animator->SetCameraBehaviour(&firstPerson);
        Step(1);
        // No jump: the seat is eased in from where the camera was.
        const float afterOneStep = seatOffsetError();
        // From an error of 6, for example, the first step must leave between 3 and 6: some
        // progress, but no snap.
        EXPECT_GT(afterOneStep, 0.5f * fromFollowPose) << round;
        EXPECT_LT(afterOneStep, fromFollowPose) << round;
        Step(25);
        EXPECT_LT(seatOffsetError(), 0.1f) << round;
        // The car keeps driving in these steps, so an error that stays small shows the camera
        // riding along instead of trailing behind.
        Step(50);
        EXPECT_LT(seatOffsetError(), 0.1f) << round;
    }
    EXPECT_GT(car->SpeedInKmPerHour(), 100.0f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarFirstPersonCameraBehaviourTest, TheViewRollsWithTheCarBodyWhereTheFollowCameraStaysLevel) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(300.0f, 12.0f), 20.0f);
    ASSERT_NE(car, nullptr);
    Step(50);
    // Made kinematic so that the physics does not turn the body back while the camera settles.
    car->GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    // Multiplying on the right applies the 15 degrees about the car's own forward axis, which
    // makes it a pure roll.
    const Engine::Quaternion rolled = car->transform()->rotation() * Engine::Quaternion::Euler(0.0f, 0.0f, 15.0f);
    car->transform()->SetRotation(rolled);
    struct Case {
        bool firstPerson;
        float rollDegrees;
    };
    for (const Case c : {Case{true, 15.0f}, Case{false, 0.0f}}) {
        // The first person behaviour is held through the follow type it converts to, so both cases
        // share one path. The pointer owns it until the end of the round, which is why the
        // animator is cleared inside the loop.
        std::unique_ptr<FollowCarCameraBehaviour> behaviour =
            c.firstPerson ? std::make_unique<FollowCarFirstPersonCameraBehaviour>(*car, parameters, *map)
                          : std::make_unique<FollowCarCameraBehaviour>(*car, parameters, *map);
        animator->SetCameraBehaviour(behaviour.get());
        Step(100);
        ASSERT_LT(Engine::Quaternion::Angle(car->transform()->rotation(), rolled), 0.5f);
        const Engine::Vector3 forward = camera->transform()->forward();
        // World up with its part along the view direction removed: the up vector a camera with
        // this aim would have without roll. Comparing against it leaves pitch out, so a camera
        // that looks down but stays level still measures 0.
        const Engine::Vector3 levelUp = (Engine::Vector3::up() - forward * Engine::Vector3::Dot(Engine::Vector3::up(), forward)).normalized();
        EXPECT_NEAR(Engine::Vector3::Angle(camera->transform()->up(), levelUp), c.rollDegrees, 1.0f) << c.firstPerson;
        animator->ClearCameraBehaviour();
    }
}

TEST_F(FollowCarFirstPersonCameraBehaviourTest, WhileTheCarRespawnsTheLookAheadFollowsItsDistance) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    FollowCarFirstPersonCameraBehaviour firstPerson(*car, parameters, *map);
    animator->SetCameraBehaviour(&firstPerson);
    car->EnableCarAcceleration();
    Step(100);
    car->TriggerRespawn(car->DistanceFromStart() + 100.0f, 2.0f);
    Step(1);
    ASSERT_TRUE(car->IsRespawning());
    const Engine::Vector3 cameraPosition = camera->transform()->position();
    // Moves the car while the respawn is pending, to separate what is tied to the car's position
    // from what follows its distance.
    car->transform()->SetPosition(car->transform()->position() + Engine::Vector3{0.0f, 0.0f, 50.0f});
    Step(10);
    ASSERT_TRUE(car->IsRespawning());
    // The seat stays where the car was; the aim goes on with the car's distance along the road.
    EXPECT_LT(Engine::Vector3::Distance(camera->transform()->position(), cameraPosition), 0.5f);
    // On this road z equals the distance from the start, so the difference is the look-ahead. Its
    // exact value depends on speed, hence the check against both ends of the range.
    const float lookAhead = firstPerson.LookAtPoint().z - car->DistanceFromStart();
    EXPECT_GE(lookAhead, parameters.LookAtPointOnOffsetByCarSpeed.min - 0.1f);
    EXPECT_LE(lookAhead, parameters.LookAtPointOnOffsetByCarSpeed.max + 0.1f);
    EXPECT_GT(firstPerson.LookAtPoint().z, cameraPosition.z + 40.0f);
    animator->ClearCameraBehaviour();
}

} // namespace
