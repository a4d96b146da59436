/*
 * Builds the cars' prefabs and materials by resource path and checks what comes out against the
 * game's banks. The fixture registers the body prefabs after the base set-up, and each path is
 * then loaded and instantiated, so a bank entry that names a missing resource fails with its path
 * in the message. Bodies are checked for the parts the simulation reads, tires and neons for their
 * renderers, skins for their materials. Several tests end by requiring an empty error log, which
 * catches problems reported without a null result.
 */
#include "content/cars/CarBodies.h"

#include "src/cars/CarBody.h"
#include "src/cars/CarMovementExportImport.h"
#include "src/cars/CarSkinMaterial.h"
#include "src/cars/CarTrigger.h"
#include "src/level/GameLayers.h"
#include "src/cars/CarObstacleBounds.h"
#include "src/progression/BossBank.h"
#include "src/progression/CarBank.h"
#include "src/progression/CarNeonsBank.h"
#include "src/progression/CarSkinsBank.h"
#include "src/progression/CarTiresBank.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ContentTests {
namespace {

using Tarvo::Velorun::CarBody;

class CarBodiesTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Tarvo::Velorun::Content::CarBodies::RegisterAll();
    }

    // A path that loads no prefab gives null instead of an instance, so a test can assert on the
    // result and name the path that failed.
    static Engine::GameObject* Build(const std::string& path) {
        auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
        return prefab ? Engine::Instantiate(prefab) : nullptr;
    }

    // Gives one path per tier of each car in the bank, then one per boss. A boss path is built
    // from the last segment of its car prefab: "A/B/Foo" becomes "CarBody/Boss_Foo". Without a
    // slash rfind returns npos, adding 1 wraps to 0, and the whole string is kept.
    static std::vector<std::string> BankBodyPaths() {
        std::vector<std::string> paths;
        for (const auto& car : Tarvo::Velorun::CarBank::Instance().ItemsT())
            for (const auto& tier : car.Tiers()) paths.push_back(tier.CarBodyPath());
        for (const auto& boss : Tarvo::Velorun::BossBank::Instance().Bosses)
            paths.push_back("CarBody/Boss_" + boss.CarPrefab.substr(boss.CarPrefab.rfind('/') + 1));
        return paths;
    }
};

TEST_F(CarBodiesTest, EveryCatalogueAndBossBodyBuildsWithItsSimulationParts) {
    const auto paths = BankBodyPaths();
    // Pins the total of car tiers plus bosses. Paths are not deduplicated, so adding or removing a
    // tier or a boss changes this number and must be matched here.
    ASSERT_EQ(paths.size(), 25u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Engine::GameObject* object = Build(path);
        ASSERT_NE(object, nullptr);
        const CarBody* body = object->GetComponent<CarBody>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->CenterOfMass, nullptr);
        EXPECT_EQ(body->CenterOfMass->parent(), object->transform());
        ASSERT_NE(body->CarBodyLODs, nullptr);
        ASSERT_GE(body->CarBodyLODs->childCount(), 1);
        for (int i = 0; i < body->CarBodyLODs->childCount(); ++i) {
            const auto slots = body->CarBodyLODs->GetChild(i)->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true);
            // Fatal on purpose: the next line indexes slots 0 and 1. The rule applies to each
            // detail level separately, so a simplified level still needs two renderers with
            // different materials.
            ASSERT_GE(slots.size(), 2u);
            EXPECT_NE(slots[0]->sharedMaterial(), slots[1]->sharedMaterial());
            for (const auto* slot : slots) EXPECT_GT(slot->sharedMesh()->triangleCount(), 0u);
        }
        ASSERT_NE(body->Trigger, nullptr);
        auto* volume = body->Trigger->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger());
        ASSERT_NE(body->CarObstacleBounds, nullptr);
        const Engine::Bounds& bounds = body->CarObstacleBounds->Bounds();
        // About the size of the physical car: 1.8 m across, 4.2 m long.
        EXPECT_NEAR(bounds.size().x, 1.9f, 0.25f);
        // The tolerance admits lengths from 3.7 to 4.9 m, as the one above admits widths from 1.65
        // to 2.15 m, so models may differ while staying near one car size.
        EXPECT_NEAR(bounds.size().z, 4.3f, 0.6f);
        // The contact volume is the body exactly and looks only for obstacles and cars.
        EXPECT_EQ(volume->size(), bounds.size());
        EXPECT_EQ(body->Trigger->gameObject()->layer(), Tarvo::Velorun::GameLayers::CarTrigger);
        EXPECT_FALSE(body->CarObstacleBounds->IsLethal());
    }
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarBodiesTest, ModelsLookDifferentAndHigherTiersAddParts) {
    // Sums the triangles of every renderer under the body, inactive ones included, so all detail
    // levels add to the count and not just the one on show.
    const auto triangles = [](const std::string& path) {
        size_t count = 0;
        for (const auto* renderer : Build(path)->GetComponentsInChildren<Engine::MeshRenderer>(true)) count += renderer->sharedMesh()->triangleCount();
        return count;
    };
    EXPECT_LT(triangles("CarBody/Comet_T1"), triangles("CarBody/Comet_T2"));
    EXPECT_LT(triangles("CarBody/Comet_T2"), triangles("CarBody/Comet_T3"));
    EXPECT_LT(triangles("CarBody/Nova_T3"), triangles("CarBody/Nova_T4"));
    // Holds the width, height and length of each model's bounds. Equal triples collapse into one
    // entry, so two models of the same size leave fewer than six; a difference in one dimension is
    // enough to keep them apart.
    std::set<std::vector<float>> outlines;
    for (const char* model : {"Pebble", "Dart", "Comet", "Viper", "Tempest", "Nova"}) {
        const Engine::Bounds b = Build(std::string("CarBody/") + model + "_T1")->GetComponent<CarBody>()->CarObstacleBounds->Bounds();
        outlines.insert({b.size().x, b.size().y, b.size().z});
    }
    EXPECT_EQ(outlines.size(), 6u);
}

