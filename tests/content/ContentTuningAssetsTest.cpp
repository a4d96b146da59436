#include "content/cars/CarBodies.h"
#include "content/cars/CarBodyEffects.h"
#include "content/cars/CarChassisParameters.h"
#include "content/cars/CarModels.h"
#include "content/levels/SceneryShapes.h"
#include "content/levels/TrackTheme.h"
#include "content/vfx/VFXPrefabs.h"
#include "tests/support/GameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace ContentTests {
namespace {

using namespace Tarvo::Velorun;
using Content::CarBodyEffects;
using Content::CarChassisParameters;
using Content::CarModels;
using Content::VFXPrefabs;

// The tuning the content builders read from resources/: the shipped files, and what a broken or missing
// one does.
class ContentTuningAssetsTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(VELORUN_SOURCE_RESOURCES);
        GameFixture::TearDown();
    }

    // A resource folder holding only the given documents.
    void UseResources(const std::vector<std::pair<std::string, std::string>>& documents) {
        const auto root = dataDir / "resources";
        for (const auto& [path, text] : documents) {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / (path + ".json")) << text;
        }
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(root);
        Tarvo::SingletonRegistry::ResetAllForTests();
    }

    static int SystemsOf(Engine::GameObject* effect) {
        return static_cast<int>(effect->GetComponentsInChildren<Engine::ParticleSystem>(true).size());
    }
};

TEST_F(ContentTuningAssetsTest, ShippedAssetsReadCleanlyAndCoverEveryLeagueAndSceneryKind) {
    const CarChassisParameters& chassis = CarChassisParameters::Instance();
    EXPECT_GT(chassis.SpringPerKilogram, 0.0f);
    EXPECT_EQ(chassis.TrailTimeOverSpeed.length(), 2);
    EXPECT_EQ(chassis.NeonAlphaOverHeight.length(), 2);
    EXPECT_GT(CarBodyEffects::Instance().SpeedStreaks.maxParticles, 0);

    // Every bot is dressed in a body that exists, and the bosses have models to take turns over.
    const CarModels& cars = CarModels::Instance();
    const std::vector<std::string> bodies = Content::CarBodies::BodyNames();
    ASSERT_FALSE(cars.BotCars.empty());
    for (const Content::BotCarModel& bot : cars.BotCars) {
        SCOPED_TRACE(bot.chassis.name);
        EXPECT_GT(bot.chassis.mass, 0.0f);
        EXPECT_NE(std::find(bodies.begin(), bodies.end(), bot.look.body), bodies.end()) << bot.look.body;
    }
    EXPECT_FALSE(cars.BossCars.empty());
    EXPECT_EQ(cars.PlayerCar.name, "PlayerCar");

    // One theme per league, in league order: the generator numbers the levels in this order.
    const std::vector<TrackTheme>& themes = TrackTheme::All();
    ASSERT_EQ(themes.size(), 9u);
    for (size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(themes[i].name);
        EXPECT_EQ(themes[i].league, static_cast<League>(i));
        EXPECT_FALSE(themes[i].sceneryColors.empty());
        // A kind without a shape would stand in the level as the fallback box.
        for (const std::string& kind : themes[i].sceneryKinds) {
            const auto& shapes = SceneryShapes::Instance().Shapes;
            EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const SceneryShape& s) { return s.kind == kind; })) << kind;
        }
    }

    VFXPrefabs::RegisterAll();
    for (const std::string& name : VFXPrefabs::Names()) {
        SCOPED_TRACE(name);
        Engine::GameObject* effect = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>("VFX/" + name));
        ASSERT_NE(effect, nullptr);
        EXPECT_GT(SystemsOf(effect), 0);
    }
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(ContentTuningAssetsTest, ABrokenOrMissingAssetIsReportedByPathAndFallsBackToDefaults) {
    UseResources({{"Parameters/CarChassisParameters", R"({"SpringPerKilogram": "stiff", "AngularDrag": 0.25})"},
                  {"VFX/Sparks", R"({"layers": {"name": "Centre"}})"}});
    const CarChassisParameters& chassis = CarChassisParameters::Instance();
    EXPECT_EQ(chassis.SpringPerKilogram, CarChassisParameters{}.SpringPerKilogram);
    EXPECT_EQ(chassis.AngularDrag, 0.25f);
    EXPECT_TRUE(log->Contains("Parameters/CarChassisParameters': SpringPerKilogram: expected float"));

    // Missing: the defaults, which emit no streaks and leave the levels without themes.
    EXPECT_EQ(CarBodyEffects::Instance().SpeedStreaks.maxParticles, 0);
    EXPECT_TRUE(CarModels::Instance().BotCars.empty());
    EXPECT_TRUE(log->Contains("Parameters/CarModels"));
    EXPECT_TRUE(log->Contains("Parameters/CarBodyEffects"));
    EXPECT_TRUE(TrackTheme::All().empty());
    EXPECT_EQ(TrackTheme::Find(League::Lawn), nullptr);
    EXPECT_TRUE(log->Contains("Parameters/TrackThemes"));
    EXPECT_EQ(SceneryShapes::Instance().ShapeOf("Tree").size, SceneryShape{}.size);

    // An effect without a readable document still builds, with no layers to show.
    VFXPrefabs::RegisterAll();
    for (const char* name : {VFXPrefabs::Sparks, VFXPrefabs::Dust}) {
        SCOPED_TRACE(name);
        Engine::GameObject* effect = Engine::Instantiate(Engine::Resources::Load<Engine::Prefab>(std::string("VFX/") + name));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(SystemsOf(effect), 0);
    }
    EXPECT_TRUE(log->Contains("VFX/Sparks.json: layers: expected list"));
    EXPECT_TRUE(log->Contains("VFX/Dust.json: effect document not found"));
}

} // namespace
} // namespace ContentTests
