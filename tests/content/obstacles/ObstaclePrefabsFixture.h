/*
 * Gives obstacle tests a straight road with one obstacle and the player's car on it. SetUp makes
 * the level current, adds the road's collider, registers the obstacle and effect prefabs, and then
 * subscribes to the crash event. A test places an obstacle and a car, drives with DriveUntilPast,
 * and reads the outcome from its result and from the list of crashed cars that the event fills.
 */
#pragma once

#include "content/obstacles/ObstaclePrefabs.h"
#include "content/vfx/VFXPrefabs.h"
#include "src/cars/CarTrigger.h"
#include "src/core/EventManager.h"
#include "src/core/The.h"
#include "src/level/LevelPrefabConfig.h"
#include "tests/src/cars/CarTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

namespace ObstacleContentTests {

using Tarvo::Velorun::LevelDocument;
using Tarvo::Velorun::LevelPrefabConfig;
using Tarvo::Velorun::ObstaclePrefabs;
using Tarvo::Velorun::PlayerCarActor;

// In metres, so lateral offsets on the road run from -6 to 6 and a third of the road is 4.
constexpr float RoadWidth = 12.0f;

// A straight level road with its config as the current level, the obstacle prefabs registered, and the
// player's car that reports obstacle crashes.
class ObstaclePrefabsFixture : public CarTests::CarTestFixture {
protected:
    void SetUp() override {
        CarTestFixture::SetUp();
        level = Engine::GameObject::Create("Level")->AddComponent<LevelPrefabConfig>();
        *level->roadSlices = *TestSupport::StraightSlices(121, 5.0f, Tarvo::Velorun::RoadProfile::Flat(RoadWidth));
        LevelPrefabConfig::SetCurrent(level);
        auto* road = Engine::GameObject::Create("Road");
        road->SetLayer(Tarvo::Velorun::GameLayers::Road);
        road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(
            Tarvo::Velorun::RoadMeshBuilder::BuildRoadSurfaceMesh(*level->roadSlices));
        ObstaclePrefabs::RegisterAll();
        Tarvo::Velorun::Content::VFXPrefabs::RegisterAll();
        Tarvo::The::EventManager().CarCollidedWithObstacle.Subscribe(
            [this](Tarvo::Velorun::CarActor* hit, const Tarvo::Velorun::CarCrashData&) { crashed.push_back(hit); });
    }
    // Clears the static current level before the base teardown, so that it does not stay set for
    // the next test.
    void TearDown() override {
        LevelPrefabConfig::SetCurrent(nullptr);
        CarTestFixture::TearDown();
    }

    // The level name appears in the error logged for an unknown kind, for which the result is
    // null. The placed object becomes a child of the level.
    Engine::GameObject* Place(const std::string& kind, float distance, float lateralOffset = 0.0f, float yaw = 0.0f) {
        return ObstaclePrefabs::Place({kind, distance, lateralOffset, 0.0f, yaw}, "TestLevel", *level,
                                      level->transform());
    }

    // The player's car, with a body trigger of its own when its prefab brings none.
    PlayerCarActor* PlaceCar(float distance, float lateralOffset) {
        PlayerCarActor* car = PlacePlayerCar(*level->RoadSlicesMap(), distance, lateralOffset);
        // A second trigger would give the car two contact volumes, so one is added just when the
        // car has none. The box reaches from 0.2 below the car's origin to 1.0 above it, and 2.1
        // to the front and back.
        if (car && !car->gameObject()->GetComponentInChildren<Tarvo::Velorun::CarTrigger>()) {
            auto* volume = Engine::GameObject::Create("Trigger");
            volume->transform()->SetParent(car->transform(), false);
            auto* box = volume->AddComponent<Engine::BoxCollider>();
            box->SetSize({1.8f, 1.2f, 4.2f});
            box->SetCenter({0.0f, 0.4f, 0.0f});
            box->SetIsTrigger(true);
            volume->AddComponent<Tarvo::Velorun::CarTrigger>()->SetCarActor(car);
        }
        return car;
    }

    // Drives until the car crashes or passes the distance; false when it crashed.
    bool DriveUntilPast(PlayerCarActor& car, float lateralOffset, float distance, int frameLimit = 1500) {
        car.SetTargetLateralOffset(lateralOffset);
        car.EnableCarAcceleration();
        for (int frame = 0; frame < frameLimit; ++frame) {
            RunFrames(1);
            // The crash is checked before the distance, so a car that crashes in the frame in
            // which it passes the mark counts as crashed.
            if (!crashed.empty()) return false;
            if (car.DistanceFromStart() > distance) return true;
        }
        // Running out of frames is a failure in its own right, so a stuck car cannot pass for one
        // that got through.
        ADD_FAILURE() << "the car never got past " << distance;
        return true;
    }

    LevelPrefabConfig* level = nullptr;
    // One entry per crash event, in order of arrival. DriveUntilPast stops as soon as it is not
    // empty.
    std::vector<Tarvo::Velorun::CarActor*> crashed;
};

} // namespace ObstacleContentTests
