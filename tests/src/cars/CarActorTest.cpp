/*
 * Runs the player car through physics frames on generated and shipped roads, and checks its
 * driving, steering limits, respawn, speed display and creation. The main fixture places one car
 * at distance 10 on a straight road and records the distances the event manager reports for it.
 * Tests then enable acceleration, since the car rests kinematic until told to go, run frames and
 * read the car's state or the events it raised. The other fixtures start without a car, so that
 * they can test how it is created or put it on roads of their own.
 */
#include "src/cars/PlayerCarActor.h"

#include "content/cars/CarBodies.h"
#include "content/levels/LevelPrefabs.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"
#include "src/core/SingletonRegistry.h"
#include "src/level/LevelPrefabConfig.h"
#include "src/progression/PlayerProfile.h"
#include "src/progression/UpgradeCarHelper.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/support/GameFixture.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace CarTests {
namespace {

using Engine::Vector3;
using Tarvo::The;
using Tarvo::Velorun::CarActor;

// The centre line is at lateral offset 0, so the edges are at 6 and -6.
constexpr float RoadWidth = 12.0f;

class CarActorTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        car = PlacePlayerCar(BuildStraightRoad(900.0f, RoadWidth), 10.0f);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the car without checking it again.
        ASSERT_NE(car, nullptr);
        The::EventManager().CarPositionChanged.Subscribe([this](CarActor* moved) {
            // The event carries the car that moved, so reports from another car would not be mixed
            // in.
            if (moved == car) distances.push_back(moved->DistanceFromStart());
        });
    }

    // Runs frames and tracks how far the car ever strays from the road centre line and surface.
    void Drive(int frames) {
        // The straight road runs along z at x = 0 and height 0, so x is the sideways drift and y
        // the height. The maxima build up over all calls within a test.
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const Vector3 position = car->Rigidbody()->position();
            maxHeight = std::max(maxHeight, std::abs(position.y));
            maxAbsX = std::max(maxAbsX, std::abs(position.x));
        }
    }

    PlayerCarActor* car = nullptr;
    std::vector<float> distances;
    float maxHeight = 0.0f;
    float maxAbsX = 0.0f;
};

TEST_F(CarActorTest, SetupRestsTheCarKinematicOnTheRoadUntilItAccelerates) {
    EXPECT_TRUE(car->Rigidbody()->isKinematic());
    EXPECT_TRUE(car->gameObject()->activeSelf());
    EXPECT_NEAR(car->DistanceFromStart(), 10.0f, 0.01f);
    // The car's origin rests one wheel radius above the road surface.
    EXPECT_NEAR(car->transform()->position().y, car->wheelColliders.front()->radius(), 0.01f);
    RunFrames(20);
    // A standing car reports no position changes, though its frames run.
    EXPECT_TRUE(distances.empty());
    EXPECT_FALSE(car->IsAccelerating());
}

