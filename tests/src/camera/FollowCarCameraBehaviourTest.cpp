/*
 * Puts a player car on a generated road, with a camera and its animator on one game object, and
 * checks where the follow behaviour places and aims that camera. A test builds its road first,
 * because that fills the shared map which the behaviour takes along with the car and the
 * parameters. The behaviour is a local that the animator refers to by pointer, so a test that
 * hands one over clears it again before the local goes out of scope. One test leaves the animator
 * out and enables the behaviour directly.
 */
#include "src/camera/CameraAnimator.h"
#include "src/camera/CameraStaticBehaviour.h"
#include "src/camera/FollowCarCameraBehaviour.h"
#include "src/camera/data/CameraParameters.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using Tarvo::Velorun::CameraParametersData;
using Tarvo::Velorun::FollowCarCameraBehaviour;
using CarTests::PlayerCarActor;
using CarTests::RoadSlice;
using CarTests::RoadSlicesMap;

class FollowCarCameraBehaviourTest : public CarTests::CarTestFixture {
protected:
    // The base fixture is set up before any object is created. 1080x1920 is a size at which the
    // aspect ratio factor is 1, so field of view checks need no correction. The parameters are
    // copied into the fixture, so a test can change them without altering the shared instance.
    void SetUp() override {
        CarTestFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<Engine::Camera>();
        animator = object->AddComponent<Tarvo::Velorun::CameraAnimator>();
        parameters = Tarvo::Velorun::CameraParameters::Instance().Data;
    }

    // Builds the lookup map and the collision mesh from the same slices, so what the car touches
    // and what the map reports agree. The returned reference points into the fixture's map and
    // holds until that map is replaced.
    const RoadSlicesMap& BuildBendRoad(float radius) {
        auto slices = TestSupport::BendSlices(60, radius, Tarvo::Velorun::RoadProfile::Flat(12.0f));
        map = std::make_unique<RoadSlicesMap>(slices, std::vector<Tarvo::Velorun::RaceTrackAreaModifierBase*>{});
        auto* road = Engine::GameObject::Create("Road");
        road->SetLayer(Tarvo::Velorun::GameLayers::Road);
        road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Tarvo::Velorun::RoadMeshBuilder::BuildRoadSurfaceMesh(*slices));
        return *map;
    }

    // The camera, seen from the road frame at the car: how far behind and above it is, and whether it aims at the car.
    void ExpectBehindAboveAndAimingAtTheCar(const PlayerCarActor& car) {
        const Engine::Vector3 carPosition = car.transform()->position();
        // The slice is taken at the car's own distance, so on a bend "behind" and "above" are
        // measured against the road direction at that spot, not against world axes.
        const RoadSlice slice = map->EvaluateByDistance(car.DistanceFromStart());
        const Engine::Vector3 toCamera = camera->transform()->position() - carPosition;
        EXPECT_LT(Engine::Vector3::Dot(toCamera, slice.forward), -3.0f);
        EXPECT_GT(Engine::Vector3::Dot(toCamera, slice.Normal()), 1.5f);
        const Engine::Vector3 toCar = (carPosition - camera->transform()->position()).normalized();
        // Both vectors have unit length, so a dot product above 0.95 means the car lies within
        // about 18 degrees of the view axis.
        EXPECT_GT(Engine::Vector3::Dot(camera->transform()->forward(), toCar), 0.95f);
    }

    Engine::Camera* camera = nullptr;
    Tarvo::Velorun::CameraAnimator* animator = nullptr;
    CameraParametersData parameters;
};

TEST_F(FollowCarCameraBehaviourTest, StaysBehindAndAboveTheCarAlongAStraightRoad) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(900.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    FollowCarCameraBehaviour follow(*car, parameters, *map);
    animator->SetCameraBehaviour(&follow);
    car->EnableCarAcceleration();
    // Sampling at four points 75 steps apart covers the stretch where the car is still gaining
    // speed, not just the final pose.
    for (int checkpoint = 0; checkpoint < 4; ++checkpoint) {
        Step(75);
        ExpectBehindAboveAndAimingAtTheCar(*car);
    }
    // The car starts at 10, so passing 60 proves it really drove; a parked car could satisfy the
    // pose checks too.
    EXPECT_GT(car->DistanceFromStart(), 60.0f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarCameraBehaviourTest, StaysBehindAndAboveTheCarThroughACurve) {
    PlayerCarActor* car = PlacePlayerCar(BuildBendRoad(80.0f), 5.0f);
    ASSERT_NE(car, nullptr);
    FollowCarCameraBehaviour follow(*car, parameters, *map);
    animator->SetCameraBehaviour(&follow);
    car->EnableCarAcceleration();
    for (int checkpoint = 0; checkpoint < 4; ++checkpoint) {
        Step(50);
        ExpectBehindAboveAndAimingAtTheCar(*car);
    }
    EXPECT_GT(car->DistanceFromStart(), 40.0f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarCameraBehaviourTest, AStandingCarIsFramedWithTheLowEndsOfTheSpeedRanges) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(300.0f, 12.0f), 20.0f);
    ASSERT_NE(car, nullptr);
    // Must be set before the behaviour is built from the parameters. With the raycast validation
    // off, the expected look-at point below follows from the car's distance and the range alone.
    parameters.UseRaycastValidationForLookAtPoint = false;
    FollowCarCameraBehaviour follow(*car, parameters, *map);
    animator->SetCameraBehaviour(&follow);
    // Acceleration was never enabled, so the car's speed stays at zero, and the long run gives
    // eased values time to settle on the low ends.
    Step(300);
    const Engine::Vector3 carPosition = car->transform()->position();
    EXPECT_NEAR(camera->fieldOfView(), parameters.CameraFovRangeByCarSpeed.min, 0.05f);
    // The offset is added in world axes without rotating it, which works because the straight road
    // runs along z. For the same reason the look-at z can be compared with a distance along the
    // road, here 20 plus the low end of the range.
    EXPECT_NEAR(Engine::Vector3::Distance(camera->transform()->position(), carPosition + parameters.OffsetFromCarAtMinSpeed),
                0.0f, 0.05f);
    EXPECT_NEAR(follow.LookAtPoint().z, car->DistanceFromStart() + parameters.LookAtPointOnOffsetByCarSpeed.min, 0.05f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarCameraBehaviourTest, TallScreensWidenTheFieldOfViewInProportion) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(100.0f, 12.0f), 20.0f);
    ASSERT_NE(car, nullptr);
    struct Case { int width, height; float factor; };
    // The factor compares height over width with that of 1080x1920: 2400/1080 is 2.222, 1920/1080
    // is 1.778, and their quotient is 1.25. The landscape size would give less than 1, but the
    // expected factor stays at 1.
    for (const Case c : {Case{1080, 2400, 1.25f}, Case{1080, 1920, 1.0f}, Case{1920, 1080, 1.0f}}) {
        Engine::Screen::SetSize(c.width, c.height);
        FollowCarCameraBehaviour follow(*car, parameters, *map);
        follow.SetCamera(camera);
        follow.Enable(true);
        EXPECT_NEAR(follow.ScreenAspectRatioFactor(), c.factor, 1e-4f) << c.width << "x" << c.height;
        follow.Disable();
    }
}

