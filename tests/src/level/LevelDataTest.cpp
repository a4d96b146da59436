/*
 * Checks the data that levels rest on: layer numbers and masks, the game parameters and level list
 * read from resources, and the pointer to the current level's config. Layer names, the resource
 * root and the singletons are global, so the order of calls matters: layers must be registered
 * before their masks mean anything, and a singleton has to be reset before it can read from
 * another root.
 */
#include "src/level/Constants.h"
#include "src/level/GameLayers.h"
#include "src/core/GlobalGameParameters.h"
#include "src/level/LevelsConfig.h"
#include "src/core/RaycastMasksAndLayers.h"
#include "tests/support/GameFixture.h"

#include "engine/core/LayerMask.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Tarvo::Velorun;

class LevelDataTest : public TestSupport::GameFixture {
protected:
    // Undoes the global changes of these tests. Without it a later test would find the layers
    // already registered, or would look for resources in this test's data directory.
    void TearDown() override {
        Engine::LayerMask::ResetNames();
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(VELORUN_SOURCE_RESOURCES);
        GameFixture::TearDown();
    }
};

TEST_F(LevelDataTest, GameLayersAndMasks) {
    // An unregistered layer gives an empty mask. After Register the road is layer 8, so its mask
    // is the single bit 1 << 8 = 256, while the layer getters return the plain number.
    EXPECT_EQ(RaycastMasksAndLayers::RoadLayerMask().value, 0u);
    GameLayers::Register();
    EXPECT_EQ(RaycastMasksAndLayers::RoadLayerMask().value, 1u << 8);
    EXPECT_EQ(RaycastMasksAndLayers::ObstacleTriggerLayer(), 9);
    EXPECT_EQ(RaycastMasksAndLayers::ObstacleTriggerLayerMask().value, 1u << 9);
    EXPECT_EQ(Constants::PitstopSceneLayer(), 10);
    EXPECT_EQ(Constants::GarageSceneLayer(), 11);
}

TEST_F(LevelDataTest, ShippedParametersLoadOnceAndResetWithTheRegistry) {
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    EXPECT_TRUE(parameters.OptimizeProjectionCalculation);
    EXPECT_EQ(parameters.CarsNumberInPair, 2);
    EXPECT_FLOAT_EQ(parameters.CarGravityScaleOverSpeedRange.max, 2.2f);
    EXPECT_EQ(parameters.CarStoppingAfterFinishCurve.length(), 2);
    // The same address means the second call handed back the existing object and did not load
    // another.
    EXPECT_EQ(&GlobalGameParameters::Instance(), &parameters);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(LevelDataTest, DefaultsWhenAbsentAndErrorsForWrongTypes) {
    const auto root = dataDir / "resources";
    std::filesystem::create_directories(root / "Parameters");
    // One entry has the wrong type, one is good and the others are absent. The bad one keeps its
    // default of 2 and logs an error, the good one is read as 0.7, and an absent one such as
    // SpawnAreaMinOffsetFromTrackStart stays at its default of 20.
    std::ofstream(root / "Parameters" / "GlobalGameParameters.json")
        << R"({"CarsNumberInPair": "two", "SpawnAreaTrackWidthFactor": 0.7})";
    Engine::Resources::UnloadAll();
    Engine::Resources::SetRoot(root);
    // Has to come before Instance(): an instance made earlier would still hold the values from the
    // previous root.
    Tarvo::SingletonRegistry::ResetAllForTests();
    const GlobalGameParameters& parameters = GlobalGameParameters::Instance();
    EXPECT_EQ(parameters.CarsNumberInPair, 2);
    EXPECT_FLOAT_EQ(parameters.SpawnAreaTrackWidthFactor, 0.7f);
    EXPECT_FLOAT_EQ(parameters.SpawnAreaMinOffsetFromTrackStart, 20.0f);
    EXPECT_TRUE(parameters.ShowPlayerPlaceHud);
    EXPECT_TRUE(log->Contains("CarsNumberInPair: expected int"));
    // No level list there: an empty one, with an error.
    EXPECT_EQ(LevelsConfig::Instance().LevelsCount(), 0);
    EXPECT_TRUE(log->Contains("LevelConfigs/RELEASE_LevelsConfig"));
}

} // namespace

#include "src/level/LevelPrefabConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using namespace Tarvo::Velorun;

class LevelPrefabConfigTest : public TestSupport::GameFixture {};

TEST_F(LevelPrefabConfigTest, NoSlicesNoMapAndCurrentForgetsDestroyedContent) {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    auto* config = level->AddComponent<LevelPrefabConfig>();
    // A config without road slices has to answer with null and zeros, so callers must check the
    // map before using it.
    EXPECT_EQ(config->RoadSlicesMap(), nullptr);
    EXPECT_EQ(config->RoadSlicesCount(), 0);
    EXPECT_EQ(config->TrackLength(), 0.0f);
    LevelPrefabConfig::SetCurrent(config);
    EXPECT_EQ(LevelPrefabConfig::Current(), config);
    // Nobody clears the current config by hand here; destroying its object must be enough, or
    // Current() would return a dangling pointer.
    Engine::World::DestroyImmediate(level);
    EXPECT_EQ(LevelPrefabConfig::Current(), nullptr);
}

} // namespace