TEST_F(CarActorTest, FollowsTheRoadAtItsTargetOffsetReportingEveryPhysicsStep) {
    car->EnableCarAcceleration();
    EXPECT_FALSE(car->Rigidbody()->isKinematic());
    Drive(750);
    // One report per frame: neither skipped nor doubled.
    ASSERT_EQ(distances.size(), 750u);
    // A slip of 0.01 backwards is tolerated between neighbouring reports.
    for (size_t i = 1; i < distances.size(); ++i) ASSERT_GE(distances[i], distances[i - 1] - 0.01f) << i;
    EXPECT_GT(car->DistanceFromStart(), 300.0f);
    EXPECT_LT(maxAbsX, 0.5f);
    EXPECT_LT(maxHeight, 1.2f);
    EXPECT_TRUE(car->IsAboveRoad());
    EXPECT_NEAR(car->LastFrameRoadSample().upwards.y, 1.0f, 0.01f);
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(CarActorTest, ReachesItsTopSpeedInAFewSecondsAndHoldsIt) {
    car->EnableCarAcceleration();
    // -1 marks "not reached yet", so only the first frame at 140 is kept. At 0.02 seconds a frame,
    // 4 to 8 seconds means frames 200 to 400 of the 600.
    int framesTo140 = -1;
    for (int frame = 1; frame <= 600; ++frame) {
        RunFrames(1);
        if (framesTo140 < 0 && car->SpeedInKmPerHour() >= 140.0f) framesTo140 = frame;
    }
    ASSERT_GT(framesTo140, 0);
    EXPECT_GE(framesTo140 * 0.02f, 4.0f);
    EXPECT_LE(framesTo140 * 0.02f, 8.0f);
    EXPECT_NEAR(car->SpeedInKmPerHour(), car->MaxSpeed(), 2.0f);
}

TEST_F(CarActorTest, ALateralOffsetChangeMovesTheCarAcrossTheRoad) {
    car->EnableCarAcceleration();
    Drive(150);
    // The amount is added to the current target: 0 + 3.5 gives 3.5, and then 3.5 - 6 gives -2.5.
    // Each change gets 150 frames, or 3 seconds, to take effect.
    car->ChangeLaterOffsetByAmountAndEnableAcceleration(3.5f);
    RunFrames(150);
    EXPECT_NEAR(car->LateralOffset(), 3.5f, 0.4f);
    car->ChangeLaterOffsetByAmountAndEnableAcceleration(-6.0f);
    RunFrames(150);
    EXPECT_NEAR(car->LateralOffset(), -2.5f, 0.4f);
}

TEST_F(CarActorTest, TargetOffsetIsClampedInsideTheRoadEdges) {
    // Half the road width less the car's scaled half width, so the limit applies to the body and
    // not just to its centre.
    const float limit = RoadWidth * 0.5f - car->CarBounds().extents.x * CarActor::BoundsWidthMultiplierForLaterOffsetClamping;
    struct Case {
        float request;
        float expected;
    };
    // The cases build on each other, and each starts from the clamped target. The last one gives
    // -limit + 2; adding up the raw requests would give 100 - 250 + 2 = -148 and stay at the edge.
    for (const Case& c : {Case{100.0f, limit}, Case{-250.0f, -limit}, Case{2.0f, -limit + 2.0f}}) {
        car->ChangeLaterOffsetByAmountAndEnableAcceleration(c.request);
        EXPECT_FLOAT_EQ(car->TargetLateralOffset(), c.expected) << c.request;
    }
    EXPECT_FLOAT_EQ(car->GetMaxLateralOffsetAllowed(), limit);
    car->SetTargetLateralOffset(0.0f);
    // This call takes a share of the limit instead of a distance: from the centre, 0.5 leads to
    // half the limit. The -3 goes far beyond the edge and ends on -limit.
    car->ChangeLateralOffsetAndEnableAcceleration(0.5f);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), 0.5f * limit);
    car->ChangeLateralOffsetAndEnableAcceleration(-3.0f);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), -limit);
    car->SetTargetLateralOffset(50.0f);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), limit);
}

TEST_F(CarActorTest, RespawnWithoutDelayHappensAtOnceAndPutsTheCarBackOnTheRoad) {
    car->EnableCarAcceleration();
    Drive(200);
    int respawned = 0;
    The::EventManager().CarRespawned.Subscribe([&](CarActor*) { ++respawned; });
    const float before = car->DistanceFromStart();
    car->TriggerRespawn(0.0f);
    // No frame has run since the trigger, so with a delay of 0 the respawn must happen inside the
    // call.
    EXPECT_EQ(respawned, 1);
    EXPECT_FALSE(car->IsRespawning());
    EXPECT_FALSE(car->IsAccelerating());
    // The car goes back by the configured distance plus its half length. With 10 and 2, for
    // example, a car at 100 would land at 88.
    const float rollback = Tarvo::Velorun::GlobalGameParameters::Instance().PlayerRollbackDistanceAfterCrash +
                           car->CarBounds().extents.z;
    EXPECT_NEAR(car->DistanceFromStart(), before - rollback, 0.1f);
    EXPECT_NEAR(car->LateralOffset(), 0.0f, 0.01f);
    EXPECT_EQ(car->Rigidbody()->velocity(), Vector3::zero());
}

