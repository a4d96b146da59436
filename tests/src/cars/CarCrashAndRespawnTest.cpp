#include "src/cars/PlayerCarActor.h"

#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/core/GlobalGameParameters.h"
#include "tests/src/cars/CarTestFixture.h"
#include "tests/src/cars/StubCarActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace CarTests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarvo::The;
using Tarvo::Velorun::CarActor;
using Tarvo::Velorun::CarCrashData;
using Tarvo::Velorun::GlobalGameParameters;
using Tarvo::Velorun::RoadProfile;

constexpr float MapWidth = 12.0f;

class CarCrashAndRespawnTest : public CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        The::EventManager().CarFall.Subscribe([this](CarActor* fallen, const CarCrashData& crash) {
            falls.push_back(crash);
            fallenCar = fallen;
        });
        The::EventManager().CarDead.Subscribe([this](CarActor*) { ++deaths; });
        The::EventManager().CarRespawned.Subscribe([this](CarActor*) { ++respawns; });
    }

    // A straight road whose solid surface is narrower than the road the map describes, so a car can drive
    // off the solid edge while the map still counts it as on the road until it sinks under the surface.
    const RoadSlicesMap& BuildRoadWithNarrowSurface(float length, float surfaceWidth) {
        const int count = static_cast<int>(length / 5.0f) + 1;
        map = std::make_unique<RoadSlicesMap>(TestSupport::StraightSlices(count, 5.0f, RoadProfile::Flat(MapWidth)),
                                              std::vector<Tarvo::Velorun::RaceTrackAreaModifierBase*>{});
        auto* road = Engine::GameObject::Create("Road");
        road->SetLayer(Tarvo::Velorun::GameLayers::Road);
        road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Tarvo::Velorun::RoadMeshBuilder::BuildRoadSurfaceMesh(
            *TestSupport::StraightSlices(count, 5.0f, RoadProfile::Flat(surfaceWidth))));
        return *map;
    }

    // Frames until the car has been respawned, or -1 within the limit.
    int RunUntilRespawned(int limit) {
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (respawns > 0) return i;
        }
        return -1;
    }

    float Rollback(const CarActor& car) const {
        return GlobalGameParameters::Instance().PlayerRollbackDistanceAfterCrash + car.CarBounds().extents.z;
    }

    void ExpectUprightOnTheRoadCentre(const CarActor& car) {
        EXPECT_FALSE(car.IsRespawning());
        EXPECT_NEAR(car.LateralOffset(), 0.0f, 0.05f);
        EXPECT_GT(Vector3::Dot(car.transform()->up(), Vector3::up()), 0.99f);
        // Standing on its wheels, as after a set-up.
        EXPECT_NEAR(car.transform()->position().y, car.wheelColliders.front()->radius(), 0.05f);
        EXPECT_EQ(car.Rigidbody()->velocity(), Vector3::zero());
    }

    std::vector<CarCrashData> falls;
    CarActor* fallenCar = nullptr;
    int deaths = 0;
    int respawns = 0;
};

TEST_F(CarCrashAndRespawnTest, ACarDrivenOffTheRoadEdgeFallsAndComesBackOnTheRoadBehindTheCrash) {
    PlayerCarActor* car = PlacePlayerCar(BuildRoadWithNarrowSurface(600.0f, 5.0f), 10.0f);
    ASSERT_NE(car, nullptr);
    car->EnableCarAcceleration();
    RunFrames(100);
    ASSERT_TRUE(falls.empty());
    car->SetTargetLateralOffset(5.0f);
    ASSERT_GT(RunUntilRespawned(600), 0);

    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(fallenCar, car);
    EXPECT_EQ(deaths, 1);
    EXPECT_GT(falls[0].distanceFromStart, 10.0f);
    EXPECT_GT(std::abs(falls[0].position.x), 2.5f);
    EXPECT_NEAR(car->DistanceFromStart(), falls[0].distanceFromStart - Rollback(*car), 0.2f);
    ExpectUprightOnTheRoadCentre(*car);

    // Back on the solid road it drives on without another crash.
    car->SetTargetLateralOffset(0.0f);
    car->EnableCarAcceleration();
    const float respawnedAt = car->DistanceFromStart();
    RunFrames(200);
    EXPECT_GT(car->DistanceFromStart(), respawnedAt + 20.0f);
    EXPECT_EQ(falls.size(), 1u);
    EXPECT_TRUE(car->IsAboveRoad());
}

