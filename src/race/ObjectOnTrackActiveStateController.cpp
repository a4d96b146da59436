#include "src/race/ObjectOnTrackActiveStateController.h"

#include "src/cars/CarActor.h"
#include "src/core/SingletonRegistry.h"
#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Tarvo::Velorun {
namespace {

ObjectOnTrackActiveStateController::CarsInRaceProvider& Provider() {
    static ObjectOnTrackActiveStateController::CarsInRaceProvider provider;
    return provider;
}

} // namespace

void ObjectOnTrackActiveStateController::SetCarsInRaceProvider(CarsInRaceProvider provider) {
    if (!Provider()) SingletonRegistry::RegisterReset([] { Provider() = nullptr; });
    Provider() = std::move(provider);
}

void ObjectOnTrackActiveStateController::Start() {
    const RoadSlicesMap* map = ObstacleBounds::CurrentRoadMap();
    distanceFromRaceTrackStart = map ? map->ProjectFullScan(transform()->position()).distanceFromStart : 0.0f;
}

void ObjectOnTrackActiveStateController::UpdateObject(float deltaTime) {
    activeStateCheckTimer += deltaTime;
    if (activeStateCheckTimer < activeStateCheckTimeInterval) return;
    activeStateCheckTimer -= activeStateCheckTimeInterval;
    CheckActiveState();
}

void ObjectOnTrackActiveStateController::CheckActiveState() {
    static const std::vector<CarActor*> noCars;
    const std::vector<CarActor*>& cars = Provider() ? Provider()() : noCars;
    bool allCarsPassed = true;
    bool active = false;
    for (CarActor* car : cars) {
        if (!car) continue;
        const float d = distanceFromRaceTrackStart - car->DistanceFromStart();
        if (d > 0.0f) {
            allCarsPassed = false;
            active = d < minDistanceBeforeCarsToBeActive;
        } else {
            active = std::fabs(d) < minDistanceBehindCarsToBeActive;
        }
        if (active) break;
    }
    if (active != isActive) ApplyActiveState(active);
    if (allCarsPassed && disablePermanentlyIfBehindCars && !isActive) gameObject()->SetActive(false);
}

void ObjectOnTrackActiveStateController::ApplyActiveState(bool active) {
    isActive = active;
    for (const Engine::Ref<Engine::Behaviour>& component : componentsToToggle)
        if (component) component->SetEnabled(active);
    for (const Engine::Ref<Engine::GameObject>& object : objectsToToggle)
        if (object) object->SetActive(active);
}

IUpdater& ObjectOnTrackActiveStateController::UpdateSystem() {
    return UpdateLayerEnumExtensions::GetUpdater(EUpdateLayer::LateUpdate);
}

} // namespace Tarvo::Velorun
