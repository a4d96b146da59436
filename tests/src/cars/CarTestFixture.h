#pragma once

#include "content/cars/CarPrefabs.h"
#include "src/cars/PlayerCarActor.h"
#include "src/core/EUpdateLayer.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayersManager.h"
#include "src/core/UpdatesSystem.h"
#include "src/input/InputController.h"
#include "src/level/GameLayers.h"
#include "src/track/RoadMeshBuilder.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/src/track/RoadFixtures.h"
#include "tests/support/LogCapture.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/MeshCollider.h"

#include <memory>
#include <vector>

namespace CarTests {

using Tarvo::Velorun::PlayerCarActor;
using Tarvo::Velorun::RoadSlice;
using Tarvo::Velorun::RoadSlicesMap;

// A physics world driven through the game's update layers (the input controller on its layer), the game's
// layers and car content registered, and builders of a generated road and of the player's car.
class CarTestFixture : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        log = std::make_unique<TestSupport::LogCapture>();
        Tarvo::Velorun::GameLayers::Register();
        Tarvo::UpdateLayersManager::Create(Tarvo::UpdatesSystem::CreateInstanceIfNone(false)->Loop());
        Tarvo::UpdateLayersManager::Instance()->AddToLayer(&Tarvo::Velorun::Input::InputController::EnsureInstanceCreated(),
                                                           Tarvo::EUpdateLayer::Input);
        Tarvo::Velorun::Content::CarPrefabs::RegisterAll();
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        map.reset();
        Engine::LayerMask::ResetNames();
        Tarvo::SingletonRegistry::ResetAllForTests();
        log.reset();
    }

    // A flat straight road along +z from the origin, with its collider on the road layer.
    const RoadSlicesMap& BuildStraightRoad(float length, float width) {
        const int count = static_cast<int>(length / 5.0f) + 1;
        auto slices = TestSupport::StraightSlices(count, 5.0f, Tarvo::Velorun::RoadProfile::Flat(width));
        map = std::make_unique<RoadSlicesMap>(slices, std::vector<Tarvo::Velorun::RaceTrackAreaModifierBase*>{});
        auto* road = Engine::GameObject::Create("Road");
        road->SetLayer(Tarvo::Velorun::GameLayers::Road);
        road->AddComponent<Engine::MeshCollider>()->SetSharedMesh(Tarvo::Velorun::RoadMeshBuilder::BuildRoadSurfaceMesh(*slices));
        return *map;
    }

    // The player's car from its prefab, set up on the map at a distance and lateral offset.
    PlayerCarActor* PlacePlayerCar(const RoadSlicesMap& roadMap, float distance, float lateralOffset = 0.0f) {
        PlayerCarActor::PerfromInitialSetup("TestCar");
        PlayerCarActor* car = PlayerCarActor::Current();
        if (!car) return nullptr;
        const RoadSlice slice = roadMap.EvaluateByDistance(distance);
        car->Setup(slice.GetRoadSlicePointByLateralOffset(lateralOffset).position, slice.Rotation(), &roadMap);
        return car;
    }

    std::unique_ptr<TestSupport::LogCapture> log;
    std::unique_ptr<RoadSlicesMap> map;
};

} // namespace CarTests
