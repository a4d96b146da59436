/*
 * Fills the line-up of the next race from car templates loaded once in the constructor.
 * PrepareBotCars clears the previous line-up, picks templates, takes an idle car for each or makes
 * a new one, deals out driving profiles and raises BotCarsInUseChanged. PrepareBossCar starts from
 * an empty line-up and adds one car built from the boss parameters. The event comes after the
 * lists are filled, so a listener can read them back through BotCarsInUse.
 */
#include "src/race/BotCarsLoader.h"

#include "src/cars/AICarActor.h"
#include "src/cars/AICarProfile.h"
#include "src/cars/AIParameters.h"
#include "src/core/The.h"
#include "src/progression/BossParameters.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace Tarvo::Velorun {

namespace {

// Makes an inactive car that survives level changes; null (with an error) when the template has no car.
template <class Actor>
Actor* MakeCar(const std::shared_ptr<Engine::Prefab>& prefab, const std::string& path) {
    Engine::GameObject* object = prefab ? Engine::Instantiate(prefab) : nullptr;
    if (!object) return nullptr;
    auto* actor = object->GetComponent<Actor>();
    if (!actor) {
        Engine::Debug::LogError(path + ": the car template has no car actor of the expected kind");
        // The instance already exists at this point, so returning without destroying it would
        // leave a stray object behind.
        Engine::World::DestroyImmediate(object);
        return nullptr;
    }
    object->SetActive(false);
    Engine::SceneManager::DontDestroyOnLoad(object);
    return actor;
}

// A car that is not an AICarActor is left as it is, though it still uses up one of the picks in
// AssignDrivingProfiles.
void Configure(CarActor* car, const AICarProfile& profile) {
    if (auto* bot = dynamic_cast<AICarActor*>(car)) bot->ConfigureAIProfile(profile);
}

} // namespace

BotCarsLoader::BotCarsLoader() {
    std::string folder = BotCarPrefabsFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    botCarPrefabs = Engine::Resources::LoadAll<Engine::Prefab>(folder);
}

std::vector<CarActor*> BotCarsLoader::BotCarsInUse() const {
    if (!CurrentBossCar()) return botCarsInUse;
    std::vector<CarActor*> cars = botCarsInUse;
    cars.push_back(CurrentBossCar());
    return cars;
}

// Shuffles by sorting the templates on random keys, so no model repeats until each has been used
// once. With 3 templates and number 5, the first three picks are a permutation and the last two
// are free draws. One key per template is drawn even for number 0, so a boss race advances the
// shared generator too. There must be at least one template when number is above 0.
std::vector<int> BotCarsLoader::ChooseTemplates(int number) const {
    const int templates = static_cast<int>(botCarPrefabs.size());
    std::vector<std::pair<float, int>> keyed;
    for (int i = 0; i < templates; ++i) keyed.emplace_back(Engine::Random::Shared().value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> chosen;
    for (int i = 0; i < number; ++i)
        chosen.push_back(i < templates ? keyed[static_cast<size_t>(i)].second
                                       : keyed[static_cast<size_t>(Engine::Random::Shared().Range(0, templates))].second);
    return chosen;
}

// A car counts as free when it is not in botCarsInUse, so the caller must add each returned car
// before asking again; otherwise a repeated template would yield the same car twice.
CarActor* BotCarsLoader::TakeFreeCar(int templateIndex) {
    const std::shared_ptr<Engine::Prefab>& prefab = botCarPrefabs[static_cast<size_t>(templateIndex)];
    std::vector<CarActor*>& cars = loadedBotCars[prefab->GetInstanceID()];
    for (CarActor* car : cars)
        if (std::find(botCarsInUse.begin(), botCarsInUse.end(), car) == botCarsInUse.end()) return car;
    CarActor* car = MakeCar<CarActor>(prefab, prefab->path());
    if (car) cars.push_back(car);
    return car;
}

void BotCarsLoader::PrepareBotCars(int number) {
    DeleteBossCar();
    for (CarActor* car : botCarsInUse) car->gameObject()->SetActive(false);
    botCarsInUse.clear();
    if (number > 0 && botCarPrefabs.empty()) Engine::Debug::LogError(std::string(BotCarPrefabsFolder) + ": no bot car templates");
    if (!botCarPrefabs.empty()) {
        for (int templateIndex : ChooseTemplates(number))
            if (CarActor* car = TakeFreeCar(templateIndex)) botCarsInUse.push_back(car);
    }
    if (number > 0) AssignDrivingProfiles();
    BotCarsInUseChanged.Invoke();
}

void BotCarsLoader::AssignDrivingProfiles() {
    const AIParameters& parameters = The::AIParameters();
    std::vector<CarActor*> pool = botCarsInUse;
    for (const AICarProfileUsageDefinition& usage : parameters.AICarProfiles) {
        if (pool.empty()) break;
        // The upper bound of Range is exclusive, hence the + 1: limits 1 and 2 give one or two
        // cars. Earlier definitions pick first, and later ones get what is left in the pool.
        const int count = Engine::Random::Shared().Range(usage.minNumber, usage.maxNumber + 1);
        for (int i = 0; i < count && !pool.empty(); ++i) {
            const auto picked = pool.begin() + Engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
            Configure(*picked, *usage.aiCarProfile);
            pool.erase(picked);
        }
    }
    // Without a default, the cars still in the pool keep whatever profile they already had.
    if (!parameters.DefaultAICarProfile) return;
    for (CarActor* car : pool) Configure(car, *parameters.DefaultAICarProfile);
}

void BotCarsLoader::PrepareBossCar(const BossParameters& boss) {
    // Retires the bots and any earlier boss car. It also raises the event for the empty line-up,
    // so listeners hear twice per boss race and the second call carries the boss.
    PrepareBotCars(0);
    if (AICarActor* car = MakeCar<AICarActor>(Engine::Resources::Load<Engine::Prefab>(boss.CarPrefab), boss.CarPrefab)) {
        m_CurrentBossCar = car;
        if (auto profile = Engine::Resources::Load<AICarProfile>(boss.AIProfile); profile && profile->IsValid())
            car->ConfigureAIProfile(*profile);
        else
            Engine::Debug::LogError(boss.AIProfile + ": the boss has no usable driving profile");
    }
    BotCarsInUseChanged.Invoke();
}

void BotCarsLoader::DeleteBossCar() {
    AICarActor* car = CurrentBossCar();
    // Cleared before the car is destroyed so that BotCarsInUse stops listing it. No event is
    // raised here; PrepareBotCars does that once the new line-up is ready.
    m_CurrentBossCar = nullptr;
    if (!car) return;
    car->gameObject()->SetActive(false);
    Engine::World::Destroy(car->gameObject());
}

} // namespace Tarvo::Velorun
