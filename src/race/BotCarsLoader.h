#pragma once

#include "src/core/GameEvent.h"
#include "src/core/Singletone.h"

#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Prefab;
}

namespace Tarvo::Velorun {

class AICarActor;
class BossParameters;
class CarActor;

// Decides how many bots race and which car models they drive, reuses bot cars between races, hands each
// bot a driving profile and announces the cars of the coming race. Bot cars are never destroyed, only
// deactivated; the boss car is destroyed when the next race is prepared. Draws from the shared random
// generator, so a seeded run repeats.
class BotCarsLoader : public Singletone<BotCarsLoader> {
public:
    static constexpr const char* BotCarPrefabsFolder = "OpponentCars/";

    BotCarsLoader();

    Events::GameEvent<> BotCarsInUseChanged;
    // Template instance id -> every car made from that template.
    std::map<int, std::vector<CarActor*>> loadedBotCars;
    std::vector<CarActor*> botCarsInUse;
    std::vector<std::shared_ptr<Engine::Prefab>> botCarPrefabs;

    // Null outside a boss race.
    AICarActor* CurrentBossCar() const { return m_CurrentBossCar.Get(); }
    // The bots of the coming race, the boss car last.
    std::vector<CarActor*> BotCarsInUse() const;

    // Inactive cars: the start grid and the car set-up activate them.
    void PrepareBotCars(int number);
    void PrepareBossCar(const BossParameters& boss);
    void DeleteBossCar();

private:
    std::vector<int> ChooseTemplates(int number) const;
    CarActor* TakeFreeCar(int templateIndex);
    void AssignDrivingProfiles();

    Engine::Ref<AICarActor> m_CurrentBossCar;
};

} // namespace Tarvo::Velorun
