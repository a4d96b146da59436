/*
 * Switches listed components and objects on or off by how far the race's cars are from this one
 * along the track. Start fixes the object's own distance, UpdateObject spaces out the checks, and
 * CheckActiveState compares that distance with each car from the shared provider.
 */
#include "src/race/ObjectOnTrackActiveStateController.h"

#include "src/cars/CarActor.h"
#include "src/core/SingletonSlot.h"
#include "src/core/UpdateLayerEnumExtensions.h"
#include "src/obstacles/ObstacleBounds.h"
#include "src/track/RoadSlicesMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <memory>

namespace Tarvo::Velorun {
namespace {

SingletonSlot<std::unique_ptr<ObjectOnTrackActiveStateController::CarsInRaceProvider>> s_Provider;

} // namespace

void ObjectOnTrackActiveStateController::SetCarsInRaceProvider(CarsInRaceProvider provider) {
    // An empty function is stored as null because calling one would throw; CheckActiveState then
    // uses an empty list.
    s_Provider.Set(provider ? std::make_unique<CarsInRaceProvider>(std::move(provider)) : nullptr);
}

void ObjectOnTrackActiveStateController::Start() {
    const RoadSlicesMap* map = ObstacleBounds::CurrentRoadMap();
    distanceFromRaceTrackStart = map ? map->ProjectFullScan(transform()->position()).distanceFromStart : 0.0f;
}

void ObjectOnTrackActiveStateController::UpdateObject(float deltaTime) {
    activeStateCheckTimer += deltaTime;
    if (activeStateCheckTimer < activeStateCheckTimeInterval) return;
    // Subtracting keeps the remainder: 0.3 against an interval of 0.25 leaves 0.05 for the next
    // check.
    activeStateCheckTimer -= activeStateCheckTimeInterval;
    CheckActiveState();
}

void ObjectOnTrackActiveStateController::CheckActiveState() {
    static const std::vector<CarActor*> noCars;
    const std::vector<CarActor*>& cars = s_Provider ? (*s_Provider)() : noCars;
    bool allCarsPassed = true;
    bool active = false;
    for (CarActor* car : cars) {
        if (!car) continue;
        // Positive while the car has yet to reach the object. With the default limits and the
        // object at 500, a car at 400 (100) or 520 (-20) keeps it active, and one at 540 (-40)
        // does not.
        const float d = distanceFromRaceTrackStart - car->DistanceFromStart();
        if (d > 0.0f) {
            allCarsPassed = false;
            active = d < minDistanceBeforeCarsToBeActive;
        } else {
            active = std::fabs(d) < minDistanceBehindCarsToBeActive;
        }
        // Stopping early can leave allCarsPassed true with cars unchecked, but isActive is then
        // true and blocks the permanent switch-off below.
        if (active) break;
    }
    if (active != isActive) ApplyActiveState(active);
    if (allCarsPassed && disablePermanentlyIfBehindCars && !isActive) gameObject()->SetActive(false);
}

void ObjectOnTrackActiveStateController::ApplyActiveState(bool active) {
    // Runs only on a change, and isActive starts true, so the listed items are expected to begin
    // switched on.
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