TEST_F(CarActorTest, WhileRespawningSteeringAndAccelerationAreIgnoredAndASecondTriggerToo) {
    car->EnableCarAcceleration();
    Drive(100);
    int dead = 0;
    int respawned = 0;
    The::EventManager().CarDead.Subscribe([&](CarActor*) { ++dead; });
    The::EventManager().CarRespawned.Subscribe([&](CarActor*) { ++respawned; });
    // The collision starts a delayed respawn. Until it ends, the steering request, the second
    // collision and even the trigger without delay must change nothing, so one death and no
    // respawn are counted.
    car->OnCollidedWithObstacle();
    EXPECT_TRUE(car->IsRespawning());
    EXPECT_TRUE(car->carExplosionVFX->activeSelf());
    const float target = car->TargetLateralOffset();
    car->ChangeLaterOffsetByAmountAndEnableAcceleration(2.0f);
    car->OnCollidedWithObstacle();
    car->TriggerRespawn(0.0f);
    EXPECT_FLOAT_EQ(car->TargetLateralOffset(), target);
    EXPECT_FALSE(car->IsAccelerating());
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(respawned, 0);
    // Turns the delay into frames of 0.02 seconds. The 5 extra frames make up for the fraction
    // lost in the cast and for the frame in which the respawn runs.
    RunFrames(static_cast<int>(car->RespawnDelayOnCollisionWithObstacle() / 0.02f) + 5);
    EXPECT_EQ(respawned, 1);
    EXPECT_FALSE(car->IsRespawning());
    EXPECT_FALSE(car->carExplosionVFX->activeSelf());
}

TEST_F(CarActorTest, DisplayedSpeedIsOnTheScaleOfTheAdvertisedTopSpeed) {
    std::vector<float> shown;
    The::EventManager().PlayerCarSpeedChanged.Subscribe([&](float value) { shown.push_back(value); });
    car->SetMaxSpeedByCarTier(200);
    RunFrames(3);
    // The speed event comes every frame even while the car stands, unlike the position event.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown.back(), 0.0f);
    car->EnableCarAcceleration();
    RunFrames(150);
    // The real speed is scaled so that MaxSpeed() shows as the tier value: at half of MaxSpeed()
    // the display reads 100.
    EXPECT_NEAR(shown.back(), 200.0f * car->SpeedInKmPerHour() / car->MaxSpeed(), 0.01f);
    EXPECT_GT(shown.back(), 50.0f);
    // Raises the movement limits above MaxSpeed() to force the car past it. The unclamped display
    // would then exceed 200, but it has to stop there.
    car->MovementModule()->SetMinSpeedKMPerHour(car->MaxSpeed() + 40.0f);
    car->MovementModule()->SetMaxSpeedKMPerHour(car->MaxSpeed() + 50.0f);
    RunFrames(50);
    ASSERT_GT(car->SpeedInKmPerHour(), car->MaxSpeed());
    EXPECT_FLOAT_EQ(shown.back(), 200.0f);
}

TEST_F(CarActorTest, ThePlayerCarIsMadeOnceAndServedByTheLocator) {
    EXPECT_EQ(The::PlayerCar(), car);
    // A second setup keeps both the existing car and its first name.
    PlayerCarActor::PerfromInitialSetup("Other");
    EXPECT_EQ(The::PlayerCar(), car);
    EXPECT_EQ(PlayerCarActor::LoadedCarName(), "TestCar");
    EXPECT_EQ(Engine::FindObjectsOfType<PlayerCarActor>(true).size(), 1u);
    // A reset forgets the car's name with the car, so the next test starts from nothing.
    Tarvo::SingletonRegistry::ResetAllForTests();
    EXPECT_EQ(PlayerCarActor::LoadedCarName(), "");
}

TEST_F(CarActorTest, WithOnlyTwoWheelsOnTheRoadTheCarFallsUnderItsOwnGravity) {
    struct Case {
        float lateralOffset;
        bool aboveRoad;
    };
    // At offset 0 the whole car is over the road. At 6 its centre is on the edge, which leaves the
    // wheels of one side without road.
    for (const Case& c : {Case{0.0f, true}, Case{RoadWidth * 0.5f, false}}) {
        const RoadSlice slice = map->EvaluateByDistance(40.0f);
        car->Setup(slice.GetRoadSlicePointByLateralOffset(c.lateralOffset).position, slice.Rotation(), map.get());
        // Needed in each case, because gravity can act on the body only once it is no longer
        // kinematic.
        car->EnableCarAcceleration();
        RunFrames(1);
        EXPECT_EQ(car->IsAboveRoad(), c.aboveRoad) << c.lateralOffset;
        // The car uses gravity exactly when it does not count as above the road.
        EXPECT_EQ(car->Rigidbody()->useGravity(), !c.aboveRoad) << c.lateralOffset;
        car->StartStopping();
    }
}