TEST_F(FollowCarCameraBehaviourTest, ABlendFromAStaticPoseEndsInTheFollowPose) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    // Moves the camera far off the follow pose, so the blend has a real distance to cover and
    // ending in the right place cannot be a coincidence.
    camera->transform()->SetPosition({30.0f, 20.0f, -40.0f});
    Tarvo::Velorun::CameraStaticBehaviour still;
    FollowCarCameraBehaviour follow(*car, parameters, *map);
    animator->BlendCameraBehaviours(&still, &follow, 1.0f, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    car->EnableCarAcceleration();
    // Long enough to outlast the blend of length 1. Afterwards the target must be the current
    // behaviour and must have left its calculate-only mode, so that it drives the camera itself.
    Step(75);
    EXPECT_EQ(animator->CurrentCameraBehaviour(), &follow);
    EXPECT_FALSE(follow.CalculatedOnlyMode());
    // One more step with the follow behaviour alone in charge, so the camera can be compared with
    // the pose it reports.
    Step(1);
    const Tarvo::Velorun::CameraData pose = follow.CameraData();
    EXPECT_NEAR(Engine::Vector3::Distance(camera->transform()->position(), pose.position), 0.0f, 1e-3f);
    EXPECT_NEAR(Engine::Quaternion::Angle(camera->transform()->rotation(), pose.rotation), 0.0f, 0.1f);
    ExpectBehindAboveAndAimingAtTheCar(*car);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarCameraBehaviourTest, WhileTheCarRespawnsTheCameraKeepsItsLastSample) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, 12.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    FollowCarCameraBehaviour follow(*car, parameters, *map);
    animator->SetCameraBehaviour(&follow);
    car->EnableCarAcceleration();
    Step(100);
    car->TriggerRespawn(car->DistanceFromStart() + 100.0f, 2.0f);
    Step(1);
    ASSERT_TRUE(car->IsRespawning());
    // Lets any remaining easing die down before the reference values are read, so that later
    // movement can be put down to the jump.
    Step(50);
    const Engine::Vector3 lookAt = follow.LookAtPoint();
    const Engine::Vector3 cameraPosition = camera->transform()->position();
    const Engine::Vector3 jumped = car->transform()->position() + Engine::Vector3{0.0f, 0.0f, 50.0f};
    car->transform()->SetPosition(jumped);
    Step(10);
    ASSERT_TRUE(car->IsRespawning());
    // Confirms that the moved car kept its new place and is still respawning; otherwise an unmoved
    // look-at point would prove nothing.
    ASSERT_GT(car->transform()->position().z, cameraPosition.z + 45.0f);
    EXPECT_NEAR(Engine::Vector3::Distance(follow.LookAtPoint(), lookAt), 0.0f, 1e-3f);
    EXPECT_LT(Engine::Vector3::Distance(camera->transform()->position(), cameraPosition), 0.5f);
    animator->ClearCameraBehaviour();
}

TEST_F(FollowCarCameraBehaviourTest, TheLookAtPointRisesWithAnAirborneCarOnlyByItsRatio) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(300.0f, 12.0f), 20.0f);
    ASSERT_NE(car, nullptr);
    for (const float ratio : {0.0f, 0.6f}) {
        // Each ratio needs a new behaviour, built after the parameter is changed.
        parameters.MaxYOffsetByCarAboveRoadOffset = ratio;
        FollowCarCameraBehaviour follow(*car, parameters, *map);
        animator->SetCameraBehaviour(&follow);
        car->transform()->SetPosition(car->transform()->position() + Engine::Vector3{0.0f, 4.0f, 0.0f});
        Step(1);
        const float carHeight = car->transform()->position().y;
        ASSERT_GT(carHeight, 2.0f);
        // The straight road lies at height 0, so the car's y is its height above the road. At a
        // height of 4, a ratio of 0.6 puts the look-at point at 2.4, and a ratio of 0 keeps it on
        // the road. The height is read after the step, so the check holds for whatever height the
        // car has then.
        EXPECT_NEAR(follow.LookAtPoint().y, ratio * carHeight, 0.05f) << ratio;
        animator->ClearCameraBehaviour();
        Step(100);
    }
}

} // namespace
