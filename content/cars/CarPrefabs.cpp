/*
 * Assembles cars in code and registers the builders as prefabs. Registration runs billboards
 * first, then the player's car, the bot models and the boss cars. A bot or boss builder makes the
 * chassis, dresses it from its look and then adds the billboard; the player's builder leaves out
 * the dressing. The specs and looks come from the shared CarModels data, and the movement
 * parameters are loaded when a builder runs.
 */
#include "content/cars/CarPrefabs.h"

#include "content/cars/CarChassis.h"
#include "content/cars/CarModels.h"
#include "content/ui/CarHUDLayouts.h"
#include "src/cars/AICarActor.h"
#include "src/cars/CarVisualConfigurator.h"
#include "src/cars/PlayerCarActor.h"
#include "src/race/BotCarsLoader.h"
#include "src/progression/BossBank.h"
#include "src/progression/CarNeon.h"
#include "src/progression/CarSkin.h"
#include "src/progression/CarTier.h"
#include "src/progression/CarTire.h"
#include "src/screens/CarHUDBase.h"
#include "src/screens/CarHUDCanvas.h"
#include "src/screens/CarHUDSpawner.h"
#include "src/screens/PlayerCarHUDSpawner.h"

#include "engine/resources/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

namespace {

// Dresses a template car through its visual configurator, as the player's car is dressed from the catalogue.
void Dress(Engine::GameObject* car, const CarLookParts& look) {
    // A null car or one without a configurator is left as the chassis made it.
    auto* configurator = car ? car->GetComponent<CarVisualConfigurator>() : nullptr;
    if (!configurator) return;
    CarTier tier;
    tier.carAssetName = look.body;
    // This has to come before SetCar, which receives the tier: with no skin named, the emptied
    // index list goes with the body, so that it keeps its own paint.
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

// The car's billboards, copied from the one template of that prefab while the car is enabled.
template <class Spawner>
void AddBillboard(Engine::GameObject* car, const char* templatePath) {
    // Builders pass the chassis result on unchecked, so a null car ends here and is returned as
    // null.
    if (!car) return;
    UI::CarHUDCanvas* canvas = UI::CarHUDCanvas::Instance();
    // Without a canvas or a matching template the car is still built, just with no billboard.
    UI::CarHUDBase* billboardTemplate = canvas ? canvas->Template(templatePath) : nullptr;
    if (billboardTemplate) car->AddComponent<Spawner>(std::vector<Engine::Ref<UI::CarHUDBase>>{billboardTemplate});
}

Engine::GameObject* BuildPlayerCar(const Engine::Prefab&) {
    Engine::GameObject* car = CarChassis::Build<PlayerCarActor>(
        CarModels::Instance().PlayerCar, Engine::Resources::Load<CarMovementParameters>(CarPrefabs::PlayerCarMovementParametersPath));
    AddBillboard<UI::PlayerCarHUDSpawner>(car, CarHUDLayouts::CarPlaceHUDPath);
    return car;
}

Engine::Prefab::Builder BotBuilder(const CarChassisSpec& spec, const char* movementParametersPath, const CarLookParts& look,
                                   const char* billboardPath) {
    // The spec and look are copied into the builder because a boss's look is a loop local that is
    // gone by the time the builder runs. The two paths are captured as bare pointers, so callers
    // must pass strings that live as long as the builder, such as the static constants used here.
    return [spec, movementParametersPath, look, billboardPath](const Engine::Prefab&) {
        Engine::GameObject* car = CarChassis::Build<AICarActor>(spec, Engine::Resources::Load<CarMovementParameters>(movementParametersPath));
        Dress(car, look);
        AddBillboard<UI::CarHUDSpawner>(car, billboardPath);
        return car;
    };
}

void RegisterBossCars() {
    // Without a boss bank (a test's own resource folder) there are no boss cars to make.
    if (!std::filesystem::exists(Engine::Resources::Root() / (std::string(BossBank::Path) + ".json"))) return;
    const auto bank = Engine::Resources::Load<BossBank>(BossBank::Path);
    if (!bank) return;
    const CarModels& models = CarModels::Instance();
    // Besides having nothing to build, an empty list would make the model index below point
    // outside it.
    if (models.BossCars.empty()) return;
    for (size_t i = 0; i < bank->Bosses.size(); ++i) {
        // The model index spreads the list over the whole bank: 6 bosses and 3 models give 0, 0,
        // 1, 1, 2, 2. Multiplying before the integer division keeps the steps, and i below the
        // boss count keeps the index in range.
        const BossParameters& boss = bank->Bosses[i];
        // A skipped boss still counts in i, so the models of the others do not shift.
        if (boss.CarPrefab.empty()) continue;
        // Later bosses get the later (heavier) models.
        const size_t model = i * models.BossCars.size() / bank->Bosses.size();
        // Each boss drives its own painted body, "Boss_<name>" after its car's file name.
        const CarLookParts look{"Boss_" + std::filesystem::path(boss.CarPrefab).filename().string(), models.BossTire, "",
                                models.BossNeon};
        Engine::Resources::RegisterPrefab(boss.CarPrefab,
                                          BotBuilder(models.BossCars[model], CarPrefabs::BossCarMovementParametersPath, look,
                                                     CarHUDLayouts::CarBossHUDPath));
    }
}

} // namespace

void CarPrefabs::RegisterAll() {
    // Cars come with the billboards that float over them.
    CarHUDLayouts::RegisterAll();
    Engine::Resources::RegisterPrefab(PlayerCarActor::PrefabPath, BuildPlayerCar);
    // The chassis name completes the prefab path, so two bot models need different names to get
    // separate prefabs.
    for (const BotCarModel& model : CarModels::Instance().BotCars)
        Engine::Resources::RegisterPrefab(std::string(BotCarsLoader::BotCarPrefabsFolder) + model.chassis.name,
                                          BotBuilder(model.chassis, BotCarMovementParametersPath, model.look, CarHUDLayouts::CarPlaceHUDPath));
    RegisterBossCars();
}

} // namespace Tarvo::Velorun::Content
