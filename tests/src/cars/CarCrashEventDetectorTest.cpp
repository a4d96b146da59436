/*
 * Checks how a crash detector turns a car's pose into off-track and upside-down states, and how
 * long a state must last before it counts as a crash. The fixture puts a player's car on a
 * straight road and builds a detector over that car, its body and the map. Each test then sets the
 * car's transform by hand, runs a frame, calls Process and reads the states or the crash point.
 * Cases that share a detector call Reset between them because a reported crash stays.
 */
#include "src/cars/CarCrashEventDetector.h"

#include "src/core/GlobalGameParameters.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace CarTests {
namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::Velorun::CarCrashEventDetector;
using Tarvo::Velorun::GlobalGameParameters;

constexpr float RoadWidth = 12.0f;

class CarCrashEventDetectorTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        car = PlacePlayerCar(BuildStraightRoad(300.0f, RoadWidth), 50.0f);
        // A fatal failure here ends SetUp and makes GoogleTest skip the test body, so no test runs
        // with a null car or detector.
        ASSERT_NE(car, nullptr);
        detector = std::make_unique<CarCrashEventDetector>(car, car->Rigidbody(), map.get());
    }

    // Poses the car relative to a flat road frame at the origin of the road's slice at the car.
    void PoseCar(const Vector3& position, float roll) {
        car->transform()->SetPosition(position);
        car->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, roll));
    }

    // One rendered frame, with one detector step in it.
    bool Step(const Vector3& roadNormal = Vector3::up()) {
        RunFrames(1);
        // With the identity as the road frame, world x is the lateral offset and world y the
        // height above the surface, so a width of 12 puts the edges at x = 6 and x = -6.
        return detector->Process(roadNormal, Matrix4x4::identity(), RoadWidth, 0.02f);
    }

    // Frames until the detector reports a crash, or -1 within the limit.
    int FramesUntilCrash(int limit) {
        for (int i = 1; i <= limit; ++i)
            if (Step()) return i;
        return -1;
    }

    PlayerCarActor* car = nullptr;
    std::unique_ptr<CarCrashEventDetector> detector;
};

struct PoseCase {
    Vector3 position;
    float roll;
    bool offTrack;
    bool upsideDown;
    Vector3 roadNormal = Vector3::up();
};

TEST_F(CarCrashEventDetectorTest, ClassifiesTheCarPoseAgainstTheRoadFrame) {
    // Off track means x at or beyond half the width, or y below zero. Upside down means a dot
    // product of zero or less between the car's up vector and the road normal: a roll of 89
    // degrees gives about 0.017 and is still upright, 135 gives about -0.7. The last row has both
    // states at once, so neither hides the other.
    const PoseCase cases[] = {
        {{0.0f, 0.5f, 0.0f}, 0.0f, false, false},
        {{RoadWidth * 0.5f, 0.5f, 0.0f}, 0.0f, true, false},    // exactly at the edge
        {{-RoadWidth * 0.5f, 0.5f, 0.0f}, 0.0f, true, false},
        {{RoadWidth * 0.5f - 0.01f, 0.5f, 0.0f}, 0.0f, false, false},
        {{0.0f, 0.0f, 0.0f}, 0.0f, false, false},               // on the surface plane
        {{0.0f, -0.01f, 0.0f}, 0.0f, true, false},              // under it
        {{0.0f, 0.5f, 0.0f}, 0.0f, false, true, Vector3::right()}, // on its side: dot exactly 0
        {{0.0f, 0.5f, 0.0f}, 89.0f, false, false},
        {{0.0f, 0.5f, 0.0f}, 180.0f, false, true},
        {{RoadWidth, -1.0f, 0.0f}, 135.0f, true, true},
    };
    for (const PoseCase& c : cases) {
        detector->Reset();
        PoseCar(c.position, c.roll);
        EXPECT_FALSE(Step(c.roadNormal));
        EXPECT_EQ(detector->IsCarOffTrack(), c.offTrack) << c.position.x << " " << c.position.y << " " << c.roll;
        EXPECT_EQ(detector->IsCarUpsideDown(), c.upsideDown) << c.position.x << " " << c.position.y << " " << c.roll;
    }
}

