#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tarvo::Velorun {
class CarActor;
}

namespace Tarvo::Velorun::UI {

class CarHUDBase;

// Gives its car a copy of every billboard template while the car is enabled: copies are made on the car HUD
// canvas and bound to the car when it is enabled, and unbound and destroyed when it is disabled.
class CarHUDSpawner : public Engine::Behaviour {
public:
    // Found on the spawner's object or its parents when not given.
    Engine::Ref<CarActor> targetCar;
    std::vector<Engine::Ref<CarHUDBase>> carHudTemplates;

    CarHUDSpawner() = default;
    explicit CarHUDSpawner(std::vector<Engine::Ref<CarHUDBase>> templates) : carHudTemplates(std::move(templates)) {}

    // Shows or hides every billboard of the car (the debug menu's switch for the whole interface).
    void ToggleCarHUDsVisibility(bool enable);
    const std::vector<Engine::Ref<CarHUDBase>>& SpawnedCarHuds() const { return spawnedCarHuds; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<CarHUDBase>> spawnedCarHuds;
};

} // namespace Tarvo::Velorun::UI