TEST_F(CarActorTest, DevelopmentKeyRespawnsAtOnce) {
    Engine::ScriptedInput keys;
    loop->AddModule(&keys);
    int respawned = 0;
    The::EventManager().CarRespawned.Subscribe([&](CarActor*) { ++respawned; });
    keys.SetKey('r', true);
    RunFrames(1);
    EXPECT_EQ(respawned, 1);
    // The key stays down for three more frames without a second respawn, so the press counts and
    // not the holding.
    RunFrames(3);
    EXPECT_EQ(respawned, 1);
}

// Places no car, so the tests begin before the player car exists.
class PlayerCarLoading : public CarTestFixture {};

class PlayerCarWithProfile : public TestSupport::GameFixture {};

TEST_F(PlayerCarWithProfile, TakesTheTopSpeedValueOfTheSelectedCar) {
    // Prefabs, bodies and profile have to be ready before the setup call, as the car takes its top
    // speed and its looks from the selected car.
    Tarvo::Velorun::Content::CarPrefabs::RegisterAll();
    Tarvo::Velorun::Content::CarBodies::RegisterAll();
    Tarvo::Velorun::PlayerProfile::Load();
    PlayerCarActor::PerfromInitialSetup("Chosen");
    PlayerCarActor* car = PlayerCarActor::Current();
    ASSERT_NE(car, nullptr);
    const int selected = Tarvo::Velorun::PlayerProfile::Current()->SelectedCarID();
    const int topSpeed = Tarvo::Velorun::UpgradeCarHelper::GetSpecValueCurrent(selected, Tarvo::Velorun::Spec::TopSpeed);
    // Rules out that the comparison below passes merely because both values are 0.
    EXPECT_GT(topSpeed, 0);
    EXPECT_EQ(car->MaxSpeedByCarTier(), topSpeed);
    EXPECT_EQ(PlayerCarActor::LoadedCarName(), "Chosen");
    // And it wears the selected car.
    auto* looks = car->GetComponent<Tarvo::Velorun::CarVisualConfigurator>();
    ASSERT_NE(looks, nullptr);
    EXPECT_TRUE(looks->carBody);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(PlayerCarLoading, AnAsynchronousSetupMakesOneInactiveCarAndLaterCallsAskForNothing) {
    auto request = PlayerCarActor::SetupPlayerCar("Loaded");
    ASSERT_NE(request, nullptr);
    bool finished = false;
    request->Start([&] { finished = true; });
    // Starting the request does not create the car at once; it appears in a later frame, for which
    // the loop allows up to five.
    EXPECT_EQ(PlayerCarActor::Current(), nullptr);
    for (int frame = 0; frame < 5 && !finished; ++frame) RunFrames(1);
    ASSERT_TRUE(finished);
    PlayerCarActor* car = The::PlayerCar();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_TRUE(log->Contains("OnCarLoaded"));
    // With a car already there, no request is returned, yet the name still changes to "Again". The
    // direct setup after it leaves the name alone, so "Third" never shows up.
    EXPECT_EQ(PlayerCarActor::SetupPlayerCar("Again"), nullptr);
    PlayerCarActor::PerfromInitialSetup("Third");
    EXPECT_EQ(The::PlayerCar(), car);
    EXPECT_EQ(PlayerCarActor::LoadedCarName(), "Again");
    // Passing true counts inactive objects too, which matters because this car is inactive.
    EXPECT_EQ(Engine::FindObjectsOfType<PlayerCarActor>(true).size(), 1u);
}

class CarOnNarrowingRoad : public CarTestFixture {};

TEST_F(CarOnNarrowingRoad, TheOffsetLimitUsesTheNarrowerWidthAhead) {
    auto slices = std::make_shared<std::vector<RoadSlice>>();
    // 61 slices, 5 apart, reach from 0 to 300. The road is 12 wide up to and including 100, and 8
    // wide from 105 on.
    for (int i = 0; i <= 60; ++i) {
        const float d = 5.0f * static_cast<float>(i);
        const auto profile = Tarvo::Velorun::RoadProfile::Flat(d <= 100.0f ? 12.0f : 8.0f);
        slices->push_back(profile.MakeSlice({0.0f, 0.0f, d}, Vector3::forward(), Vector3::up(), d));
    }
    map = std::make_unique<RoadSlicesMap>(slices, std::vector<Tarvo::Velorun::RaceTrackAreaModifierBase*>{});
    auto* road = Engine::GameObject::Create("Road");
    road->SetLayer(Tarvo::Velorun::GameLayers::Road);
    road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Tarvo::Velorun::RoadMeshBuilder::BuildRoadSurfaceMesh(*slices));
    struct Case {
        float distance;
        float width;
    };
    // At 97 the car is still on the wide part, but the limit must already use the 8 ahead: 4 less
    // the scaled half width, not 6.
    for (const Case& c : {Case{40.0f, 12.0f}, Case{97.0f, 8.0f}, Case{150.0f, 8.0f}}) {
        PlayerCarActor* car = PlacePlayerCar(*map, c.distance);
        const float limit = c.width * 0.5f - car->CarBounds().extents.x * CarActor::BoundsWidthMultiplierForLaterOffsetClamping;
        car->ChangeLaterOffsetByAmountAndEnableAcceleration(100.0f);
        EXPECT_FLOAT_EQ(car->TargetLateralOffset(), limit) << c.distance;
        car->StartStopping();
        // Puts the target back on the centre line, so a case does not begin with the offset of the
        // one before.
        car->SetTargetLateralOffset(0.0f);
    }
}

