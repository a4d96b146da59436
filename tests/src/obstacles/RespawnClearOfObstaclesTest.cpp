#include "src/cars/PlayerCarActor.h"
#include "src/core/EventManager.h"
#include "src/core/GlobalGameParameters.h"
#include "tests/src/obstacles/ObstacleTestFixture.h"

namespace ObstacleTests {
namespace {

class RespawnClearOfObstacles : public ObstacleTestFixture {};

// The point a crash at 100 m rolls back to is blocked by a lethal box; the car must come back behind it.
TEST_F(RespawnClearOfObstacles, ARespawnedCarKeepsItsWholeLengthClearOfARegisteredLethalObstacle) {
    using Tarvo::Velorun::PlayerCarActor;
    PlayerCarActor* car = PlacePlayerCar(*Tarvo::Velorun::LevelPrefabConfig::Current()->RoadSlicesMap(), 100.0f);
    ASSERT_NE(car, nullptr);
    const float halfLength = car->CarBounds().extents.z;
    const float freePoint = 100.0f - (Tarvo::Velorun::GlobalGameParameters::Instance().PlayerRollbackDistanceAfterCrash + halfLength);
    ObstacleBounds* box = PlaceObstacle({.distance = freePoint + halfLength, .size = {10.0f, 1.0f, 1.0f}});
    RunFrames(1);  // the obstacle joins the register
    int respawns = 0;
    Tarvo::EventManager::Instance().CarRespawned.Subscribe(Tarvo::Action<Tarvo::Velorun::CarActor*>([&respawns](auto*) { ++respawns; }));
    car->TriggerRespawn(0.0f);
    ASSERT_EQ(respawns, 1);
    const float front = car->DistanceFromStart() + halfLength;
    EXPECT_LE(front, box->DistanceFromRaceTrackStart() - box->ExtentAlongRoad() + 0.05f);
}

} // namespace
} // namespace ObstacleTests
