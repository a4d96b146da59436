#include "content/cars/CarPrefabs.h"

#include "content/cars/CarChassis.h"
#include "src/cars/AICarActor.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/cars/PlayerCarActor.h"
#include "src/race/BotCarsLoader.h"
#include "src/progression/BossBank.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTier.h"
#include "src/progression/CarTire.h"

#include "engine/resources/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

namespace {

using Engine::Vector3;

CarChassisSpec PlayerCarSpec() {
    CarChassisSpec spec;
    spec.name = "PlayerCar";
    return spec;
}

CarChassisSpec Spec(const char* name, float mass, const Vector3& bodySize, float bodyCenterY, float wheelRadius, float halfTrack,
                    float halfWheelbase) {
    CarChassisSpec spec;
    spec.name = name;
    spec.mass = mass;
    spec.bodySize = bodySize;
    spec.bodyCenter = {0.0f, bodyCenterY, 0.0f};
    spec.wheelRadius = wheelRadius;
    spec.halfTrack = halfTrack;
    spec.halfWheelbase = halfWheelbase;
    return spec;
}

// How a template car looks: a catalogue body with wheels, and a paint (none keeps the body's own) and a neon
// (none for no light).
struct CarLookParts {
    std::string body;
    std::string tire;
    std::string skin;
    std::string neon;
};

struct BotModel {
    CarChassisSpec chassis;
    CarLookParts look;
};

// The bots' models: a spread of sizes, masses and wheelbases around the player's car, each in a look of its
// own so the field reads at a glance.
const std::vector<BotModel>& BotModels() {
    static const std::vector<BotModel> models{
        {Spec("Falcon", 1150.0f, {1.8f, 0.5f, 4.3f}, 0.33f, 0.34f, 0.8f, 1.4f),
         {"Viper_T2", "Wheels/Slick", "Materials/Skins/Ocean", ""}},
        {Spec("Brick", 1500.0f, {2.0f, 0.8f, 4.5f}, 0.45f, 0.38f, 0.88f, 1.45f),
         {"Tempest_T1", "Wheels/Offroad", "Materials/Skins/Graphite", ""}},
        {Spec("Dart", 950.0f, {1.65f, 0.45f, 3.7f}, 0.3f, 0.32f, 0.72f, 1.15f),
         {"Dart_T2", "Wheels/Street", "Materials/Skins/Mint", "Neons/LimeGlow"}},
        {Spec("Mule", 1350.0f, {1.9f, 0.7f, 4.0f}, 0.42f, 0.36f, 0.84f, 1.25f),
         {"Pebble_T2", "Wheels/Offroad", "Materials/Skins/Sunburst", ""}},
        {Spec("Comet", 1100.0f, {1.75f, 0.48f, 4.6f}, 0.32f, 0.33f, 0.78f, 1.55f),
         {"Comet_T2", "Wheels/ChromeStar", "Materials/Skins/CandyPop", "Neons/MagentaGlow"}},
    };
    return models;
}

// Boss models take turns over these; later bosses get the heavier ones.
const std::vector<CarChassisSpec>& BossCarSpecs() {
    static const std::vector<CarChassisSpec> specs{
        Spec("BossCoupe", 1250.0f, {1.85f, 0.5f, 4.4f}, 0.33f, 0.35f, 0.82f, 1.45f),
        Spec("BossMuscle", 1450.0f, {1.95f, 0.6f, 4.6f}, 0.38f, 0.37f, 0.86f, 1.5f),
        Spec("BossRacer", 1050.0f, {1.8f, 0.42f, 4.5f}, 0.3f, 0.33f, 0.8f, 1.5f),
    };
    return specs;
}

// Dresses a template car through its visual configurator, as the player's car is dressed from the catalogue.
void Dress(Engine::GameObject* car, const CarLookParts& look) {
    auto* configurator = car ? car->GetComponent<CarVisualConfigurator>() : nullptr;
    if (!configurator) return;
    CarTier tier;
    tier.carAssetName = look.body;
    if (look.skin.empty()) tier.BaseMaterialIndices.clear();
    configurator->SetCar(tier);
    CarTire tire;
    tire.tirePrefab = look.tire;
    configurator->ApplyTire(tire);
    CarSkin skin;
    skin.bodyMaterial = look.skin;
    configurator->ApplySkin(skin);
    CarNeon neon;
    neon.neonPrefab = look.neon;
    configurator->ApplyNeon(neon);
}

Engine::GameObject* BuildPlayerCar(const Engine::Prefab&) {
    return CarChassis::Build<PlayerCarActor>(PlayerCarSpec(),
                                             Engine::Resources::Load<CarMovementParameters>(CarPrefabs::PlayerCarMovementParametersPath));
}

Engine::Prefab::Builder BotBuilder(const CarChassisSpec& spec, const char* movementParametersPath, const CarLookParts& look) {
    return [spec, movementParametersPath, look](const Engine::Prefab&) {
        Engine::GameObject* car = CarChassis::Build<AICarActor>(spec, Engine::Resources::Load<CarMovementParameters>(movementParametersPath));
        Dress(car, look);
        return car;
    };
}

void RegisterBossCars() {
    // Without a boss bank (a test's own resource folder) there are no boss cars to make.
    if (!std::filesystem::exists(Engine::Resources::Root() / (std::string(BossBank::Path) + ".json"))) return;
    const auto bank = Engine::Resources::Load<BossBank>(BossBank::Path);
    if (!bank) return;
    for (size_t i = 0; i < bank->Bosses.size(); ++i) {
        const BossParameters& boss = bank->Bosses[i];
        if (boss.CarPrefab.empty()) continue;
        const size_t model = i * BossCarSpecs().size() / bank->Bosses.size();
        // Each boss drives its own painted body, "Boss_<name>" after its car's file name.
        const CarLookParts look{"Boss_" + std::filesystem::path(boss.CarPrefab).filename().string(), "Wheels/Golden", "",
                                "Neons/AmberGlow"};
        Engine::Resources::RegisterPrefab(boss.CarPrefab, BotBuilder(BossCarSpecs()[model], CarPrefabs::BossCarMovementParametersPath, look));
    }
}

} // namespace

void CarPrefabs::RegisterAll() {
    Engine::Resources::RegisterPrefab(PlayerCarActor::PrefabPath, BuildPlayerCar);
    for (const BotModel& model : BotModels())
        Engine::Resources::RegisterPrefab(std::string(BotCarsLoader::BotCarPrefabsFolder) + model.chassis.name,
                                          BotBuilder(model.chassis, BotCarMovementParametersPath, model.look));
    RegisterBossCars();
}

} // namespace Tarvo::Velorun::Content
