#pragma once

#include "src/core/BaseUpdatable.h"

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarvo::Velorun {

class CarActor;

// Keeps a thing on the track live only while some car is near it, checked every few frames after the
// frame; optionally switches it off for good once every car has passed it.
class ObjectOnTrackActiveStateController : public BaseUpdatable {
public:
    using CarsInRaceProvider = std::function<const std::vector<CarActor*>&()>;

    float minDistanceBeforeCarsToBeActive = 150.0f;
    float minDistanceBehindCarsToBeActive = 30.0f;
    float activeStateCheckTimeInterval = 0.25f;
    std::vector<Engine::Ref<Engine::Behaviour>> componentsToToggle;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToToggle;
    bool disablePermanentlyIfBehindCars = false;

    // Where the cars of the race come from; until one is set no car is in the race.
    static void SetCarsInRaceProvider(CarsInRaceProvider provider);

    bool IsActive() const { return isActive; }
    float DistanceFromRaceTrackStart() const { return distanceFromRaceTrackStart; }

    void Start() override;
    void UpdateObject(float deltaTime) override;

protected:
    IUpdater& UpdateSystem() override;

private:
    void CheckActiveState();
    void ApplyActiveState(bool active);

    bool isActive = true;
    float activeStateCheckTimer = 0.0f;
    float distanceFromRaceTrackStart = 0.0f;
};

} // namespace Tarvo::Velorun