TEST_F(CarCrashEventDetectorTest, CrashesOnceEachStateLastsItsDetectionTimeAndStaysCrashed) {
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    struct Case {
        Vector3 position;
        float roll;
        float detectionTime;
    };
    const Case cases[] = {{{RoadWidth, 0.5f, 0.0f}, 0.0f, parameters.CarOffTrackStateDetectionTime},
                          {{0.0f, 0.5f, 0.0f}, 180.0f, parameters.CarUpsideDownStateDetectionTime}};
    for (const Case& c : cases) {
        // Without the reset, the crash kept from the first case would make the second one report
        // after a single frame.
        detector->Reset();
        PoseCar(c.position, c.roll);
        const int frames = FramesUntilCrash(500);
        EXPECT_NEAR(static_cast<float>(frames) * 0.02f, c.detectionTime, 0.021f) << c.roll;
        PoseCar({0.0f, 0.5f, 0.0f}, 0.0f);
        EXPECT_TRUE(Step());
        EXPECT_TRUE(detector->IsCarCrashed());
    }
}

TEST_F(CarCrashEventDetectorTest, ReturningToTheRoadClearsTheStateAndItsTimer) {
    const int detectionFrames = static_cast<int>(GlobalGameParameters::Instance().CarOffTrackStateDetectionTime / 0.02f);
    for (int round = 0; round < 3; ++round) {
        PoseCar({RoadWidth, 0.5f, 0.0f}, 0.0f);
        // Stops two frames short of the limit. If the timer only paused on the road, the time from
        // the rounds would add up and a later round would fail.
        for (int i = 0; i < detectionFrames - 2; ++i) ASSERT_FALSE(Step());
        PoseCar({0.0f, 0.5f, 0.0f}, 0.0f);
        ASSERT_FALSE(Step());
        EXPECT_FALSE(detector->IsCarOffTrack());
    }
}

TEST_F(CarCrashEventDetectorTest, SeveralStepsInOneFrameAdvanceTheTimersOnce) {
    PoseCar({RoadWidth, 0.5f, 0.0f}, 0.0f);
    RunFrames(1);
    // These calls pass 200 * 0.02 = 4 seconds of step time but all fall in one rendered frame, so
    // the timer may take only one frame's worth.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(detector->Process(Vector3::up(), Matrix4x4::identity(), RoadWidth, 0.02f));
    EXPECT_TRUE(detector->IsCarOffTrack());
    EXPECT_GT(FramesUntilCrash(500), 1);
}

TEST_F(CarCrashEventDetectorTest, WithBothStatesTheCrashPointIsTheOneNearerTheStart) {
    struct Case {
        float offTrackDistance;
        float upsideDownDistance;
    };
    const Case cases[] = {{40.0f, 70.0f}, {70.0f, 40.0f}};
    for (const Case& c : cases) {
        detector->Reset();
        // In both cases the first distance is 40 and the second 70; what changes is which state is
        // entered at 40.
        const bool offTrackFirst = c.offTrackDistance < c.upsideDownDistance;
        // The state entered at the car's first position is the one its distance belongs to.
        const float first = offTrackFirst ? c.offTrackDistance : c.upsideDownDistance;
        const float second = offTrackFirst ? c.upsideDownDistance : c.offTrackDistance;
        // Setup fixes the distance from the start and PoseCar then overrides the transform, so the
        // two can be told apart: the expected crash point is distance 40 with z = 1, not 70 with z
        // = 2.
        car->Setup(map->EvaluateByDistance(first).CenterPointPosition(), Quaternion::identity(), map.get());
        const Vector3 firstPosition = offTrackFirst ? Vector3(RoadWidth, 0.5f, 1.0f) : Vector3(0.0f, 0.5f, 1.0f);
        PoseCar(firstPosition, offTrackFirst ? 0.0f : 180.0f);
        ASSERT_FALSE(Step());
        car->Setup(map->EvaluateByDistance(second).CenterPointPosition(), Quaternion::identity(), map.get());
        PoseCar({RoadWidth, 0.5f, 2.0f}, 180.0f);
        ASSERT_FALSE(Step());
        ASSERT_TRUE(detector->IsCarOffTrack() && detector->IsCarUpsideDown());
        EXPECT_NEAR(detector->CrashPointDistanceFromStart(), first, 0.01f);
        EXPECT_EQ(detector->CrashPointPosition(), firstPosition);
        EXPECT_EQ(detector->LastCarCrashData().position, firstPosition);
        EXPECT_NEAR(detector->LastCarCrashData().distanceFromStart, first, 0.01f);
    }
}

} // namespace
} // namespace CarTests