class CarOnShippedLevel : public CarTestFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CarOnShippedLevel, DrivesAFewHundredMetresWithoutLeavingTheRoad) {
    // The level prefabs must be registered before one can be loaded by its path.
    ASSERT_GT(Tarvo::Velorun::LevelPrefabs::RegisterAll(), 0);
    Engine::GameObject* level =
        Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(std::string("LevelPrefabs/") + GetParam()));
    ASSERT_NE(level, nullptr);
    // The road alone: this car holds fixed lanes, so the obstacles would only get in its way.
    if (Engine::Transform* obstacles = level->transform()->Find("Obstacles")) Engine::World::DestroyImmediate(obstacles->gameObject());
    auto* config = level->GetComponent<Tarvo::Velorun::LevelPrefabConfig>();
    Tarvo::Velorun::LevelPrefabConfig::SetCurrent(config);
    const RoadSlicesMap* roadMap = Tarvo::Velorun::LevelPrefabConfig::Current()->RoadSlicesMap();
    ASSERT_NE(roadMap, nullptr);
    // The start point is stored as a fraction of the track: 0.1 on a track of 1000 gives 100, and
    // the car is placed 15 further on.
    const float start = config->NormalizedTrackStartPoint() * roadMap->TrackLength() + 15.0f;
    PlayerCarActor* car = PlacePlayerCar(*roadMap, start, 1.5f);
    ASSERT_NE(car, nullptr);
    car->EnableCarAcceleration();
    float worstOffset = 0.0f;
    float worstHeight = 0.0f;
    // Well short of the end of the road.
    for (int frame = 0; frame < 1000 && car->DistanceFromStart() < start + 350.0f; ++frame) {
        RunFrames(1);
        // Measured against the target the car holds at that moment, so a gradual change of target
        // does not count as drift.
        worstOffset = std::max(worstOffset, std::abs(car->LateralOffset() - car->CurrentTargetLateralOffset()));
        worstHeight = std::max(worstHeight, std::abs(car->HeightAboveRoad()));
        // std::max with the running maximum first ignores a NaN, so a broken position could slip
        // past both maxima without this check.
        ASSERT_TRUE(std::isfinite(car->Rigidbody()->position().x));
    }
    EXPECT_GE(car->DistanceFromStart() - start, 350.0f);
    EXPECT_LT(worstOffset, 0.75f);
    EXPECT_LT(worstHeight, 1.5f);
    EXPECT_TRUE(car->IsAboveRoad());
    // Across to the other side of the centre line.
    car->ChangeLaterOffsetByAmountAndEnableAcceleration(-3.0f);
    RunFrames(120);
    EXPECT_NEAR(car->LateralOffset(), -1.5f, 0.75f);
    EXPECT_TRUE(car->IsAboveRoad());
    EXPECT_LT(std::abs(car->LateralOffset()), car->CurrentPositionRoadSlice().width * 0.5f);
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

// Runs the drive once for each name, which is appended to "LevelPrefabs/" to find the prefab.
INSTANTIATE_TEST_SUITE_P(Levels, CarOnShippedLevel,
                         ::testing::Values("Railway_1", "Waterslides_1", "Skydrive_4", "Xtreme_4", "Space_3", "Boss_Chen"));

} // namespace
} // namespace CarTests