TEST_F(CarBodiesTest, EveryTireAndNeonOfTheCatalogueHasAModel) {
    for (const auto& tire : Tarvo::Velorun::CarTiresBank::Instance().ItemsT()) {
        Engine::GameObject* wheel = Build(tire.tirePrefab);
        ASSERT_NE(wheel, nullptr) << tire.tirePrefab;
        EXPECT_GE(wheel->GetComponentsInChildren<Engine::MeshRenderer>().size(), 2u) << tire.tirePrefab;
    }
    // Counts the neons that name a prefab. Entries with an empty path are skipped, so without the
    // minimum below a bank full of empty paths would pass with nothing checked.
    int neons = 0;
    for (const auto& neon : Tarvo::Velorun::CarNeonsBank::Instance().ItemsT()) {
        if (neon.neonPrefab.empty()) continue;
        ++neons;
        Engine::GameObject* object = Build(neon.neonPrefab);
        ASSERT_NE(object, nullptr) << neon.neonPrefab;
        const auto* glow = object->GetComponentInChildren<Engine::MeshRenderer>();
        ASSERT_NE(glow, nullptr) << neon.neonPrefab;
        EXPECT_TRUE(glow->sharedMaterial()->unlit());
        // Tests the highest point of the glow's box, so the entire mesh has to lie below y = 0 and
        // not just its centre.
        EXPECT_LT(glow->bounds().max().y, 0.0f) << "under the car";
    }
    EXPECT_GE(neons, 5);
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarBodiesTest, EverySkinLoadsAsAMaterial) {
    // Collects materials by address. Two skins that resolve to the same material object give one
    // entry, and the size comparison at the end then fails.
    std::set<const Engine::Material*> materials;
    for (const auto& skin : Tarvo::Velorun::CarSkinsBank::Instance().ItemsT()) {
        auto paint = Engine::Resources::Load<Tarvo::Velorun::CarSkinMaterial>(skin.bodyMaterial);
        ASSERT_NE(paint, nullptr) << skin.bodyMaterial;
        ASSERT_NE(paint->Material(), nullptr);
        // Compares two booleans, so it works both ways: a skin with a pattern must have a texture,
        // and a plain skin must not have one.
        EXPECT_EQ(paint->Material()->mainTexture() != nullptr, !paint->pattern.empty()) << skin.bodyMaterial;
        materials.insert(paint->Material().get());
    }
    EXPECT_EQ(materials.size(), Tarvo::Velorun::CarSkinsBank::Instance().ItemsT().size());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CarBodiesTest, ShippedTuningAssetReachesThePlayersMovement) {
    const auto& asset = Tarvo::Velorun::CarMovementExportImport::Instance();
    ASSERT_NE(asset.Player, nullptr);
    // The path shows where the tuning came from, so a non-null object loaded from elsewhere still
    // fails.
    EXPECT_EQ(asset.Player->path(), "Parameters/PlayerCarMovement");
}

} // namespace
} // namespace ContentTests
