/*
 * Caches the cars of the race and finds road height by casting a ray down. Initialize subscribes
 * to the bot loader and hands the cached list to the track-side objects; from then on each line-up
 * change rebuilds it. Until the first such change the list is empty.
 */
#include "src/race/GameUtils.h"

#include "src/race/ObjectOnTrackActiveStateController.h"

#include "src/cars/PlayerCarActor.h"
#include "src/core/SingletonSlot.h"
#include "src/core/The.h"
#include "src/race/BotCarsLoader.h"
#include "src/core/RaycastMasksAndLayers.h"

#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"

#include <cstdio>
#include <memory>

namespace Tarvo::Velorun {

namespace {

struct RaceCars {
    std::vector<CarActor*> s_AllCarsInRaceCache;
    bool isInitialized = false;
};

SingletonSlot<std::unique_ptr<RaceCars>> s_State;

RaceCars& State() {
    if (!s_State) s_State.Set(std::make_unique<RaceCars>());
    return *s_State;
}

constexpr float RayStartHeight = 100.0f;
constexpr float RayLength = 1000.0f;

} // namespace

void GameUtils::Initialize() {
    RaceCars& state = State();
    // Keeps a repeated call from subscribing the handler twice.
    if (state.isInitialized) return;
    state.isInitialized = true;
    BotCarsLoader::Instance().BotCarsInUseChanged.Subscribe(Action<>(&GameUtils::OnBotCarsInUseChanged));
    // Track-side objects switch themselves on and off by where the race's cars are.
    ObjectOnTrackActiveStateController::SetCarsInRaceProvider(&GameUtils::GetAllCarsInRace);
}

void GameUtils::OnBotCarsInUseChanged() {
    std::vector<CarActor*>& cars = State().s_AllCarsInRaceCache;
    // The vector is refilled in place, so references from GetAllCarsInRace see the new cars, but
    // iterators into it do not survive. The player's car is added only if it exists when the event
    // fires.
    cars = BotCarsLoader::Instance().BotCarsInUse();
    if (PlayerCarActor* player = The::PlayerCar()) cars.push_back(player);
}

const std::vector<CarActor*>& GameUtils::GetAllCarsInRace() { return State().s_AllCarsInRaceCache; }

bool GameUtils::TryGetRoadYAtPosition(const Engine::Vector3& position, float& roadY) {
    Engine::RaycastHit hit;
    roadY = 0.0f;
    // The ray starts 100 above the position and runs 1000 down, so it covers heights from 100
    // above to 900 below. At y = 5 that is 105 to -895.
    if (!Engine::Physics::Raycast(position + Engine::Vector3(0.0f, RayStartHeight, 0.0f), Engine::Vector3::down(), RayLength,
                                  RaycastMasksAndLayers::RoadLayerMask(), hit))
        return false;
    roadY = hit.point.y;
    return true;
}

float GameUtils::GetRoadYAtPosition(const Engine::Vector3& position) {
    float roadY = 0.0f;
    if (TryGetRoadYAtPosition(position, roadY)) return roadY;
    char text[96];
    // Output longer than the buffer is cut short, not written past its end.
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    Engine::Debug::LogError(std::string("Can't detect ground at position ") + text);
    return 0.0f;
}

} // namespace Tarvo::Velorun