TEST_F(CarCrashAndRespawnTest, ACarPushedPastTheRoadEdgeIsDetectedAndRespawned) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, MapWidth), 10.0f);
    ASSERT_NE(car, nullptr);
    car->EnableCarAcceleration();
    RunFrames(100);
    const Vector3 position = car->Rigidbody()->position();
    car->Rigidbody()->SetPosition({MapWidth, position.y, position.z});
    ASSERT_GT(RunUntilRespawned(600), 0);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_GE(falls[0].position.x, MapWidth * 0.5f);
    EXPECT_NEAR(car->DistanceFromStart(), falls[0].distanceFromStart - Rollback(*car), 0.2f);
    ExpectUprightOnTheRoadCentre(*car);
}

// A car held in place while it drives, even one that now and then lurches a little, is put back on the road
// after the detection time; a car that gets nowhere because it does not drive is left alone.
TEST_F(CarCrashAndRespawnTest, ACarWedgedWhileDrivingIsRespawned) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, MapWidth), 10.0f);
    ASSERT_NE(car, nullptr);
    auto* block = Engine::GameObject::Create("Block");
    block->transform()->SetPosition({0.0f, 1.0f, 30.0f});
    block->AddComponent<Engine::BoxCollider>()->SetSize({MapWidth, 2.0f, 1.0f});
    RunFrames(250);
    EXPECT_EQ(respawns, 0);
    car->EnableCarAcceleration();
    int frames = 0;
    for (; frames < 600 && respawns == 0; ++frames) {
        // A shove forward every half second, as a wedged car lurches.
        if (frames % 25 == 0) car->Rigidbody()->SetPosition(car->Rigidbody()->position() + Vector3{0.0f, 0.0f, 0.05f});
        RunFrames(1);
    }
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(car->DistanceFromStart(), 30.0f);
}

TEST_F(CarCrashAndRespawnTest, ACarTurnedUpsideDownIsDetectedAndRespawnedUpright) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, MapWidth), 10.0f);
    ASSERT_NE(car, nullptr);
    car->EnableCarAcceleration();
    RunFrames(100);
    car->StartStopping();
    const Vector3 position = car->Rigidbody()->position();
    car->Rigidbody()->SetPosition(position + Vector3::up() * 1.5f);
    car->Rigidbody()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
    ASSERT_GT(RunUntilRespawned(600), 0);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(deaths, 1);
    EXPECT_NEAR(car->DistanceFromStart(), falls[0].distanceFromStart - Rollback(*car), 0.2f);
    ExpectUprightOnTheRoadCentre(*car);
}

TEST_F(CarCrashAndRespawnTest, ARespawnedCarDoesNotOverlapAnotherCarOverItsWholeLength) {
    PlayerCarActor* car = PlacePlayerCar(BuildStraightRoad(600.0f, MapWidth), 100.0f);
    ASSERT_NE(car, nullptr);
    const float halfLength = car->CarBounds().extents.z;
    const float spacing = GlobalGameParameters::Instance().ExtraSpacingBetweenCarsOnRespawn;
    const float freePoint = 100.0f - Rollback(*car);
    auto* other = Engine::GameObject::Create("Other")->AddComponent<StubCarActor>();
    other->carBounds = car->CarBounds();
    // The other car's tail reaches just past the free point's front, not its centre.
    other->standingDistance = freePoint + halfLength + spacing + halfLength - 0.5f;
    car->TriggerRespawn(0.0f);
    ASSERT_EQ(respawns, 1);

    const float front = car->DistanceFromStart() + halfLength;
    const float otherTail = other->standingDistance - halfLength;
    EXPECT_LE(front + spacing, otherTail + 0.05f);
    EXPECT_LT(car->DistanceFromStart(), freePoint);
}

} // namespace
} // namespace CarTests
